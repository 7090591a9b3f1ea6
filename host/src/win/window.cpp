/*
 * Keeps the process's windows and decides which handles still count. One shared state object owns
 * every Window until the process ends, while a set of live pointers lets a handle be tested
 * without following it. Windows and controls are created through NewWindow. Destroy tells the
 * dialog procedure first, then marks the window, its controls and the dialogs it parents as dead.
 * Text changes are reported to one optional listener.
 */
#include "window.h"

#include <maxhost/ui_script.h>

#include <memory>
#include <unordered_set>

namespace maxhost::win {

namespace {

struct Windows {
    // Each Window has its own allocation, so its address, which is also its handle, stays the same
    // when this vector grows.
    std::vector<std::unique_ptr<Window>> all;
    std::unordered_set<Window*> live;
    Window* focus = nullptr;
    Window* active = nullptr;
    std::function<void(HWND, int, const std::string&)> textListener;
};

Windows& State() {
    static Windows state;
    return state;
}

Window* NewWindow() {
    State().all.push_back(std::make_unique<Window>());
    Window* window = State().all.back().get();
    State().live.insert(window);
    return window;
}

Window* NewControl(Window* dialog, const DialogControl& item) {
    Window* control = NewWindow();
    control->parent = dialog;
    control->isControl = true;
    control->id = item.id;
    control->className = item.className;
    control->text = item.text;
    control->style = item.style;
    control->exStyle = item.exStyle;
    control->enabled = !(item.style & WS_DISABLED);
    control->visible = (item.style & WS_VISIBLE) != 0;
    dialog->controls.push_back(control);
    return control;
}

// Flag, live set, focus and active window change together here, so none of them goes on naming a
// dead window. The object itself stays allocated, and pointers in a parent's control list remain
// readable.
void Kill(Window* window) {
    window->destroyed = true;
    State().live.erase(window);
    if (State().focus == window)
        State().focus = nullptr;
    if (State().active == window)
        State().active = nullptr;
}

// The value for other classes equals no button type. Without it the low style bits of an Edit
// could pass for a check box.
DWORD ButtonType(const std::string& className, DWORD style) {
    return className == "Button" ? (style & BS_TYPEMASK) : 0xFFFFFFFF;
}

}  // namespace

HWND Handle(Window* window) {
    return reinterpret_cast<HWND>(window);
}

// The pointer is looked up but not dereferenced, so a stale or made-up handle does no harm.
Window* LiveWindow(HWND handle) {
    Window* window = reinterpret_cast<Window*>(handle);
    return State().live.count(window) ? window : nullptr;
}

Window* LiveDialog(HWND handle) {
    Window* window = LiveWindow(handle);
    return window && !window->isControl ? window : nullptr;
}

// Destroyed controls stay in the list and are skipped. Among live controls with the same id the
// first in template order wins.
Window* FindControl(Window* dialog, int id) {
    if (!dialog)
        return nullptr;
    for (Window* control : dialog->controls)
        if (control->id == id && !control->destroyed)
            return control;
    return nullptr;
}

Window* CreateDialogWindow(const DialogTemplate& dialogTemplate, int templateId, HWND parent, DLGPROC proc) {
    // Supplies the parent and a templateId of -1; the lines below replace that id and the default
    // state with the template's.
    Window* dialog = CreatePlainWindow(dialogTemplate.caption, parent);
    dialog->className = "#32770";
    dialog->style = dialogTemplate.style;
    dialog->exStyle = dialogTemplate.exStyle;
    dialog->visible = (dialogTemplate.style & WS_VISIBLE) != 0;
    dialog->enabled = !(dialogTemplate.style & WS_DISABLED);
    dialog->templateId = templateId;
    dialog->proc = proc;
    for (const DialogControl& item : dialogTemplate.controls)
        NewControl(dialog, item);
    return dialog;
}

Window* CreatePlainWindow(const std::string& caption, HWND parent) {
    Window* window = NewWindow();
    // An unknown or destroyed parent handle gives a window without a parent, which Destroy then
    // never reaches through another window.
    window->parent = LiveWindow(parent);
    window->text = caption;
    window->templateId = -1;
    return window;
}

INT_PTR SendToDialog(Window* dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Tested on every send, because a procedure may destroy its own dialog while handling an
    // earlier message.
    if (!dialog || dialog->destroyed || !dialog->proc)
        return FALSE;
    return dialog->proc(Handle(dialog), message, wParam, lParam);
}

void Destroy(Window* window) {
    if (window->destroyed)
        return;
    // A control has no procedure or children of its own, so it dies without a message.
    if (window->isControl) {
        Kill(window);
        return;
    }
    // Sent while the window is still live, so the procedure can look up the handle and the
    // controls during WM_DESTROY.
    SendToDialog(window, WM_DESTROY, 0, 0);
    if (window->destroyed)  // the procedure destroyed it itself
        return;
    // Dead before the windows it owns are destroyed: if one of their procedures calls Destroy on
    // this window again, the call returns at once.
    Kill(window);
    for (Window* control : window->controls)
        Kill(control);
    // LiveDialogs returns a copy, so nested calls may create or destroy windows without upsetting
    // the loop. One that died in the meantime is turned away by the first test in Destroy.
    for (Window* other : LiveDialogs())
        if (other->parent == window)
            Destroy(other);
}

// Assigned in place: a progress line is set for every bone at every key.
void SetControlText(Window* control, const char* text) {
    control->text = text;
    if (State().textListener)
        State().textListener(Handle(control->parent), control->id, control->text);
}

bool TakesText(const std::string& className) {
    return className == "Edit" || className == "CustEdit" || className == "ComboBox";
}

// Radio buttons count as well, so the scripted check and uncheck actions accept them.
bool IsCheckBox(const std::string& className, DWORD style) {
    switch (ButtonType(className, style)) {
    case BS_CHECKBOX: case BS_AUTOCHECKBOX: case BS_3STATE: case BS_AUTO3STATE:
    case BS_RADIOBUTTON: case BS_AUTORADIOBUTTON:
        return true;
    default:
        return false;
    }
}

// These types change their own mark when clicked; Click in the scripted actions depends on the
// distinction.
bool IsAutomaticCheckBox(const std::string& className, DWORD style) {
    DWORD type = ButtonType(className, style);
    return type == BS_AUTOCHECKBOX || type == BS_AUTO3STATE || type == BS_AUTORADIOBUTTON;
}

Window* DefaultButton(Window* dialog) {
    for (Window* control : dialog->controls)
        if (ButtonType(control->className, control->style) == BS_DEFPUSHBUTTON && !control->destroyed)
            return control;
    return nullptr;
}

Window* FocusWindow() { return State().focus; }
void SetFocusWindow(Window* window) { State().focus = window; }
Window* ActiveWindow() { return State().active; }
void SetActive(Window* window) { State().active = window; }

std::vector<Window*> LiveDialogs() {
    std::vector<Window*> dialogs;
    for (const auto& window : State().all)
        if (!window->destroyed && !window->isControl)
            dialogs.push_back(window.get());
    return dialogs;
}

}  // namespace maxhost::win

namespace maxhost {

// Replaces any earlier listener; an empty function switches the reports off.
void SetTextListener(std::function<void(HWND window, int controlId, const std::string& text)> listener) {
    win::State().textListener = std::move(listener);
}

}  // namespace maxhost
