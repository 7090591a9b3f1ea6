// Dialogs built from templates, run modally under a UI script, and modeless windows.
#include <maxhost/errors.h>
#include <maxhost/resources.h>
#include <maxhost/ui_script.h>

#include <winutil.h>

#include "data/test_dialogs_ids.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using maxhost::UiAction;

// What the test procedure saw, one line per message, and what it does on commands.
struct ProcedureLog {
    std::vector<std::string> lines;
    std::map<int, INT_PTR> endOnCommand;  // command id -> EndDialog result
    bool endOnClose = true;
    std::function<void(HWND)> onInit;
};

// A dialog procedure is a plain function without a place for test data, so it finds the log of the
// running test through this pointer. It is set from SetUp to TearDown, and TestProc must not be
// called outside that time.
ProcedureLog* g_log = nullptr;

// Turns a message into the text that the tests compare. The state of the control is read while the
// message is being handled, so the line shows what a procedure would see at that moment.
std::string Describe(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        return "init " + std::to_string(lParam);
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        // The low word holds the control id and the high word the notification. BN_CLICKED is 0,
        // so the commands that Enter and Escape send read as clicks too, even if no button with
        // that id exists.
        std::string line = "command " + std::to_string(id) + (HIWORD(wParam) == EN_CHANGE ? " change" : " clicked");
        HWND control = GetDlgItem(dialog, id);
        // lParam has to be the control's handle, or null if the dialog has no such control. Escape
        // in IDD_OPTIONS is such a case: that dialog has no control 2, so the command must come
        // with null.
        if (reinterpret_cast<HWND>(lParam) != control)
            line += " wrong-lParam";
        // Only a control of class Button is asked for its check state. A push button is never
        // checked and adds nothing to its line.
        if (control && HIWORD(wParam) == BN_CLICKED && maxhost::ControlClass(dialog, id) == "Button")
            line += IsDlgButtonChecked(dialog, id) ? " checked" : "";
        if (HIWORD(wParam) == EN_CHANGE)
            line += " \"" + maxhost::ControlText(dialog, id) + "\"";
        return line;
    }
    case WM_CLOSE:
        return "close";
    case WM_DESTROY:
        return "destroy";
    default:
        // Any other message ends up in the log as well, so one that a test does not expect makes
        // its comparison fail.
        return "message " + std::to_string(message);
    }
}

// Logs each message first and acts on it afterwards, so the line of a command stands before the
// "destroy" that ending the dialog brings about. What it does then is set by the test through the
// fields of the log.
INT_PTR CALLBACK TestProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    g_log->lines.push_back(Describe(dialog, message, wParam, lParam));
    if (message == WM_INITDIALOG && g_log->onInit)
        g_log->onInit(dialog);
    // Changes of text are kept out, so only clicks and the commands of keys can end the dialog.
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        auto found = g_log->endOnCommand.find(LOWORD(wParam));
        if (found != g_log->endOnCommand.end())
            EndDialog(dialog, found->second);
    }
    if (message == WM_CLOSE && g_log->endOnClose)
        EndDialog(dialog, 99);
    // FALSE says that the procedure has not handled the message and leaves the rest to the dialog
    // code.
    return FALSE;
}

// ParseUiAction throws on text it can't read, so a mistyped action fails the test before a dialog
// is opened.
std::vector<UiAction> Script(const std::vector<std::string>& actions) {
    std::vector<UiAction> parsed;
    for (const std::string& action : actions)
        parsed.push_back(maxhost::ParseUiAction(action));
    return parsed;
}

