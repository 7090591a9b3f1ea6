// The modeless progress window: made from dialog 102, one line of text, cut at 255 characters.
#include "shell_fixture.h"
#include "progress_window.h"
#include <algorithm>
#include <string>
#include <vector>

namespace {

// These tests open the progress window, send it lines through ShowProgressLine or
// PercentProgressLine and close it again. What arrives is observed in two ways: maxhost reads the
// text back from control 1016, or a listener records texts as they are sent, which also shows
// repeats that leave the control unchanged.
const int kProgressText = 1016;

// Only compares the handle with the list of open windows, so it can be asked about a window that
// has already been closed.
bool IsOpen(HWND window)
{
    std::vector<HWND> open = maxhost::OpenWindows();
    return std::find(open.begin(), open.end(), window) != open.end();
}

class ShellProgressTest : public shell::LinkedShellTest {};

TEST_F(ShellProgressTest, OpensWithTheStartingLineAndCloses)
{
    HWND progress = OpenProgressWindow();
    ASSERT_NE(nullptr, progress);
    EXPECT_EQ(102, maxhost::TemplateId(progress));
    EXPECT_EQ("Exporting...", maxhost::WindowCaption(progress));
    EXPECT_EQ("Starting Export", maxhost::ControlText(progress, kProgressText));
    EXPECT_TRUE(IsOpen(progress));
    CloseProgressWindow(progress);
    EXPECT_FALSE(IsOpen(progress));
}

TEST_F(ShellProgressTest, IsOwnedByTheActiveWindow)
{
    HWND owner = OpenProgressWindow();
    // The active window matters only while the second window is being opened, so it is reset
    // straight after.
    maxhost::SetActiveWindow(owner);
    HWND progress = OpenProgressWindow();
    maxhost::SetActiveWindow(NULL);
    EXPECT_EQ(owner, GetParent(progress));
    CloseProgressWindow(progress);
    CloseProgressWindow(owner);
}

TEST_F(ShellProgressTest, LinesReplaceTheText)
{
    HWND progress = OpenProgressWindow();
    ShowProgressLine(progress, "Exporting %s - Gathering %d%%\n", "box", 50);
    EXPECT_EQ("Exporting box - Gathering 50%\n", maxhost::ControlText(progress, kProgressText));
    ShowProgressLine(progress, "Writing Bones in Frame %d of %d\n", 3, 10);
    EXPECT_EQ("Writing Bones in Frame 3 of 10\n", maxhost::ControlText(progress, kProgressText));
    CloseProgressWindow(progress);
}

TEST_F(ShellProgressTest, LongLinesAreCutAt255Characters)
{
    HWND progress = OpenProgressWindow();
    // "Exporting " takes 10 of the 255 characters, so 245 of the 300 n's remain and the newline is
    // lost.
    std::string name(300, 'n');
    ShowProgressLine(progress, "Exporting %s\n", name.c_str());
    EXPECT_EQ(("Exporting " + name).substr(0, 255), maxhost::ControlText(progress, kProgressText));
    CloseProgressWindow(progress);
}

TEST_F(ShellProgressTest, WithoutAWindowLinesGoNowhere)
{
    int texts = 0;
    maxhost::SetTextListener([&texts](HWND, int, const std::string&) { texts++; });
    ShowProgressLine(NULL, "Exporting %s\n", "box");
    CloseProgressWindow(NULL);
    EXPECT_EQ(0, texts);
}

// Every step sends its line, also when the percentage has not changed; a long name is cut
// with the rest of the line.
TEST_F(ShellProgressTest, PercentLinesGoOutAtEveryStep)
{
    HWND progress = OpenProgressWindow();
    std::vector<std::string> sent;
    maxhost::SetTextListener([&sent](HWND, int, const std::string& text) { sent.push_back(text); });
    std::string name(300, 'n');
    PercentProgressLine shortName(progress, "Exporting %s - Gathering %d%%\n", "box");
    PercentProgressLine longName(progress, "Exporting %s - Gathering %d%%\n", name.c_str());
    shortName.Show(0);
    shortName.Show(0);
    shortName.Show(33);
    // The 7 never shows: the name alone runs past the cut before the percentage is reached.
    longName.Show(7);
    // Without a window this adds nothing to the record, hence four expected texts from five calls.
    PercentProgressLine(NULL, "%s %d", "box").Show(1);
    // Detached before the check, because the listener holds a reference to the local vector.
    maxhost::SetTextListener(nullptr);
    EXPECT_EQ((std::vector<std::string>{"Exporting box - Gathering 0%\n",
                                        "Exporting box - Gathering 0%\n",
                                        "Exporting box - Gathering 33%\n",
                                        ("Exporting " + name).substr(0, 255)}),
              sent);
    CloseProgressWindow(progress);
}

TEST_F(ShellProgressTest, MissingTemplateGivesNoWindow)
{
    static HINSTANCE withoutDialog102 = maxhost::ModuleFromResFile(TEST_DIALOGS_RES);
    // OpenProgressWindow looks for its template in the module g_hInstance names, so a module
    // lacking dialog 102 gives NULL.
    g_hInstance = withoutDialog102;
    EXPECT_EQ(nullptr, OpenProgressWindow());
}

}  // namespace
