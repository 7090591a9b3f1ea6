// What the benchmark programs share: a scratch folder, a comparison of files and a main that
// reports errors.
#pragma once
#include <stdlib.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// True when the two files hold the same bytes.
inline bool SameBytes(const std::string& a, const std::string& b)
{
    std::ifstream first(a, std::ios::binary), second(b, std::ios::binary);
    std::istreambuf_iterator<char> end;
    return first && second &&
           std::equal(std::istreambuf_iterator<char>(first), end,
                      std::istreambuf_iterator<char>(second), end);
}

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
