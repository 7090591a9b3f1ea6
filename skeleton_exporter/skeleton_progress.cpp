// One progress line to the window and to the debugger output.
#include "skeleton_progress.h"
#include "progress_window.h"
#include <cstdarg>

std::string FormatSkeletonProgress(const char* format, ...)
{
    char line[PROGRESS_LINE_SIZE];
    va_list args;
    va_start(args, format);
    FormatProgressLine(line, format, args);
    va_end(args);
    return line;
}

void ShowSkeletonProgress(HWND progress, const std::string& line)
{
    SetProgressText(progress, line.c_str());
    OutputDebugString(line.c_str());
}