// A test sets up the log, then runs a dialog with scripted actions and compares the lines that
// TestProc wrote. Script, observer, listener, active window and module registration are shared by
// the whole process, which is why TearDown resets them.
class DialogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        module = maxhost::ModuleFromResFile(TEST_DIALOGS_RES);
        g_log = &log;
    }
    // The order matters: windows go first, while g_log still points to the log, because TestProc
    // writes a line on WM_DESTROY. The module is unregistered once its dialogs are closed.
    void TearDown() override {
        // Destroying a parent destroys its pages too, so a later handle in this list may already
        // be dead. DestroyWindow only answers FALSE for such a handle.
        for (HWND window : maxhost::OpenWindows())
            DestroyWindow(window);
        maxhost::SetUiScript({});
        // Observers and listeners hold references to local variables of the test that set them, so
        // they must not stay in place for the next one.
        maxhost::SetDialogObserver(nullptr);
        maxhost::SetTextListener(nullptr);
        maxhost::SetActiveWindow(NULL);
        maxhost::UnregisterModule(module);
        g_log = nullptr;
    }
    // The call returns when the dialog has ended, with the value given to EndDialog. The script
    // has to be in place before, as there is no other input while the dialog runs.
    INT_PTR Run(int templateId, const std::vector<std::string>& actions, LPARAM init = 0) {
        maxhost::SetUiScript(Script(actions));
        return DialogBoxParamA(module, MAKEINTRESOURCE(templateId), NULL, TestProc, init);
    }
    HINSTANCE module = nullptr;
    ProcedureLog log;
};

using Lines = std::vector<std::string>;

TEST_F(DialogsTest, ModalRunFromInitToEnd) {
    log.endOnCommand[IDC_STOP] = 5;
    std::vector<std::string> seen;
    maxhost::SetDialogObserver([&](HWND dialog, int templateId) {
        seen.push_back(std::to_string(templateId) + " " + maxhost::WindowCaption(dialog) + " " +
                       maxhost::ControlText(dialog, IDC_LABEL) + (maxhost::WindowVisible(dialog) ? " visible" : ""));
    });
    // Everything after the id is the text, blanks included, and setting it sends one EN_CHANGE for
    // the whole text instead of one per character. The 42 reaches the procedure as lParam of
    // WM_INITDIALOG.
    EXPECT_EQ(5, Run(IDD_OPTIONS, {"set 1001 two words", "click 1006"}, 42));
    EXPECT_EQ((Lines{"201 Test Options Name visible"}), seen);
    EXPECT_EQ((Lines{"init 42", "command 1001 change \"two words\"", "command 1006 clicked", "destroy"}), log.lines);
    EXPECT_TRUE(maxhost::OpenWindows().empty());
}

TEST_F(DialogsTest, CheckBoxes) {
    // An automatic box toggles before its BN_CLICKED; a plain one leaves that to the procedure.
    // check/uncheck click only when the state differs. The disabled box ignores everything.
    log.endOnCommand[IDC_STOP] = 1;
    // Box 1002 goes on, off, on, then ignores the second check, and goes off: four lines for five
    // actions. TestProc never sets the plain box 1003, so it stays off: "click" and "check" both
    // send a click, and "uncheck" finds nothing to do. 1004 is disabled and adds no line.
    Run(IDD_OPTIONS, {"click 1002", "click 1002", "check 1002", "check 1002", "uncheck 1002",
                      "click 1003", "check 1003", "uncheck 1003", "click 1004", "check 1004", "click 1006"});
    EXPECT_EQ((Lines{"init 0", "command 1002 clicked checked", "command 1002 clicked", "command 1002 clicked checked",
                     "command 1002 clicked", "command 1003 clicked", "command 1003 clicked", "command 1006 clicked",
                     "destroy"}),
              log.lines);
}

TEST_F(DialogsTest, CheckStateSetByTheProcedure) {
    // The box is already checked when the script starts, so "check 1003" sends nothing. "uncheck
    // 1003" sends a click, whose line still says checked because a plain box is not changed by the
    // click.
    log.onInit = [](HWND dialog) { CheckDlgButton(dialog, IDC_PLAINCHECK, BST_CHECKED); };
    log.endOnCommand[IDC_STOP] = 1;
    Run(IDD_OPTIONS, {"check 1003", "uncheck 1003", "click 1006"});
    EXPECT_EQ((Lines{"init 0", "command 1003 clicked checked", "command 1006 clicked", "destroy"}), log.lines);
}

