// Errors of the host itself (bad arguments, unreadable scenes, missing plug-ins).
#pragma once
#include <stdexcept>
#include <string>

namespace maxhost {

// Exit statuses of maxhost for errors of the host itself.
enum HostExit {
    EXIT_USAGE = 64,      // bad command-line arguments
    EXIT_DATAERR = 65,    // a scene file that is not a valid scene
    EXIT_NOINPUT = 66,    // a file that cannot be read
    EXIT_PLUGIN = 69,     // a missing or unloadable plug-in
    EXIT_CANTCREATE = 73, // a file that cannot be written
};

class HostError : public std::runtime_error {
public:
    HostError(int exitStatus, const std::string& message)
        : std::runtime_error(message), status(exitStatus) {}
    int ExitStatus() const { return status; }

private:
    int status;
};

}  // namespace maxhost
