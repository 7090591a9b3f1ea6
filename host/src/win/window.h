// The stand-in's window objects. An HWND points at a Window: a dialog (from a template, or a
// plain host window without one) or one of a dialog's controls. Destroyed windows stay
// allocated but dead until the process ends, so a stale HWND is recognised and never reused.
#pragma once
#include <maxhost/resources.h>

#include <string>
#include <vector>

namespace maxhost::win {

struct Window {
    Window* parent = nullptr;  // the dialog of a control; the parent or owner of a dialog
    bool isControl = false;
    bool destroyed = false;
    int id = 0;                // control id
    std::string className;
    std::string text;          // a dialog's caption, a control's text
    DWORD style = 0;
    DWORD exStyle = 0;
    bool enabled = true;
    bool checked = false;
    bool visible = false;
    bool centred = false;
    // Dialogs only.
    int templateId = 0;
    DLGPROC proc = nullptr;
    bool ended = false;
    INT_PTR result = 0;
    std::vector<Window*> controls;
};

HWND Handle(Window* window);
// The live window of a handle, or nullptr for NULL, unknown and destroyed handles.
Window* LiveWindow(HWND handle);
Window* LiveDialog(HWND handle);
Window* FindControl(Window* dialog, int id);

// A dialog built from a template: its controls with their classes, texts, styles and states.
// The procedure gets no message yet.
Window* CreateDialogWindow(const DialogTemplate& dialogTemplate, int templateId, HWND parent, DLGPROC proc);
Window* CreatePlainWindow(const std::string& caption, HWND parent);

// Calls the dialog's procedure (when it has one and is alive); FALSE otherwise.
INT_PTR SendToDialog(Window* dialog, UINT message, WPARAM wParam, LPARAM lParam);

// WM_DESTROY to the procedure, then the windows it parents or owns are destroyed too.
void Destroy(Window* window);

// Sets a control's text and tells the text listener.
void SetControlText(Window* control, const char* text);

// Controls a person can type into, and check boxes, by class and style.
bool TakesText(const std::string& className);
bool IsCheckBox(const std::string& className, DWORD style);
bool IsAutomaticCheckBox(const std::string& className, DWORD style);
Window* DefaultButton(Window* dialog);

Window* FocusWindow();
void SetFocusWindow(Window* window);
Window* ActiveWindow();
void SetActive(Window* window);

// Every dialog and host window not yet destroyed, in creation order.
std::vector<Window*> LiveDialogs();

}  // namespace maxhost::win
