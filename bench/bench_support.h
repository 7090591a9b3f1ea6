// What the benchmark programs share: a scratch folder and a main that reports errors.
#pragma once
#include <stdlib.h>
#include <cstdio>
#include <exception>
#include <string>

namespace bench {

// A fresh folder under /tmp; empty (after a message) when none can be made.
inline std::string ScratchFolder(const std::string& program)
{
    std::string pattern = "/tmp/" + program + "-XXXXXX";
    if (mkdtemp(&pattern[0]) == NULL) {
        perror((program + ": temporary folder").c_str());
        return std::string();
    }
    return pattern;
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
