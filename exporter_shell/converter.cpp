// The converter run: one process started without a command interpreter, waited for.
#include "converter.h"
#include "windows.h"

const char* ConverterLocation()
{
#ifdef OGRE_CONVERTER_LOCATION
    return OGRE_CONVERTER_LOCATION;
#else
    return "C:\\OgreCommandLineTools\\OgreXmlConverter.exe";
#endif
}

namespace {

// One argument in quotes, so that the Windows command-line rules give it back whole:
// backslashes count only before a quote, so those are doubled, and an embedded quote is
// escaped.
void AppendQuoted(std::string& line, const std::string& arg)
{
    line += '"';
    size_t backslashes = 0;
    for (char c : arg) {
        if (c == '\\') {
            backslashes++;
            continue;
        }
        if (c == '"')
            line.append(2 * backslashes + 1, '\\');
        else
            line.append(backslashes, '\\');
        backslashes = 0;
        line += c;
    }
    line.append(2 * backslashes, '\\');
    line += '"';
}

}  // namespace

std::string QuoteCommandLine(const std::vector<std::string>& args)
{
    std::string line;
    for (const std::string& arg : args) {
        if (!line.empty())
            line += ' ';
        AppendQuoted(line, arg);
    }
    return line;
}

void RunConverter(const std::vector<std::string>& args)
{
    std::vector<std::string> commandArgs{ConverterLocation()};
    commandArgs.insert(commandArgs.end(), args.begin(), args.end());
    std::string commandLine = QuoteCommandLine(commandArgs);

    STARTUPINFO startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcess(ConverterLocation(), &commandLine[0], NULL, NULL, FALSE, 0, NULL, NULL,
                       &startup, &process))
        return;
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hProcess);
    if (process.hThread)
        CloseHandle(process.hThread);
}
