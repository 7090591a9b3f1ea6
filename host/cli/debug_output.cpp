/*
 * Appends each debug text to the file through a listener that lives as long as the object,
 * flushing every time so that the log is current even if a plug-in crashes.
 */
#include "debug_output.h"
#include "maxhost/errors.h"
#include "maxhost/records.h"
#include <cerrno>
#include <cstring>

namespace maxhost::cli {

DebugOutputFile::DebugOutputFile(const std::string& path)
{
    if (path.empty())
        return;
    file = std::fopen(path.c_str(), "a");
    if (!file)
        throw HostError(EXIT_CANTCREATE,
                        "export: --debug-output " + path + ": " + std::strerror(errno));
    SetDebugOutputListener([this](const std::string& text) {
        std::fputs(text.c_str(), file);
        std::fflush(file);
    });
}

DebugOutputFile::~DebugOutputFile()
{
    if (!file)
        return;
    // The listener writes through file, so it goes first.
    SetDebugOutputListener(nullptr);
    std::fclose(file);
}

}  // namespace maxhost::cli
