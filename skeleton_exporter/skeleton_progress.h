// Progress lines of a skeleton export: shown in the progress window and passed to the
// debugger output as well.
#pragma once
#include "max.h"

// Formats a line printf-style (cut to 255 characters), shows it in the progress window (when
// it exists) and passes it to OutputDebugStringA.
void ShowSkeletonProgress(HWND progress, const char* format, ...)
    __attribute__((format(printf, 2, 3)));
