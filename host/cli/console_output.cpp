/*
 * Listens to the host's records of message boxes, window texts and started processes and turns
 * them into lines on standard error. Progress takes one of two paths: a terminal gets a single
 * line redrawn in place, anything else gets whole lines at a limited rate. Both paths share
 * lastLine and lastWindow, and other output first goes through PrintHeldLine and ClearUpdatingLine
 * so that it starts on a fresh line.
 */
#include "console_output.h"
#include "maxhost/records.h"
#include "maxhost/ui_script.h"
#include <unistd.h>
#include <cstdio>

namespace maxhost::cli {

namespace {

const std::chrono::milliseconds kPipeInterval(100);

std::string WithoutLineEnd(std::string line)
{
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    return line;
}

}  // namespace

ConsoleOutput::ConsoleOutput() : terminal(isatty(STDERR_FILENO) == 1)
{
    SetMessageBoxListener([this](const MessageBoxRecord& box) { ShowMessage(box.caption, box.text); });
}

ConsoleOutput::ConsoleOutput(int ignoredTemplate) : ConsoleOutput()
{
    SetTextListener([this, ignoredTemplate](HWND window, int, const std::string& text) {
        if (TemplateId(window) != ignoredTemplate)
            ShowProgress(window, WithoutLineEnd(text));
    });
    SetProcessListener([this](const ProcessRecord&) { EndLineForProcess(); });
}

ConsoleOutput::~ConsoleOutput()
{
    // The listeners capture this, so they are removed before the object goes away.
    SetMessageBoxListener(nullptr);
    SetTextListener(nullptr);
    SetProcessListener(nullptr);
    PrintHeldLine();
    ClearUpdatingLine();
}

void ConsoleOutput::ShowMessage(const std::string& caption, const std::string& text)
{
    // On a terminal the message goes above the progress line, which is drawn again below it.
    bool redraw = lineOpen;
    PrintHeldLine();
    ClearUpdatingLine();
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    if (redraw)
        DrawUpdatingLine();
    std::fflush(stderr);
}

void ConsoleOutput::EndLineForProcess()
{
    PrintHeldLine();
    ClearUpdatingLine();
    std::fflush(stderr);
}

void ConsoleOutput::ShowProgress(HWND window, const std::string& line)
{
    // A line is sent once per face while corners are gathered: show changes only.
    if (line == lastLine && window == lastWindow)
        return;
    if (terminal) {
        lastLine = line;
        lastWindow = window;
        DrawUpdatingLine();
        std::fflush(stderr);
        return;
    }
    if (window != lastWindow)
        PrintHeldLine();
    lastLine = line;
    lastWindow = window;
    auto now = std::chrono::steady_clock::now();
    // The first line is printed at once. With lines at 0, 40, 80 and 120 ms from one window, those
    // at 0 and 120 are printed; the one at 40 is held, replaced by the one at 80, and that one
    // gives way to the line at 120.
    lineHeld = printedAny && now - lastPrinted < kPipeInterval;
    if (!lineHeld)
        PrintLine(now);
}

void ConsoleOutput::PrintHeldLine()
{
    if (!lineHeld)
        return;
    lineHeld = false;
    PrintLine(std::chrono::steady_clock::now());
}

void ConsoleOutput::PrintLine(std::chrono::steady_clock::time_point now)
{
    std::fprintf(stderr, "%s\n", lastLine.c_str());
    std::fflush(stderr);
    printedAny = true;
    lastPrinted = now;
}

void ConsoleOutput::DrawUpdatingLine()
{
    // Returns to the first column and erases to the end of the line; without a newline the next
    // drawing replaces the text.
    std::fprintf(stderr, "\r\033[K%s", lastLine.c_str());
    lineOpen = true;
}

void ConsoleOutput::ClearUpdatingLine()
{
    if (lineOpen)
        std::fputs("\r\033[K", stderr);
    lineOpen = false;
}

}  // namespace maxhost::cli