TEST_F(DialogsTest, Keys) {
    // cancelEnds tells whether the procedure ends the dialog on IDCANCEL. The results differ by
    // way out: 7 for the default button, 3 for IDOK, 4 for IDCANCEL and 99 for WM_CLOSE.
    struct Case { int dialog; std::string action; bool cancelEnds; INT_PTR result; Lines lines; };
    const Case cases[] = {
        // Enter presses the default push button.
        {IDD_OPTIONS, "key enter", true, 7, {"init 0", "command 1005 clicked", "destroy"}},
        // Without a default push button, Enter sends IDOK.
        {IDD_CLASSIC, "key enter", true, 3, {"init 0", "command 1 clicked", "destroy"}},
        // Escape sends IDCANCEL, with the Cancel button's handle when there is one.
        {IDD_CLASSIC, "key escape", true, 4, {"init 0", "command 2 clicked", "destroy"}},
        {IDD_OPTIONS, "key escape", true, 4, {"init 0", "command 2 clicked", "destroy"}},
        // A procedure that ignores IDCANCEL stays open; the exhausted script then presses Enter.
        {IDD_OPTIONS, "key escape", false, 7, {"init 0", "command 2 clicked", "command 1005 clicked", "destroy"}},
        {IDD_OPTIONS, "close", true, 99, {"init 0", "close", "destroy"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action + " in " + std::to_string(c.dialog));
        // Clears the lines of the previous case. The assignment keeps the object in its place, so
        // g_log remains valid.
        log = ProcedureLog();
        log.endOnCommand = {{IDC_GO, 7}, {IDOK, 3}};
        if (c.cancelEnds)
            log.endOnCommand[IDCANCEL] = 4;
        EXPECT_EQ(c.result, Run(c.dialog, {c.action}));
        EXPECT_EQ(c.lines, log.lines);
    }
}

// With no actions left a modal dialog must still end, or the test would hang. Enter is tried
// first, then WM_CLOSE, and at last the dialog is ended from outside.
TEST_F(DialogsTest, ExhaustedScript) {
    log.endOnCommand[IDC_GO] = 8;
    EXPECT_EQ(8, Run(IDD_OPTIONS, {}));
    EXPECT_EQ((Lines{"init 0", "command 1005 clicked", "destroy"}), log.lines);

    // A dialog that ignores Enter gets WM_CLOSE; one that ignores that too ends with -1.
    log = ProcedureLog();
    // The new log has no command that ends the dialog, so Enter leaves a line but no result, and
    // the close that follows gives 99.
    EXPECT_EQ(99, Run(IDD_OPTIONS, {}));
    EXPECT_EQ((Lines{"init 0", "command 1005 clicked", "close", "destroy"}), log.lines);
    log = ProcedureLog();
    log.endOnClose = false;
    // Even the forced end sends WM_DESTROY, so a procedure can rely on it for its cleanup.
    EXPECT_EQ(-1, Run(IDD_OPTIONS, {}));
    EXPECT_EQ((Lines{"init 0", "command 1005 clicked", "close", "destroy"}), log.lines);
}

TEST_F(DialogsTest, DisabledDefaultButtonIgnoresEnter) {
    log.onInit = [](HWND dialog) { EnableWindow(GetDlgItem(dialog, IDC_GO), FALSE); };
    log.endOnCommand[IDC_GO] = 8;
    // Neither the key nor the direct click gets through to the disabled button, so there is no
    // command line and the result 8 never comes. The script runs out and WM_CLOSE ends the dialog
    // with 99.
    EXPECT_EQ(99, Run(IDD_OPTIONS, {"key enter", "click 1005"}));
    EXPECT_EQ((Lines{"init 0", "close", "destroy"}), log.lines);
}

TEST_F(DialogsTest, ScriptCarriesOverToTheNextDialog) {
    log.endOnCommand = {{IDC_STOP, 1}, {IDOK, 2}};
    // No dialog has a control 9999, and in a running script that action passes without a message
    // or an error. The click on 1006 ends the dialog, and the two actions behind it stay pending.
    EXPECT_EQ(1, Run(IDD_OPTIONS, {"click 9999", "click 1006", "set 1101 next", "key enter"}));
    EXPECT_EQ(2u, maxhost::PendingUiActions().size());
    // Called directly because Run would set a new script and so lose the pending actions.
    EXPECT_EQ(2, DialogBoxParamA(module, MAKEINTRESOURCE(IDD_CLASSIC), NULL, TestProc, 0));
    EXPECT_TRUE(maxhost::PendingUiActions().empty());
    EXPECT_EQ((Lines{"init 0", "command 1006 clicked", "destroy",
                     "init 0", "command 1101 change \"next\"", "command 1 clicked", "destroy"}),
              log.lines);
}

// An unknown id, a null module and a template given by name all fail with -1, while
// CreateDialogParamA reports failure as NULL. The empty log shows that the procedure was not
// called for any of them.
TEST_F(DialogsTest, MissingTemplate) {
    EXPECT_EQ(-1, Run(999, {}));
    EXPECT_EQ(-1, DialogBoxParamA(nullptr, MAKEINTRESOURCE(IDD_OPTIONS), NULL, TestProc, 0));
    // This is a pointer to a string, not a number packed into a pointer by MAKEINTRESOURCE.
    EXPECT_EQ(-1, DialogBoxParamA(module, "NAMED", NULL, TestProc, 0));
    EXPECT_EQ(NULL, CreateDialogParamA(module, MAKEINTRESOURCE(999), NULL, NULL, 0));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(DialogsTest, InitialControlStates) {
    // The checks run inside WM_INITDIALOG because the window and its controls exist only until Run
    // returns.
    log.onInit = [](HWND dialog) {
        // Run passes no owner, so the dialog has to be centred without a parent window.
        CenterWindow(dialog, GetParent(dialog));
        SetFocus(GetDlgItem(dialog, IDC_GO));
        EXPECT_TRUE(maxhost::WindowCentred(dialog));
        EXPECT_TRUE(maxhost::ControlHasFocus(dialog, IDC_GO));
        EXPECT_FALSE(maxhost::ControlHasFocus(dialog, IDC_STOP));
        EXPECT_FALSE(maxhost::ControlEnabled(dialog, IDC_DISABLED));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDC_DISABLED)));
        EXPECT_TRUE(maxhost::ControlEnabled(dialog, IDC_AUTOCHECK));
        EXPECT_FALSE(maxhost::ControlChecked(dialog, IDC_AUTOCHECK));
        EXPECT_EQ("Auto Box", maxhost::ControlText(dialog, IDC_AUTOCHECK));
        EXPECT_EQ("CustEdit", maxhost::ControlClass(dialog, IDC_CUSTEDIT));
        EXPECT_EQ("SpinnerControl", maxhost::ControlClass(dialog, IDC_SPINNER));
        EXPECT_EQ(dialog, GetParent(GetDlgItem(dialog, IDC_NAME)));
        EXPECT_EQ(IDD_OPTIONS, maxhost::TemplateId(dialog));
        EXPECT_EQ(NULL, GetDlgItem(dialog, 4242));
    };
    Run(IDD_OPTIONS, {"close"});
    EXPECT_EQ((Lines{"init 0", "close", "destroy"}), log.lines);
}

