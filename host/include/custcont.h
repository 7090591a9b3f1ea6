#pragma once
#include "windows.h"
// Registers the host's custom control classes ("CustEdit", "SpinnerControl", ...).
void InitCustomControls(HINSTANCE hInst);
