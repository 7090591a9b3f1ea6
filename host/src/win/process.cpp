// CreateProcessA and the process handles, on posix_spawn.
#include "process_interceptor.h"

#include <maxhost/command_line.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

// What a process or thread HANDLE points at.
struct KernelObject {
    bool isProcess = true;
    pid_t pid = 0;          // 0 for a process that the interceptor played
    bool exited = false;
    DWORD exitCode = STILL_ACTIVE;
};

std::set<KernelObject*>& Handles() {
    static std::set<KernelObject*> handles;
    return handles;
}

HANDLE NewHandle(KernelObject object) {
    KernelObject* created = new KernelObject(object);
    Handles().insert(created);
    return created;
}

KernelObject* Process(HANDLE handle) {
    KernelObject* object = static_cast<KernelObject*>(handle);
    return Handles().count(object) && object->isProcess ? object : nullptr;
}

DWORD ExitCodeOf(int status) {
    if (WIFEXITED(status))
        return static_cast<DWORD>(WEXITSTATUS(status));
    return 0xC0000000u | static_cast<DWORD>(WTERMSIG(status));  // as an abnormal termination
}

// The process's record shows its end, so that the host learns how it ended.
void RecordExit(const KernelObject& process) {
    auto& records = maxhost::Processes();
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        if (record->processId == static_cast<DWORD>(process.pid) && !record->exited) {
            record->exited = true;
            record->exitCode = process.exitCode;
            return;
        }
    }
}

// Collects the exit status without blocking (or blocking when `wait`); true once it has exited.
bool Reap(KernelObject* process, bool wait) {
    if (process->exited)
        return true;
    int status = 0;
    pid_t result;
    do {
        result = waitpid(process->pid, &status, wait ? 0 : WNOHANG);
    } while (result < 0 && errno == EINTR);
    if (result == 0)
        return false;
    process->exited = true;
    process->exitCode = result < 0 ? 0xFFFFFFFFu : ExitCodeOf(status);
    RecordExit(*process);
    return true;
}

// An environment block: "NAME=value" strings, each ended by a NUL, the block by another.
std::vector<std::string> EnvironmentStrings(LPVOID block) {
    std::vector<std::string> strings;
    for (const char* entry = static_cast<const char*>(block); *entry; entry += strlen(entry) + 1)
        strings.emplace_back(entry);
    return strings;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

bool Spawn(const maxhost::ProcessRecord& record, LPVOID environment, LPCSTR directory, pid_t* pid) {
    std::vector<std::string> argv = record.argv.empty() ? std::vector<std::string>{record.program} : record.argv;
    std::vector<std::string> env = environment ? EnvironmentStrings(environment) : std::vector<std::string>();
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envPointers = Pointers(env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (directory)
        posix_spawn_file_actions_addchdir_np(&actions, directory);
    char** envp = environment ? envPointers.data() : environ;
    bool searchPath = record.program.find('/') == std::string::npos;
    int error = searchPath
        ? posix_spawnp(pid, record.program.c_str(), &actions, nullptr, argvPointers.data(), envp)
        : posix_spawn(pid, record.program.c_str(), &actions, nullptr, argvPointers.data(), envp);
    posix_spawn_file_actions_destroy(&actions);
    return error == 0;
}

void FillInformation(LPPROCESS_INFORMATION information, KernelObject process) {
    if (!information)
        return;
    information->hProcess = NewHandle(process);
    KernelObject thread;
    thread.isProcess = false;
    information->hThread = NewHandle(thread);
    information->dwProcessId = static_cast<DWORD>(process.pid);
    information->dwThreadId = static_cast<DWORD>(process.pid);
}

}  // namespace

BOOL CreateProcessA(LPCSTR lpApplicationName, LPSTR lpCommandLine, LPSECURITY_ATTRIBUTES,
                    LPSECURITY_ATTRIBUTES, BOOL, DWORD, LPVOID lpEnvironment,
                    LPCSTR lpCurrentDirectory, LPSTARTUPINFOA, LPPROCESS_INFORMATION lpProcessInformation) {
    maxhost::ProcessRecord record;
    record.commandLine = lpCommandLine ? lpCommandLine : "";
    record.argv = maxhost::SplitCommandLine(record.commandLine);
    if (lpApplicationName)
        record.program = lpApplicationName;
    else if (!record.argv.empty())
        record.program = record.argv.front();
    KernelObject process;
    if (record.program.empty()) {
        maxhost::Processes().push_back(record);
        return FALSE;
    }
    if (const auto& listener = maxhost::win::ProcessListener())
        listener(record);
    if (const auto& interceptor = maxhost::win::ProcessInterceptor()) {
        record.started = true;
        maxhost::Processes().push_back(record);
        process.exited = true;
        process.exitCode = interceptor(record);
        RecordExit(process);
    } else {
        record.started = Spawn(record, lpEnvironment, lpCurrentDirectory, &process.pid);
        record.processId = static_cast<DWORD>(process.pid);
        maxhost::Processes().push_back(record);
        if (!record.started)
            return FALSE;
    }
    FillInformation(lpProcessInformation, process);
    return TRUE;
}

DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds) {
    KernelObject* process = Process(hHandle);
    if (!process)
        return WAIT_FAILED;
    if (dwMilliseconds == INFINITE) {
        Reap(process, true);
        return WAIT_OBJECT_0;
    }
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(dwMilliseconds);
    while (!Reap(process, false)) {
        if (std::chrono::steady_clock::now() >= deadline)
            return WAIT_TIMEOUT;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return WAIT_OBJECT_0;
}

BOOL GetExitCodeProcess(HANDLE hProcess, DWORD* lpExitCode) {
    KernelObject* process = Process(hProcess);
    if (!process || !lpExitCode)
        return FALSE;
    Reap(process, false);
    *lpExitCode = process->exitCode;
    return TRUE;
}

BOOL CloseHandle(HANDLE hObject) {
    KernelObject* object = static_cast<KernelObject*>(hObject);
    if (!Handles().erase(object))
        return FALSE;
    // A process still running goes on; its exit status is collected now if it is there.
    if (object->isProcess && object->pid != 0)
        Reap(object, false);
    delete object;
    return TRUE;
}
