// What the plug-ins show a person, printed on standard error: message boxes as
// "CAPTION: TEXT", and the progress window's current line while it is up. What a program that
// the plug-ins start prints (the converter's errors) goes to standard error too, after the
// progress shown so far and on lines of its own.
#pragma once
#include <windows.h>
#include <chrono>
#include <string>

namespace maxhost::cli {

class ConsoleOutput {
public:
    // Message boxes only.
    ConsoleOutput();
    // Also progress lines: text set in any window except those made from the dialog template
    // ignoredTemplate (a dialog whose fields are not progress); the updating line is cleared
    // when a process starts.
    explicit ConsoleOutput(int ignoredTemplate);
    ~ConsoleOutput();  // clears the updating line and stops listening
    ConsoleOutput(const ConsoleOutput&) = delete;
    ConsoleOutput& operator=(const ConsoleOutput&) = delete;

private:
    void ShowMessage(const std::string& caption, const std::string& text);
    void ShowProgress(HWND window, const std::string& line);
    void EndLineForProcess();
    void PrintHeldLine();
    // Off a terminal: the last line, printed at `now`.
    void PrintLine(std::chrono::steady_clock::time_point now);
    void DrawUpdatingLine();
    void ClearUpdatingLine();

    bool terminal;
    bool lineOpen = false;   // an updating line is on the terminal
    std::string lastLine;
    // Off a terminal, lines come at most once per interval; the latest line held back is
    // printed when the next may be, when another window shows a line, before a message box
    // and at the end, so that the last line of every window is printed.
    HWND lastWindow = NULL;
    bool lineHeld = false;
    bool printedAny = false;
    std::chrono::steady_clock::time_point lastPrinted;
};

}  // namespace maxhost::cli
