/*
 * Sorts a command's arguments, in one pass from left to right, into positional values and a map
 * from option name to the values given for it. The pass ends with a HostError at the first fault,
 * so a caller that gets an Arguments back has all the named positionals. Parse does not know which
 * options are required; commands check that on the result with RequireOption.
 */
#include "arguments.h"
#include "maxhost/errors.h"

namespace maxhost::cli {

namespace {

[[noreturn]] void UsageError(const std::string& command, const std::string& cause)
{
    throw HostError(EXIT_USAGE, command + ": " + cause + " (see maxhost --help)");
}

const OptionSpec* FindOption(const std::vector<OptionSpec>& options, const std::string& name)
{
    for (const OptionSpec& o : options)
        if (o.name == name)
            return &o;
    return nullptr;
}

}  // namespace

std::string Arguments::Value(const std::string& option, const std::string& fallback) const
{
    // A flag that was given has an entry with no values, so it yields the fallback too; Has tells
    // the two cases apart.
    auto it = values.find(option);
    return it == values.end() || it->second.empty() ? fallback : it->second.front();
}

std::vector<std::string> Arguments::Values(const std::string& option) const
{
    auto it = values.find(option);
    return it == values.end() ? std::vector<std::string>() : it->second;
}

Arguments Arguments::Parse(const std::string& command, const std::vector<std::string>& args,
                           const std::vector<std::string>& positionalNames,
                           const std::vector<OptionSpec>& options)
{
    Arguments parsed;
    for (size_t i = 0; i < args.size(); i++) {
        const std::string& arg = args[i];
        // "-", "-x" and "" count as positional; "--" alone is looked up as an option.
        if (arg.size() < 2 || arg.compare(0, 2, "--") != 0) {
            if (parsed.positional.size() == positionalNames.size())
                UsageError(command, "unexpected argument \"" + arg + "\"");
            parsed.positional.push_back(arg);
            continue;
        }
        const OptionSpec* known = FindOption(options, arg);
        if (!known)
            UsageError(command, "unknown option \"" + arg + "\"");
        if (parsed.Has(arg) && !known->repeatable)
            UsageError(command, "option " + arg + " given twice");
        // The lookup creates the entry even for a flag, which is what makes Has true, so it has to
        // come after the duplicate check.
        std::vector<std::string>& slot = parsed.values[arg];
        if (!known->takesValue)
            continue;
        if (i + 1 == args.size())
            UsageError(command, "option " + arg + " needs a value");
        // The next argument is taken as it stands, even when it begins with "--": "--save --undo"
        // stores "--undo" as the value.
        slot.push_back(args[++i]);
    }
    if (parsed.positional.size() < positionalNames.size())
        UsageError(command, "missing " + positionalNames[parsed.positional.size()]);
    return parsed;
}

void RequireOption(const std::string& command, const Arguments& args, const std::string& option,
                   const std::string& valueName)
{
    if (!args.Has(option))
        UsageError(command, "missing " + option + " " + valueName);
}

}  // namespace maxhost::cli
