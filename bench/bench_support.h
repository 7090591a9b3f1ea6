// What the benchmark programs share: a scratch folder and a main that reports errors.
#pragma once
#include <stdlib.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace bench {

// A fresh folder under /tmp, removed with what it holds when the object goes, also when the
// benchmark ends with an error.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& program)
    {
        std::string pattern = "/tmp/" + program + "-XXXXXX";
        if (mkdtemp(&pattern[0]) == NULL)
            throw std::runtime_error("temporary folder: " + std::string(strerror(errno)));
        path = pattern;
    }
    ~ScratchFolder() { std::filesystem::remove_all(path); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string operator/(const std::string& file) const { return path + "/" + file; }

private:
    std::string path;
};

// The exit status of run, or 1 after a message when it throws.
inline int RunReportingErrors(const char* program, int (*run)())
{
    try {
        return run();
    } catch (const std::exception& error) {
        fprintf(stderr, "%s: %s\n", program, error.what());
        return 1;
    }
}

}  // namespace bench
