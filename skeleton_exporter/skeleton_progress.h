// Progress lines of a skeleton export: shown in the progress window and passed to the
// debugger output as well.
#pragma once
#include "max.h"
#include <string>

// A line formatted printf-style, cut to 255 characters.
std::string FormatSkeletonProgress(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Shows the line in the progress window (when it exists) and passes it to OutputDebugStringA.
void ShowSkeletonProgress(HWND progress, const std::string& line);
