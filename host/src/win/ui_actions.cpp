/*
 * Parses scripted user actions, checks them against a dialog template and plays them on live
 * windows by changing control state and sending the messages a person's input would cause.
 * SetUiScript replaces a process-wide queue, which TakePendingAction empties from the front.
 * ValidateUiScript and PerformAction both judge a control through ActionMisfit, so template and
 * live window follow the same rules. A malformed action or a misfit reaches the caller of the
 * public functions as a HostError with EXIT_USAGE.
 */
#include "ui_actions.h"

#include <maxhost/errors.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace maxhost::win {

namespace {

// The queue is built on the first call, so it is ready even for code that runs during static
// initialisation.
std::vector<UiAction>& Script() {
    static std::vector<UiAction> script;
    return script;
}

// A null control becomes a zero LPARAM. The enter and escape keys rely on this when the dialog has
// no matching button.
LPARAM ControlParam(Window* control) {
    return reinterpret_cast<LPARAM>(Handle(control));
}

void SendCommand(Window* dialog, int id, WORD notification, Window* control) {
    SendToDialog(dialog, WM_COMMAND, MAKEWPARAM(id, notification), ControlParam(control));
}

void Click(Window* dialog, Window* control) {
    if (!control->enabled)
        return;  // a person cannot click a disabled control
    // The mark flips before the message goes out, so a BN_CLICKED handler finds the new state. For
    // other button types the procedure itself has to change the mark.
    if (IsAutomaticCheckBox(control->className, control->style))
        control->checked = !control->checked;
    SendCommand(dialog, control->id, BN_CLICKED, control);
}

// Enter presses the default push button (IDOK when there is none), unless it is disabled.
void PressEnter(Window* dialog) {
    Window* button = DefaultButton(dialog);
    int id = button ? button->id : IDOK;
    // Without a default button the command is IDOK in any case. This lookup only supplies the
    // handle to send and the enabled state to respect, so a dialog with no IDOK control still
    // receives IDOK.
    if (!button)
        button = FindControl(dialog, IDOK);
    if (button && !button->enabled)
        return;
    SendCommand(dialog, id, BN_CLICKED, button);
}

// Expects a control that PerformAction has found and judged fitting. A disabled control swallows
// the action silently; PerformAction still reports success.
void DoControlAction(Window* dialog, Window* control, const UiAction& action) {
    if (!control->enabled)
        return;
    switch (action.kind) {
    case UiAction::Set:
        // The text is stored before EN_CHANGE is sent, so a handler that reads the control sees
        // the new text.
        SetControlText(control, action.text.c_str());
        SendCommand(dialog, control->id, EN_CHANGE, control);
        break;
    case UiAction::Check:
    case UiAction::Uncheck:
        // Check and Uncheck name a wanted state: a box already in it gets no click and its dialog
        // no message. Where the box is not automatic, the click alone does not change the mark.
        if (control->checked != (action.kind == UiAction::Check))
            Click(dialog, control);
        break;
    default:
        Click(dialog, control);
        break;
    }
}

bool NamesControl(const UiAction& action) {
    return action.kind == UiAction::Set || action.kind == UiAction::Check ||
           action.kind == UiAction::Uncheck || action.kind == UiAction::Click;
}

// With ids 1 and 2 and a request for 7 the text reads "the dialog has no control 7; its controls
// are 1, 2". It is never empty, which callers use as the sign of a misfit.
std::string NoControl(const std::string& holder, int id, const std::vector<int>& ids) {
    std::string text = "the " + holder + " has no control " + std::to_string(id);
    return text + (ids.empty() ? "; it has none" : "; its controls are " + ControlIdList(ids));
}

int ParseControlId(const std::string& token, const std::string& action) {
    // strtol reports overflow through errno but does not reset it on success, so an earlier error
    // would otherwise reject a good id.
    errno = 0;
    char* end = nullptr;
    long id = std::strtol(token.c_str(), &end, 10);
    // "12x" fails because parsing stops at the x, and an empty token because it has no digits at
    // all. The range admits -1 and every 16-bit id.
    if (token.empty() || *end != '\0' || errno != 0 || id < -1 || id > 0xFFFF)
        throw HostError(EXIT_USAGE, "ui action \"" + action + "\": \"" + token + "\" is not a control id");
    return static_cast<int>(id);
}

}  // namespace

// Click fits a control of any class, so only Set, Check and Uncheck can be refused here.
std::string ActionMisfit(const UiAction& action, const std::string& className, DWORD style) {
    if (action.kind == UiAction::Set && !TakesText(className))
        return "control " + std::to_string(action.id) + " (" + className + ") takes no text";
    if ((action.kind == UiAction::Check || action.kind == UiAction::Uncheck) && !IsCheckBox(className, style))
        return "control " + std::to_string(action.id) + " (" + className + ") is not a check box";
    return std::string();
}

// Keys and Close address the whole dialog: they return true whether or not the procedure reacts,
// and leave *misfit untouched.
bool PerformAction(Window* dialog, const UiAction& action, std::string* misfit) {
    switch (action.kind) {
    case UiAction::KeyEnter:
        PressEnter(dialog);
        return true;
    case UiAction::KeyEscape:
        // IDCANCEL is sent even when no control has that id; lParam is then zero.
        SendCommand(dialog, IDCANCEL, BN_CLICKED, FindControl(dialog, IDCANCEL));
        return true;
    case UiAction::Close:
        SendToDialog(dialog, WM_CLOSE, 0, 0);
        return true;
    default:
        break;
    }
    Window* control = FindControl(dialog, action.id);
    *misfit = control ? ActionMisfit(action, control->className, control->style)
                      : NoControl("window", action.id, ControlIds(Handle(dialog)));
    // A missing control always yields a text here, so DoControlAction never receives a null
    // pointer.
    if (!misfit->empty())
        return false;
    DoControlAction(dialog, control, action);
    return true;
}

