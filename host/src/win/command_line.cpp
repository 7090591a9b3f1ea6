/*
 * Splits a command line into arguments at blanks, with double quotes and backslashes as escapes.
 * SplitCommandLine skips the blanks and hands the position to ReadArgument, which moves it past
 * one argument, until the line is used up.
 */
#include <maxhost/command_line.h>

namespace maxhost {

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Reads one argument starting at `pos` (not a blank) and leaves `pos` after it.
std::string ReadArgument(const std::string& line, size_t& pos) {
    std::string argument;
    bool quoted = false;
    while (pos < line.size() && (quoted || !IsBlank(line[pos]))) {
        size_t backslashes = 0;
        while (pos < line.size() && line[pos] == '\\') {
            ++backslashes;
            ++pos;
        }
        if (pos < line.size() && line[pos] == '"') {
            // Backslashes are halved only in front of a quote. Two and a quote give one backslash
            // and switch quoting; three and a quote give one backslash and a literal quote.
            argument.append(backslashes / 2, '\\');
            if (backslashes % 2 == 1) {
                argument += '"';
            } else if (quoted && pos + 1 < line.size() && line[pos + 1] == '"') {
                // Inside quotes a doubled quote stands for one quote, and quoting goes on.
                argument += '"';
                ++pos;
            } else {
                quoted = !quoted;
            }
            ++pos;
        } else {
            argument.append(backslashes, '\\');
            if (pos < line.size() && (quoted || !IsBlank(line[pos])))
                argument += line[pos++];
        }
    }
    return argument;
}

}  // namespace

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
    std::vector<std::string> arguments;
    size_t pos = 0;
    for (;;) {
        while (pos < commandLine.size() && IsBlank(commandLine[pos]))
            ++pos;
        if (pos >= commandLine.size())
            return arguments;
        // A pair of quotes with nothing between them still adds an empty argument.
        arguments.push_back(ReadArgument(commandLine, pos));
    }
}

}  // namespace maxhost
