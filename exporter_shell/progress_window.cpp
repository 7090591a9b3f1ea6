// The modeless progress window: no dialog procedure, one line of text in static 1016.
#include "progress_window.h"
#include "plugin_entry.h"
#include <cstdarg>
#include <cstdio>

namespace {
const int IDD_PROGRESS = 102;
const int IDC_PROGRESS_TEXT = 1016;
}  // namespace

void SetProgressText(HWND progress, const char* line)
{
    if (progress)
        SendDlgItemMessage(progress, IDC_PROGRESS_TEXT, WM_SETTEXT, 0, (LPARAM)line);
}

HWND OpenProgressWindow()
{
    // The template comes from g_hInstance, so DllMain must have stored the handle first; whichever
    // window is active at the call becomes the owner.
    return CreateDialogParam(g_hInstance, MAKEINTRESOURCE(IDD_PROGRESS), GetActiveWindow(), NULL,
                             0);
}

void ShowProgressLine(HWND progress, const char* format, ...)
{
    if (!progress)
        return;
    char line[PROGRESS_LINE_SIZE];
    va_list args;
    va_start(args, format);
    FormatProgressLine(line, format, args);
    va_end(args);
    SetProgressText(progress, line);
}

void FormatProgressLine(char (&line)[PROGRESS_LINE_SIZE], const char* format, va_list args)
{
    // The parameter is a reference to an array, so sizeof gives the full 256 bytes; with a plain
    // pointer it would give the pointer's size and cut lines short.
    vsnprintf(line, sizeof line, format, args);
}

// Keeps only the pointers to the format and name, so both strings must outlive this object. The
// starting percentage of -1 makes a first Show(0) format the line.
PercentProgressLine::PercentProgressLine(HWND progress, const char* lineFormat,
                                         const char* nodeName)
    : window(progress), format(lineFormat), name(nodeName), formattedPercent(-1), line()
{
}

void PercentProgressLine::Show(int percent)
{
    if (!window)
        return;
    if (percent != formattedPercent) {
        snprintf(line, sizeof line, format, name, percent);
        formattedPercent = percent;
    }
    SetProgressText(window, line);
}

void CloseProgressWindow(HWND progress)
{
    if (progress)
        DestroyWindow(progress);
}
