// The arguments of one maxhost command: positional arguments and options.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace maxhost::cli {

struct OptionSpec {
    std::string name;        // "--selected"
    bool takesValue = false;
    bool repeatable = false;
};

class Arguments {
public:
    // Parses args of `command`: exactly the named positional arguments, in order, and the
    // options of `options` anywhere. Throws HostError (EXIT_USAGE) naming the fault.
    static Arguments Parse(const std::string& command, const std::vector<std::string>& args,
                           const std::vector<std::string>& positionalNames,
                           const std::vector<OptionSpec>& options);

    const std::string& Positional(size_t i) const { return positional[i]; }
    bool Has(const std::string& option) const { return values.count(option) != 0; }
    // The value of an option given once; fallback when it was not given.
    std::string Value(const std::string& option, const std::string& fallback = "") const;
    // Every value of a repeatable option, in command-line order.
    std::vector<std::string> Values(const std::string& option) const;

private:
    std::vector<std::string> positional;
    std::map<std::string, std::vector<std::string>> values;
};

// Throws HostError (EXIT_USAGE) when a required option is missing.
void RequireOption(const std::string& command, const Arguments& args, const std::string& option,
                   const std::string& valueName);

}  // namespace maxhost::cli
