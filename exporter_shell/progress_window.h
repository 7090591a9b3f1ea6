// The modeless "Exporting..." window (dialog 102) that both exporters show while they work.
#pragma once
#include "max.h"

// Creates the window from dialog 102 of this library; NULL when it cannot be created.
HWND OpenProgressWindow();
// Formats a line printf-style, cut to 255 characters, and shows it in static 1016.
// With a NULL window the line goes nowhere.
void ShowProgressLine(HWND progress, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
void CloseProgressWindow(HWND progress);
