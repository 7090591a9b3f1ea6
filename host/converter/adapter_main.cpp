// Runs Debian's OgreXMLConverter 1.12 for the command lines the exporters pass:
//   -e XML OUT   (mesh exporter)
//   XML OUT      (skeleton exporter)
// The 1.12 converter refuses "-e" and builds no edge lists unless asked, so the option is
// simply dropped. Its log goes to /dev/null instead of the user's folder. The converter's exit
// status is passed through.
#include <spawn.h>
#include <sys/wait.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

const char* const kConverter = "OgreXMLConverter";
const int kExitUsage = 64;
const int kExitNotFound = 127;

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

bool ConverterArguments(int argc, char** argv, std::vector<std::string>& args)
{
    std::vector<std::string> given(argv + 1, argv + argc);
    if (given.size() == 3 && given[0] == "-e")
        given.erase(given.begin());
    if (given.size() != 2 || given[0].empty() || given[1].empty() || IsOption(given[0]) ||
        IsOption(given[1]))
        return false;
    args = {kConverter, "-q", "-log", "/dev/null", PathArgument(given[0]), PathArgument(given[1])};
    return true;
}

int ExitStatusOf(int waitStatus)
{
    if (WIFEXITED(waitStatus))
        return WEXITSTATUS(waitStatus);
    if (WIFSIGNALED(waitStatus))
        return 128 + WTERMSIG(waitStatus);
    return 1;
}

int RunConverter(const std::vector<std::string>& args)
{
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid;
    int error = posix_spawnp(&pid, kConverter, nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        if (error == ENOENT)
            std::fprintf(stderr, "ogre-xml-converter-adapter: %s not found on PATH "
                                 "(install the package ogre-1.12-tools)\n", kConverter);
        else
            std::fprintf(stderr, "ogre-xml-converter-adapter: cannot start %s: %s\n", kConverter,
                         std::strerror(error));
        return kExitNotFound;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            std::fprintf(stderr, "ogre-xml-converter-adapter: waiting for %s: %s\n", kConverter,
                         std::strerror(errno));
            return 1;
        }
    }
    return ExitStatusOf(status);
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args;
    if (!ConverterArguments(argc, argv, args)) {
        std::fprintf(stderr, "usage: ogre-xml-converter-adapter [-e] XMLFILE OUTFILE\n");
        return kExitUsage;
    }
    return RunConverter(args);
}
