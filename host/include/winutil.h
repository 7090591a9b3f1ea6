#pragma once
#include "windows.h"
// Centres a dialog on its parent window.
void CenterWindow(HWND hWndChild, HWND hWndParent);
