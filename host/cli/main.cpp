// maxhost: the command-line host that loads the plug-ins and plays 3ds Max for them.
#include "commands.h"
#include "maxhost/errors.h"
#include <cstdio>
#include <exception>
#include <map>

namespace {

const int kExitInternal = 70;  // an error of maxhost's own making

using Command = int (*)(const std::vector<std::string>&);

// Help is recognised only as the first argument: "maxhost export --help" goes to RunExport, whose
// parser rejects it as an unknown option. Asked-for help goes to standard output with status 0,
// while a missing or unknown command is a usage error.
int Dispatch(const std::vector<std::string>& args)
{
    static const std::map<std::string, Command> commands = {
        {"export", maxhost::cli::RunExport},
        {"utility", maxhost::cli::RunUtility},
        {"material", maxhost::cli::RunMaterial},
        {"list", maxhost::cli::RunList},
    };
    if (!args.empty() && (args[0] == "--help" || args[0] == "-h" || args[0] == "help")) {
        std::fputs(maxhost::cli::UsageText(), stdout);
        return 0;
    }
    if (args.empty())
        throw maxhost::HostError(maxhost::EXIT_USAGE, "missing command (see maxhost --help)");
    auto command = commands.find(args[0]);
    if (command == commands.end())
        throw maxhost::HostError(maxhost::EXIT_USAGE,
                                 "unknown command \"" + args[0] + "\" (see maxhost --help)");
    // The command name is dropped, so a command sees only what follows it.
    return command->second(std::vector<std::string>(args.begin() + 1, args.end()));
}

}  // namespace

int main(int argc, char** argv)
{
    try {
        return Dispatch(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const maxhost::HostError& error) {
        std::fprintf(stderr, "maxhost: %s\n", error.what());
        return error.ExitStatus();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "maxhost: internal error: %s\n", error.what());
        return kExitInternal;
    }
}
