// Runs Debian's OgreXMLConverter 1.12 for the command lines the exporters pass:
//   -e XML OUT   (mesh exporter)
//   XML OUT      (skeleton exporter)
// The 1.12 converter refuses "-e" and builds no edge lists unless asked, so the option is
// simply dropped. Its log comes back through a pipe instead of a file in the user's folder, and
// the log's error lines go to standard error. The run fails when the converter exits non-zero
// (its exit status is passed through) or writes no OUT (exit 1): an XML file whose root it does
// not know it skips with exit 0. OUT is removed first, so that a binary of an earlier export
// never stands beside the new XML as if this run had written it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

const char* const kAdapter = "ogre-xml-converter-adapter";
const char* const kConverter = "OgreXMLConverter";
// The converter writes its log to this descriptor, the write end of a pipe to the adapter.
const int kLogDescriptor = 3;
const char* const kLogPath = "/dev/fd/3";
const int kExitFailed = 1;
const int kExitUsage = 64;
const int kExitNotFound = 127;

struct Conversion {
    std::string xml;
    std::string out;
};

// The exporters' paths always hold a dot (OUTFILE has the exporter's extension, XMLFILE adds
// ".xml"), so a word that begins with "-" and has no dot is an option, not a path.
bool IsOption(const std::string& arg)
{
    return arg[0] == '-' && arg.find('.') == std::string::npos;
}

// A relative path that begins with "-" would reach the converter as an option.
std::string PathArgument(const std::string& path)
{
    return path[0] == '-' ? "./" + path : path;
}

bool ParseCommandLine(int argc, char** argv, Conversion& conversion)
{
    std::vector<std::string> given(argv + 1, argv + argc);
    if (given.size() == 3 && given[0] == "-e")
        given.erase(given.begin());
    if (given.size() != 2 || given[0].empty() || given[1].empty() || IsOption(given[0]) ||
        IsOption(given[1]))
        return false;
    conversion = {PathArgument(given[0]), PathArgument(given[1])};
    return true;
}

bool RemoveEarlierOutput(const std::string& out)
{
    if (unlink(out.c_str()) == 0 || errno == ENOENT)
        return true;
    std::fprintf(stderr, "%s: cannot remove the earlier %s: %s\n", kAdapter, out.c_str(),
                 std::strerror(errno));
    return false;
}

// A log line is "HH:MM:SS: message"; the converter's errors are the messages "Error: ...".
void PassErrorLine(const std::string& line)
{
    bool stamped = line.size() > 10 && line[2] == ':' && line[5] == ':' && line[8] == ':' &&
                   line[9] == ' ';
    std::string message = stamped ? line.substr(10) : line;
    if (message.rfind("Error:", 0) == 0)
        std::fprintf(stderr, "%s: %s\n", kConverter, message.c_str());
}

// Reads the log until every writer has closed it, passing its error lines on as they come.
void PassErrorLines(int log)
{
    std::string pending;
    char buffer[4096];
    for (;;) {
        ssize_t n = read(log, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        pending.append(buffer, size_t(n));
        for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1))
            PassErrorLine(pending.substr(0, end));
    }
    if (!pending.empty())
        PassErrorLine(pending);
}

int ExitStatusOf(int waitStatus)
{
    if (WIFEXITED(waitStatus))
        return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus))
        return 128 + WTERMSIG(waitStatus);
    return kExitFailed;
}

int Wait(pid_t pid)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            std::fprintf(stderr, "%s: waiting for %s: %s\n", kAdapter, kConverter,
                         std::strerror(errno));
            return kExitFailed;
        }
    }
    return ExitStatusOf(status);
}

int RunConverter(const Conversion& conversion)
{
    std::vector<std::string> args = {kConverter, "-q", "-log", kLogPath, conversion.xml,
                                      conversion.out};
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    int log[2];
    if (pipe2(log, O_CLOEXEC) != 0) {
        std::fprintf(stderr, "%s: cannot make a pipe for the log of %s: %s\n", kAdapter,
                     kConverter, std::strerror(errno));
        return kExitFailed;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, log[1], kLogDescriptor);
    pid_t pid;
    int error = posix_spawnp(&pid, kConverter, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(log[1]);
    if (error != 0) {
        close(log[0]);
        if (error == ENOENT)
            std::fprintf(stderr, "%s: %s not found on PATH (install the package ogre-1.12-tools)\n",
                         kAdapter, kConverter);
        else
            std::fprintf(stderr, "%s: cannot start %s: %s\n", kAdapter, kConverter,
                         std::strerror(error));
        return kExitNotFound;
    }
    PassErrorLines(log[0]);
    close(log[0]);
    return Wait(pid);
}

bool Exists(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    Conversion conversion;
    if (!ParseCommandLine(argc, argv, conversion)) {
        std::fprintf(stderr, "usage: %s [-e] XMLFILE OUTFILE\n", kAdapter);
        return kExitUsage;
    }
    if (!RemoveEarlierOutput(conversion.out))
        return kExitFailed;
    int status = RunConverter(conversion);
    if (status != 0)
        return status;
    if (!Exists(conversion.out)) {
        std::fprintf(stderr, "%s: %s wrote no %s\n", kAdapter, kConverter, conversion.out.c_str());
        return kExitFailed;
    }
    return 0;
}