TEST_F(DialogsTest, ControlFunctions) {
    // There is no procedure here: a modeless window must work with NULL in its place.
    HWND dialog = CreateDialogParamA(module, MAKEINTRESOURCE(IDD_OPTIONS), NULL, NULL, 0);
    ASSERT_NE(nullptr, dialog);
    EXPECT_TRUE(SetDlgItemTextA(dialog, IDC_NAME, "abcdef"));
    EXPECT_FALSE(SetDlgItemTextA(dialog, 4242, "x"));
    char buffer[8];
    // The count leaves out the terminating zero, so six characters fit into the eight bytes.
    EXPECT_EQ(6u, GetDlgItemTextA(dialog, IDC_NAME, buffer, sizeof buffer));
    EXPECT_EQ(std::string("abcdef"), buffer);
    // A size of 4 has room for three characters and the zero, so "abcdef" is cut to "abc" and the
    // count is that of the copied characters.
    EXPECT_EQ(3u, GetDlgItemTextA(dialog, IDC_NAME, buffer, 4));
    EXPECT_EQ(std::string("abc"), buffer);
    // A missing control gives 0 and still writes an empty string, so the caller does not read the
    // "abc" left from the call before.
    EXPECT_EQ(0u, GetDlgItemTextA(dialog, 4242, buffer, 4));
    EXPECT_EQ(std::string(""), buffer);
    // For WM_GETTEXT wParam is the size of the buffer and lParam its address. The result counts
    // like that of GetDlgItemTextA.
    EXPECT_EQ(6, SendDlgItemMessageA(dialog, IDC_NAME, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer)));

    EXPECT_TRUE(CheckDlgButton(dialog, IDC_AUTOCHECK, BST_CHECKED));
    EXPECT_EQ(UINT(BST_CHECKED), IsDlgButtonChecked(dialog, IDC_AUTOCHECK));
    EXPECT_TRUE(CheckDlgButton(dialog, IDC_AUTOCHECK, BST_UNCHECKED));
    EXPECT_EQ(UINT(BST_UNCHECKED), IsDlgButtonChecked(dialog, IDC_AUTOCHECK));

    HWND box = GetDlgItem(dialog, IDC_DISABLED);
    // EnableWindow returns whether the window was disabled before, not whether the call worked, so
    // the same call gives TRUE and then FALSE.
    EXPECT_TRUE(EnableWindow(box, TRUE));   // it was disabled
    EXPECT_FALSE(EnableWindow(box, TRUE));
    EXPECT_TRUE(IsWindowEnabled(box));

    // Creating a modeless window does not make it the active one. Destroying the active window
    // leaves none, so GetActiveWindow does not give out a dead handle.
    EXPECT_EQ(NULL, GetActiveWindow());
    maxhost::SetActiveWindow(dialog);
    EXPECT_EQ(dialog, GetActiveWindow());
    DestroyWindow(dialog);
    EXPECT_EQ(NULL, GetActiveWindow());
}

