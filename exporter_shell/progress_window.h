// The modeless "Exporting..." window (dialog 102) that both exporters show while they work.
#pragma once
#include "max.h"
#include <cstdarg>

// Creates the window from dialog 102 of this library; NULL when it cannot be created.
HWND OpenProgressWindow();
// Progress lines are cut to PROGRESS_LINE_SIZE - 1 characters.
const int PROGRESS_LINE_SIZE = 256;
void FormatProgressLine(char (&line)[PROGRESS_LINE_SIZE], const char* format, va_list args);

// Formats a line printf-style, cut to 255 characters, and shows it in static 1016.
// With a NULL window the line goes nowhere.
void ShowProgressLine(HWND progress, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
// Shows a line that is already formatted.
void SetProgressText(HWND progress, const char* line);
void CloseProgressWindow(HWND progress);

// A line of a name and a percentage that goes out at every step of a long loop: formatted
// again only when the percentage changes, sent every time as ShowProgressLine would.
class PercentProgressLine {
public:
    // format takes the name (%s) and then the percentage (%d).
    PercentProgressLine(HWND progress, const char* format, const char* name);
    void Show(int percent);

private:
    HWND window;
    const char* format;
    const char* name;
    int formattedPercent;
    char line[PROGRESS_LINE_SIZE];
};
