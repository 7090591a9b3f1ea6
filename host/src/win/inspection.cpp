// The host's view of the open windows, for tests and for maxhost.
#include "window.h"

#include <maxhost/ui_script.h>

using namespace maxhost::win;

namespace maxhost {

namespace {

Window* Control(HWND window, int id) {
    return FindControl(LiveDialog(window), id);
}

}  // namespace

std::vector<HWND> OpenWindows() {
    std::vector<HWND> windows;
    for (Window* dialog : LiveDialogs())
        windows.push_back(Handle(dialog));
    return windows;
}

int TemplateId(HWND window) {
    Window* dialog = LiveDialog(window);
    return dialog ? dialog->templateId : -1;
}

std::string WindowCaption(HWND window) {
    Window* dialog = LiveWindow(window);
    return dialog ? dialog->text : std::string();
}

std::string ControlText(HWND window, int controlId) {
    Window* control = Control(window, controlId);
    return control ? control->text : std::string();
}

bool ControlEnabled(HWND window, int controlId) {
    Window* control = Control(window, controlId);
    return control && control->enabled;
}

bool ControlChecked(HWND window, int controlId) {
    Window* control = Control(window, controlId);
    return control && control->checked;
}

bool ControlHasFocus(HWND window, int controlId) {
    Window* control = Control(window, controlId);
    return control && FocusWindow() == control;
}

std::string ControlClass(HWND window, int controlId) {
    Window* control = Control(window, controlId);
    return control ? control->className : std::string();
}

std::vector<int> ControlIds(HWND window) {
    std::vector<int> ids;
    if (Window* dialog = LiveDialog(window))
        for (Window* control : dialog->controls)
            if (control->id != -1)
                ids.push_back(control->id);
    return ids;
}

bool WindowVisible(HWND window) {
    Window* found = LiveWindow(window);
    return found && found->visible;
}

bool WindowCentred(HWND window) {
    Window* found = LiveWindow(window);
    return found && found->centred;
}

HWND CreateHostWindow(const std::string& caption, HWND parent) {
    Window* window = CreatePlainWindow(caption, parent);
    window->visible = true;
    return Handle(window);
}

void SetActiveWindow(HWND window) {
    SetActive(LiveWindow(window));
}

}  // namespace maxhost
