// What the stand-in saw the plug-ins do, for tests and for maxhost's output.
#pragma once
#include "../windows.h"
#include <functional>
#include <string>
#include <vector>

namespace maxhost {

struct MessageBoxRecord {
    HWND owner;
    std::string caption;
    std::string text;
    UINT type;
};

struct ProcessRecord {
    std::string program;            // lpApplicationName, or the first argument
    std::string commandLine;        // the command line exactly as passed
    std::vector<std::string> argv;  // the command line split by the Windows rules
    bool started = false;           // whether the program could be started
    DWORD processId = 0;            // its process id; 0 for one the interceptor played
    // Set when the stand-in sees the process end (a wait, an exit code asked for, its handle
    // closed after it ended): the exit code that GetExitCodeProcess gives.
    bool exited = false;
    DWORD exitCode = STILL_ACTIVE;
};

struct AssertionRecord {
    int line;
    std::string file;
};

std::vector<MessageBoxRecord>& MessageBoxes();
std::vector<std::string>& DebugOutput();
std::vector<ProcessRecord>& Processes();
std::vector<AssertionRecord>& Assertions();
int CustomControlsInitCount();
int CommonControlsInitCount();
void ClearRecords();

// Called for every message box as it opens (maxhost prints "CAPTION: TEXT").
void SetMessageBoxListener(std::function<void(const MessageBoxRecord&)> listener);

// Called with the text of every OutputDebugStringA, as a debugger would receive it.
void SetDebugOutputListener(std::function<void(const std::string&)> listener);

// Called for every process just before it starts (maxhost ends its progress line there, so
// that what the program prints stands on lines of its own).
void SetProcessListener(std::function<void(const ProcessRecord&)> listener);

// When set, CreateProcessA records the start and calls this instead of starting the program;
// the result is the exit code. Tests use it to observe the converter without running it.
void SetProcessInterceptor(std::function<DWORD(const ProcessRecord&)> interceptor);

}  // namespace maxhost
