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

// Actions for the dialogs that open from now on, consumed in order. A modal dialog runs the
// actions until it ends; when they are used up and it is still open, Enter is pressed.
void SetUiScript(const std::vector<UiAction>& actions);
const std::vector<UiAction>& PendingUiActions();
// Throws HostError (EXIT_USAGE) when an action names a control that dialog template
// `dialogId` of module `module` does not have.
void ValidateUiScript(HINSTANCE module, int dialogId, const std::vector<UiAction>& actions);

// Applies one action to a window now (modeless windows, rollouts).
void ApplyUiAction(HWND window, const UiAction& action);

// Called when a modal dialog has handled WM_INITDIALOG, before any scripted action.
void SetDialogObserver(std::function<void(HWND dialog, int templateId)> observer);
// Called whenever a control's text changes by WM_SETTEXT or SetDlgItemText.
void SetTextListener(std::function<void(HWND window, int controlId, const std::string& text)> l);

// Inspection of live windows.
std::vector<HWND> OpenWindows();              // every window not yet destroyed
int TemplateId(HWND window);                  // the dialog template it was made from
std::string WindowCaption(HWND window);
std::string ControlText(HWND window, int controlId);
bool ControlEnabled(HWND window, int controlId);
bool ControlChecked(HWND window, int controlId);
bool ControlHasFocus(HWND window, int controlId);
std::string ControlClass(HWND window, int controlId);

// The window that GetActiveWindow returns (NULL by default).
void SetActiveWindow(HWND window);

}  // namespace maxhost
