// One progress line, formatted once, to the window and to the debugger output.
#include "skeleton_progress.h"
#include "progress_window.h"
#include <cstdarg>
#include <cstdio>

namespace {
const int PROGRESS_LINE_SIZE = 256;
}

void ShowSkeletonProgress(HWND progress, const char* format, ...)
{
    char line[PROGRESS_LINE_SIZE];
    va_list args;
    va_start(args, format);
    vsnprintf(line, sizeof line, format, args);
    va_end(args);
    SetProgressText(progress, line);
    OutputDebugString(line);
}