std::optional<UiAction> TakePendingAction() {
    if (Script().empty())
        return std::nullopt;
    // Copied rather than referenced, because the erase below destroys the front element.
    UiAction action = Script().front();
    Script().erase(Script().begin());
    return action;
}

}  // namespace maxhost::win

namespace maxhost {

UiAction ParseUiAction(const std::string& action) {
    std::istringstream words(action);
    std::string verb, argument, rest;
    // "set 5 a b" splits into "set", "5" and the rest " a b", which still has its leading blank.
    // Since rest must be empty for the other verbs with an argument, "check 5 " with a trailing
    // blank is refused.
    words >> verb >> argument;
    std::getline(words, rest);
    UiAction parsed{};
    if (verb == "key" && rest.empty() && (argument == "enter" || argument == "escape")) {
        parsed.kind = argument == "enter" ? UiAction::KeyEnter : UiAction::KeyEscape;
    } else if (verb == "close" && argument.empty()) {
        parsed.kind = UiAction::Close;
    } else if (verb == "set" && !argument.empty()) {
        parsed.kind = UiAction::Set;
        parsed.id = win::ParseControlId(argument, action);
        // The text is everything after the blank that follows the id, blanks included.
        parsed.text = rest.empty() ? rest : rest.substr(1);
    } else if ((verb == "check" || verb == "uncheck" || verb == "click") && !argument.empty() && rest.empty()) {
        parsed.kind = verb == "check" ? UiAction::Check : verb == "uncheck" ? UiAction::Uncheck : UiAction::Click;
        parsed.id = win::ParseControlId(argument, action);
    } else {
        throw HostError(EXIT_USAGE, "ui action \"" + action + "\": expected \"set ID TEXT\", \"check ID\", "
                        "\"uncheck ID\", \"click ID\", \"key enter\", \"key escape\" or \"close\"");
    }
    return parsed;
}

// Writes an action in the syntax ParseUiAction reads, so error messages quote it as a script would
// contain it.
std::string UiActionText(const UiAction& action) {
    std::string id = std::to_string(action.id);
    switch (action.kind) {
    case UiAction::Set: return "set " + id + " " + action.text;
    case UiAction::Check: return "check " + id;
    case UiAction::Uncheck: return "uncheck " + id;
    case UiAction::Click: return "click " + id;
    case UiAction::KeyEnter: return "key enter";
    case UiAction::KeyEscape: return "key escape";
    case UiAction::Close: return "close";
    }
    return std::string();
}

std::string ControlIdList(const std::vector<int>& ids) {
    std::string list;
    for (int id : ids)
        list += (list.empty() ? "" : ", ") + std::to_string(id);
    return list;
}

void SetUiScript(const std::vector<UiAction>& actions) {
    win::Script() = actions;
}

const std::vector<UiAction>& PendingUiActions() {
    return win::Script();
}

// Stops at the first action that does not fit. Keys and Close name no control and are passed over,
// but the dialog must exist even for a script made up of them alone.
void ValidateUiScript(HINSTANCE module, int dialogId, const std::vector<UiAction>& actions) {
    std::string dialog = "dialog " + std::to_string(dialogId);
    std::optional<DialogTemplate> found;
    try {
        found = FindDialogTemplate(module, dialogId);
    } catch (const std::exception& error) {
        // A template that cannot be read counts as the plugin's failure, hence EXIT_PLUGIN; a
        // missing dialog or unfit action counts as wrong usage.
        throw HostError(EXIT_PLUGIN, ModuleFile(module) + ": " + dialog + ": " + error.what());
    }
    if (!found)
        throw HostError(EXIT_USAGE, ModuleFile(module) + " has no " + dialog + " for the ui actions");
    dialog += " \"" + found->caption + "\"";
    std::vector<int> ids;
    // Id -1 can be shared by many controls, so it is left out of the list shown in messages. An
    // action on -1 is still matched against the controls below.
    for (const DialogControl& control : found->controls)
        if (control.id != -1)
            ids.push_back(control.id);
    for (const UiAction& action : actions) {
        if (!win::NamesControl(action))
            continue;
        // Starts as the message for an unknown id and is replaced once an id matches. Of several
        // controls with one id only the first is judged, in line with FindControl.
        std::string misfit = win::NoControl("dialog", action.id, ids);
        for (const DialogControl& control : found->controls) {
            if (control.id == action.id) {
                misfit = win::ActionMisfit(action, control.className, control.style);
                break;
            }
        }
        if (!misfit.empty())
            throw HostError(EXIT_USAGE, "ui action \"" + UiActionText(action) + "\" for " + dialog + ": " + misfit);
    }
}

void ApplyUiAction(HWND window, const UiAction& action) {
    // The handle of a control is refused like a closed window, since LiveDialog accepts dialogs
    // and host windows only.
    win::Window* dialog = win::LiveDialog(window);
    if (!dialog)
        throw HostError(EXIT_USAGE, "ui action \"" + UiActionText(action) + "\": the window is not open");
    std::string misfit;
    // A misfit is found before any message is sent, so the dialog has not changed when its caption
    // is quoted.
    if (!win::PerformAction(dialog, action, &misfit))
        throw HostError(EXIT_USAGE, "ui action \"" + UiActionText(action) + "\" for window \"" +
                        dialog->text + "\": " + misfit);
}

}  // namespace maxhost
