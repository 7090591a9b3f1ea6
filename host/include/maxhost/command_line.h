// Command lines as Windows programs read them.
#pragma once
#include <string>
#include <vector>

namespace maxhost {

// Splits a command line into arguments as the Microsoft C runtime does: blanks and tabs
// separate arguments outside double quotes; 2n backslashes before a quote give n backslashes
// and the quote starts or ends quoting; 2n + 1 backslashes give n and a literal quote;
// backslashes elsewhere are literal; inside quotes, "" gives a literal quote and quoting goes
// on. "" alone is an empty argument.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

}  // namespace maxhost
