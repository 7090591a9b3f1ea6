// What the plug-ins told the user, the debugger and the host: recorded for tests and maxhost.
#include "process_interceptor.h"
#include "window.h"

#include <assert1.h>
#include <commctrl.h>
#include <custcont.h>
#include <winutil.h>

namespace maxhost::win {

namespace {

struct Records {
    std::vector<MessageBoxRecord> messageBoxes;
    std::vector<std::string> debugOutput;
    std::vector<ProcessRecord> processes;
    std::vector<AssertionRecord> assertions;
    int customControlsInits = 0;
    int commonControlsInits = 0;
    std::function<void(const MessageBoxRecord&)> messageBoxListener;
    std::function<DWORD(const ProcessRecord&)> processInterceptor;
    std::function<void(const ProcessRecord&)> processListener;
    std::function<void(const std::string&)> debugOutputListener;
};

Records& State() {
    static Records records;
    return records;
}

}  // namespace

const std::function<DWORD(const ProcessRecord&)>& ProcessInterceptor() {
    return State().processInterceptor;
}

const std::function<void(const ProcessRecord&)>& ProcessListener() {
    return State().processListener;
}

}  // namespace maxhost::win

using maxhost::win::State;

namespace maxhost {

std::vector<MessageBoxRecord>& MessageBoxes() { return State().messageBoxes; }
std::vector<std::string>& DebugOutput() { return State().debugOutput; }
std::vector<ProcessRecord>& Processes() { return State().processes; }
std::vector<AssertionRecord>& Assertions() { return State().assertions; }
int CustomControlsInitCount() { return State().customControlsInits; }
int CommonControlsInitCount() { return State().commonControlsInits; }

void ClearRecords() {
    State().messageBoxes.clear();
    State().debugOutput.clear();
    State().processes.clear();
    State().assertions.clear();
    State().customControlsInits = 0;
    State().commonControlsInits = 0;
}

void SetMessageBoxListener(std::function<void(const MessageBoxRecord&)> listener) {
    State().messageBoxListener = std::move(listener);
}

void SetDebugOutputListener(std::function<void(const std::string&)> listener) {
    State().debugOutputListener = std::move(listener);
}

void SetProcessListener(std::function<void(const ProcessRecord&)> listener) {
    State().processListener = std::move(listener);
}

void SetProcessInterceptor(std::function<DWORD(const ProcessRecord&)> interceptor) {
    State().processInterceptor = std::move(interceptor);
}

}  // namespace maxhost

// Every message box is answered with OK, as a person reading it would.
int MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType) {
    maxhost::MessageBoxRecord record{hWnd, lpCaption ? lpCaption : "", lpText ? lpText : "", uType};
    State().messageBoxes.push_back(record);
    if (State().messageBoxListener)
        State().messageBoxListener(record);
    return IDOK;
}

void OutputDebugStringA(LPCSTR lpOutputString) {
    State().debugOutput.push_back(lpOutputString ? lpOutputString : "");
    if (State().debugOutputListener)
        State().debugOutputListener(State().debugOutput.back());
}

void InitCommonControls(void) {
    ++State().commonControlsInits;
}

void InitCustomControls(HINSTANCE) {
    ++State().customControlsInits;
}

void CenterWindow(HWND hWndChild, HWND) {
    if (maxhost::win::Window* window = maxhost::win::LiveWindow(hWndChild))
        window->centred = true;
}

int assert1(int line, const char* file, const char*, const char*) {
    State().assertions.push_back({line, file ? file : ""});
    return 0;
}

BOOL DisableThreadLibraryCalls(HMODULE) {
    return TRUE;
}
