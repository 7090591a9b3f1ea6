// Starts the OGRE XML converter and waits for it to end.
#pragma once
#include <string>
#include <vector>

// The converter's built-in location.
const char* ConverterLocation();
// One command line in which every argument is quoted by the Windows rules.
std::string QuoteCommandLine(const std::vector<std::string>& args);
// Runs the converter at its location with these arguments (each passed whole) and waits;
// its exit code and a failure to start it are ignored.
void RunConverter(const std::vector<std::string>& args);
