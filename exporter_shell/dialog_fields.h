// Reading and setting the controls of the exporters' options dialogs.
#pragma once
#include "max.h"
#include <string>

void SetCheck(HWND hWnd, int id, bool value);
bool GetCheck(HWND hWnd, int id);
// The field's text as a buffer of 127 characters receives it: at most 126 characters.
std::string GetFieldText(HWND hWnd, int id);