// Follows a status window from creation to use after its end. The listener hears of text set by
// WM_SETTEXT and by SetDlgItemTextA alike.
TEST_F(DialogsTest, ModelessWindowTextUpdates) {
    std::vector<std::string> shown;
    maxhost::SetTextListener([&](HWND window, int id, const std::string& text) {
        shown.push_back(std::to_string(maxhost::TemplateId(window)) + "/" + std::to_string(id) + " " + text);
    });
    HWND status = CreateDialogParamA(module, MAKEINTRESOURCE(IDD_STATUS), NULL, NULL, 0);
    ASSERT_NE(nullptr, status);
    // The window is visible without a call to ShowWindow.
    EXPECT_TRUE(maxhost::WindowVisible(status));
    EXPECT_EQ("Working...", maxhost::WindowCaption(status));
    EXPECT_EQ("Starting", maxhost::ControlText(status, IDC_STATUS_TEXT));
    EXPECT_EQ((std::vector<HWND>{status}), maxhost::OpenWindows());

    EXPECT_EQ(TRUE, SendDlgItemMessageA(status, IDC_STATUS_TEXT, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Step 1\n")));
    EXPECT_EQ("Step 1\n", maxhost::ControlText(status, IDC_STATUS_TEXT));
    SetDlgItemTextA(status, IDC_STATUS_TEXT, "Step 2");
    // Template 203 and control 1201 lead each entry. The text "Starting" from the template is no
    // change and is not reported.
    EXPECT_EQ((Lines{"203/1201 Step 1\n", "203/1201 Step 2"}), shown);

    EXPECT_TRUE(DestroyWindow(status));
    EXPECT_TRUE(maxhost::OpenWindows().empty());
    // A handle of a destroyed window is refused, not used.
    EXPECT_FALSE(DestroyWindow(status));
    EXPECT_EQ(0, SendDlgItemMessageA(status, IDC_STATUS_TEXT, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("late")));
    EXPECT_EQ("", maxhost::ControlText(status, IDC_STATUS_TEXT));
    // The text sent to the destroyed window did not reach the listener, so the count is still that
    // of the two real changes.
    EXPECT_EQ(2u, shown.size());
}

TEST_F(DialogsTest, ChildPagesGoWithTheirParent) {
    // The panel is not made from a template, so its template id is -1. It does count among the
    // open windows, which are listed here in the order of their creation.
    HWND panel = maxhost::CreateHostWindow("Command Panel");
    HWND page = CreateDialogParamA(module, MAKEINTRESOURCE(IDD_PAGE), panel, TestProc, 3);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(panel, GetParent(page));
    EXPECT_EQ(-1, maxhost::TemplateId(panel));
    EXPECT_EQ((std::vector<HWND>{panel, page}), maxhost::OpenWindows());

    maxhost::ApplyUiAction(page, maxhost::ParseUiAction("click 1301"));
    // Only the panel is destroyed here. The "destroy" line comes from the page, which shows that a
    // child gets WM_DESTROY before it goes.
    DestroyWindow(panel);
    EXPECT_TRUE(maxhost::OpenWindows().empty());
    EXPECT_EQ((Lines{"init 3", "command 1301 clicked", "destroy"}), log.lines);
}

// Unlike a running script, a direct call reports an action that does not fit the window. The
// message repeats the action, names the window by its caption and gives the control's class or the
// ids to choose from.
TEST_F(DialogsTest, ApplyUiActionErrors) {
    HWND dialog = CreateDialogParamA(module, MAKEINTRESOURCE(IDD_OPTIONS), NULL, TestProc, 0);
    struct Case { std::string action; std::string message; };
    const Case cases[] = {
        {"click 4242", "ui action \"click 4242\" for window \"Test Options\": the window has no control 4242; "
                       "its controls are 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009"},
        {"set 1005 x", "ui action \"set 1005 x\" for window \"Test Options\": control 1005 (Button) takes no text"},
        {"check 1006", "ui action \"check 1006\" for window \"Test Options\": control 1006 (Button) is not a check box"},
        {"uncheck 1007", "ui action \"uncheck 1007\" for window \"Test Options\": control 1007 (Static) is not a check box"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        try {
            maxhost::ApplyUiAction(dialog, maxhost::ParseUiAction(c.action));
            ADD_FAILURE() << "no error";
        } catch (const maxhost::HostError& error) {
            EXPECT_EQ(maxhost::EXIT_USAGE, error.ExitStatus());
            // One operand is a std::string, so the texts are compared and not the pointers.
            EXPECT_EQ(c.message, error.what());
        }
    }
    // Actions that fit work on the modeless window as on a modal one.
    maxhost::ApplyUiAction(dialog, maxhost::ParseUiAction("set 1008 12.5"));
    maxhost::ApplyUiAction(dialog, maxhost::ParseUiAction("check 1002"));
    EXPECT_EQ("12.5", maxhost::ControlText(dialog, IDC_CUSTEDIT));
    EXPECT_TRUE(maxhost::ControlChecked(dialog, IDC_AUTOCHECK));
    DestroyWindow(dialog);
    // The handle is dead by now, and even "close", which needs no control, is refused with an
    // error.
    EXPECT_THROW(maxhost::ApplyUiAction(dialog, maxhost::ParseUiAction("close")), maxhost::HostError);
}

TEST_F(DialogsTest, ValidateUiScript) {
    // The actions are checked against the template alone, without opening a dialog. Only the
    // existence and kind of a control count: "click 1004" passes although that box is disabled,
    // and the actions after "close" are no matter either way.
    EXPECT_NO_THROW(maxhost::ValidateUiScript(module, IDD_OPTIONS,
        Script({"set 1001 a", "set 1008 2", "check 1002", "uncheck 1003", "click 1005", "click 1004",
                "key enter", "key escape", "close"})));
    struct Case { int dialog; std::string action; std::string message; };
    const Case cases[] = {
        {IDD_OPTIONS, "click 1101", "ui action \"click 1101\" for dialog 201 \"Test Options\": the dialog has no control 1101; "
                                    "its controls are 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009"},
        {IDD_CLASSIC, "set 1001 a", "ui action \"set 1001 a\" for dialog 202 \"Classic\": the dialog has no control 1001; "
                                    "its controls are 1101, 1, 2"},
        {IDD_OPTIONS, "set 1007 Label", "ui action \"set 1007 Label\" for dialog 201 \"Test Options\": control 1007 (Static) takes no text"},
        {IDD_CLASSIC, "check 1", "ui action \"check 1\" for dialog 202 \"Classic\": control 1 (Button) is not a check box"},
        {999, "close", std::string(TEST_DIALOGS_RES) + " has no dialog 999 for the ui actions"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        try {
            // The valid "key enter" goes first, so the check has to get past it and name the
            // second action. For dialog 999 the message names the resource file instead, as no
            // action can be checked without a template.
            maxhost::ValidateUiScript(module, c.dialog, Script({"key enter", c.action}));
            ADD_FAILURE() << "no error";
        } catch (const maxhost::HostError& error) {
            EXPECT_EQ(maxhost::EXIT_USAGE, error.ExitStatus());
            EXPECT_EQ(c.message, error.what());
        }
    }
}

TEST(UiActions, Parse) {
    struct Case { std::string text; UiAction::Kind kind; int id; std::string setText; };
    // One blank separates the id from the text, and the rest is kept as it is: "two  blanks "
    // keeps its double and its trailing blank. A "set" with nothing after the id means the empty
    // text, with or without that blank.
    const Case cases[] = {
        {"set 1020 2.5", UiAction::Set, 1020, "2.5"},
        {"set 1020 two  blanks ", UiAction::Set, 1020, "two  blanks "},
        {"set 1020 ", UiAction::Set, 1020, ""},
        {"set 1020", UiAction::Set, 1020, ""},
        {"check 1028", UiAction::Check, 1028, ""},
        {"uncheck 1030", UiAction::Uncheck, 1030, ""},
        {"click 1008", UiAction::Click, 1008, ""},
        {"key enter", UiAction::KeyEnter, 0, ""},
        {"key escape", UiAction::KeyEscape, 0, ""},
        {"close", UiAction::Close, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UiAction action = maxhost::ParseUiAction(c.text);
        EXPECT_EQ(c.kind, action.kind);
        // Keys and "close" concern no control and leave the id at 0.
        EXPECT_EQ(c.id, action.id);
        EXPECT_EQ(c.setText, action.text);
    }
    // UiActionText gives back the written form of an action, which is what the error messages
    // quote.
    EXPECT_EQ("set 1020 a b", maxhost::UiActionText(maxhost::ParseUiAction("set 1020 a b")));
    EXPECT_EQ("uncheck 7", maxhost::UiActionText(maxhost::ParseUiAction("uncheck 7")));
    EXPECT_EQ("key escape", maxhost::UiActionText(maxhost::ParseUiAction("key escape")));
}

TEST(UiActions, ParseErrors) {
    // This list of forms follows when the action as a whole can't be recognised. If the form is
    // right and only the id is bad, the message names the id instead: "click 1 2" has a word too
    // many and gets the list, while "click ok" gets the shorter text.
    const std::string expected = ": expected \"set ID TEXT\", \"check ID\", \"uncheck ID\", \"click ID\", "
                                 "\"key enter\", \"key escape\" or \"close\"";
    struct Case { std::string text; std::string message; };
    const Case cases[] = {
        {"", "ui action \"\"" + expected},
        {"press 1008", "ui action \"press 1008\"" + expected},
        {"click", "ui action \"click\"" + expected},
        {"click 1 2", "ui action \"click 1 2\"" + expected},
        {"key tab", "ui action \"key tab\"" + expected},
        {"close now", "ui action \"close now\"" + expected},
        {"click ok", "ui action \"click ok\": \"ok\" is not a control id"},
        {"set 12x 3", "ui action \"set 12x 3\": \"12x\" is not a control id"},
        {"check 70000", "ui action \"check 70000\": \"70000\" is not a control id"},
    };
    // 70000 is a number but no control id: WM_COMMAND carries the id in a 16-bit word, which ends
    // at 65535. "12x" shows that the whole word has to be digits, not just its start.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            maxhost::ParseUiAction(c.text);
            ADD_FAILURE() << "no error";
        } catch (const maxhost::HostError& error) {
            EXPECT_EQ(maxhost::EXIT_USAGE, error.ExitStatus());
            EXPECT_EQ(c.message, error.what());
        }
    }
}

}  // namespace
