#pragma once
// The host's debug assertion: reports a broken precondition with its place and goes on.
int assert1(int line, const char* file, const char* function = nullptr,
            const char* message = nullptr);
#define DbgAssert(expr) ((void)((expr) ? 0 : assert1(__LINE__, __FILE__)))
