// What a person does in the dialogs: scripted actions, and a view of the open windows.
#pragma once
#include "../windows.h"
#include <functional>
#include <string>
#include <vector>

namespace maxhost {

struct UiAction {
    enum Kind { Set, Check, Uncheck, Click, KeyEnter, KeyEscape, Close };
    Kind kind;
    int id = 0;         // control id of set, check, uncheck, click
    std::string text;   // text of set
};

// "set ID TEXT", "check ID", "uncheck ID", "click ID", "key enter", "key escape", "close".
// Throws HostError (EXIT_USAGE) naming the action for anything else.
UiAction ParseUiAction(const std::string& action);
// The action in the form ParseUiAction reads ("click 1008").
std::string UiActionText(const UiAction& action);

// Actions for the dialogs that open from now on, consumed in order. A modal dialog runs the
// actions until it ends; when they are used up and it is still open, Enter is pressed.
void SetUiScript(const std::vector<UiAction>& actions);
const std::vector<UiAction>& PendingUiActions();
// Throws HostError (EXIT_USAGE), naming the action and the dialog, when an action does not fit
// dialog template `dialogId` of `module` (a control it lacks, answered with the controls it
// has; a `set` on a control that takes no text, a `check`/`uncheck` on one that is no check
// box) or when there is no such template.
void ValidateUiScript(HINSTANCE module, int dialogId, const std::vector<UiAction>& actions);

// Applies one action to a window now (modeless windows, rollouts), as a person would: a
// disabled control ignores it. Throws HostError (EXIT_USAGE) when the window lacks the control
// (naming the controls it has), for a `set` on a control that takes no text and a
// `check`/`uncheck` on one that is no box.
//
// A modal dialog (DialogBoxParamA) runs the pending actions the same way, skipping those that
// do not fit it. When they are used up and it is still open, Enter is pressed; if it is still
// open after that, it gets WM_CLOSE; if even that leaves it open, it ends with -1, so that a
// dialog that ignores everything cannot hang the host.
void ApplyUiAction(HWND window, const UiAction& action);

// Called when a modal dialog has handled WM_INITDIALOG, before any scripted action.
void SetDialogObserver(std::function<void(HWND dialog, int templateId)> observer);
// Called whenever a control's text changes by WM_SETTEXT or SetDlgItemText.
void SetTextListener(std::function<void(HWND window, int controlId, const std::string& text)> l);

// Inspection of live windows.
std::vector<HWND> OpenWindows();              // every dialog or host window not yet destroyed,
                                              // in creation order (controls are not listed)
int TemplateId(HWND window);                  // the dialog template it was made from
std::string WindowCaption(HWND window);
std::string ControlText(HWND window, int controlId);
bool ControlEnabled(HWND window, int controlId);
bool ControlChecked(HWND window, int controlId);
bool ControlHasFocus(HWND window, int controlId);
std::string ControlClass(HWND window, int controlId);
std::vector<int> ControlIds(HWND window);     // its controls' ids in template order, without
                                              // those of IDC_STATIC (-1)
// Control ids as a message lists them: "1017, 1008, 1027".
std::string ControlIdList(const std::vector<int>& ids);
bool WindowVisible(HWND window);
bool WindowCentred(HWND window);              // CenterWindow was called for it

// A window of the host itself, without a template (the command panel, the material editor).
HWND CreateHostWindow(const std::string& caption, HWND parent = NULL);

// The window that GetActiveWindow returns (NULL by default).
void SetActiveWindow(HWND window);

}  // namespace maxhost
