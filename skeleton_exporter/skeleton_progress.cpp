// One progress line, formatted once, to the window and to the debugger output.
#include "skeleton_progress.h"
#include "progress_window.h"
#include <cstdarg>

void ShowSkeletonProgress(HWND progress, const char* format, ...)
{
    char line[PROGRESS_LINE_SIZE];
    va_list args;
    va_start(args, format);
    FormatProgressLine(line, format, args);
    va_end(args);
    SetProgressText(progress, line);
    OutputDebugString(line);
}
