// --debug-output FILE: what the plug-ins send to OutputDebugStringA, appended to FILE as a
// debugger's log would hold it.
#pragma once
#include <cstdio>
#include <string>

namespace maxhost::cli {

class DebugOutputFile {
public:
    // No file (and nothing written) for an empty path; HostError (EXIT_CANTCREATE) when the
    // file cannot be opened for appending.
    explicit DebugOutputFile(const std::string& path);
    ~DebugOutputFile();  // stops listening and closes the file
    DebugOutputFile(const DebugOutputFile&) = delete;
    DebugOutputFile& operator=(const DebugOutputFile&) = delete;

private:
    std::FILE* file = nullptr;
};

}  // namespace maxhost::cli
