// Dialog creation and the modal run of DialogBoxParamA.
#include "ui_actions.h"

#include <functional>

namespace maxhost::win {

namespace {

// Being a static inside a function, the observer is constructed on first use, so it can be set
// even while other globals are still being initialised.
std::function<void(HWND, int)>& DialogObserver() {
    static std::function<void(HWND, int)> observer;
    return observer;
}

bool Finished(const Window* dialog) {
    return dialog->ended || dialog->destroyed;
}

std::optional<DialogTemplate> TemplateOf(HINSTANCE module, LPCSTR name, int* id) {
    if (!IS_INTRESOURCE(name))
        return std::nullopt;  // templates are addressed by number only
    *id = static_cast<int>(reinterpret_cast<ULONG_PTR>(name));
    try {
        return FindDialogTemplate(module, *id);
    } catch (const std::exception&) {
        // An exception from the lookup or the parsing counts as a missing template, so it does not
        // travel through the Windows-style functions, which report failure by their return value.
        return std::nullopt;
    }
}

// Takes the first enabled control with a tab stop, in the order of the control list. WM_INITDIALOG
// carries it in wParam as the control due to get the focus; 0 means there is none.
WPARAM FirstTabStop(Window* dialog) {
    for (Window* control : dialog->controls)
        if ((control->style & WS_TABSTOP) && control->enabled)
            return reinterpret_cast<WPARAM>(Handle(control));
    return 0;
}

void RunScript(Window* dialog) {
    while (!Finished(dialog)) {
        // The dialog's state is tested before an action is taken, so once it is finished the
        // remaining actions stay pending for a later dialog.
        std::optional<UiAction> action = TakePendingAction();
        if (!action)
            return;
        std::string misfit;
        PerformAction(dialog, *action, &misfit);  // an action that does not fit is skipped
    }
}

// When the script leaves the dialog open: Enter, as a person accepting it would, then
// WM_CLOSE, then give up on it.
void FinishUnscripted(Window* dialog) {
    std::string unused;
    UiAction enter;
    enter.kind = UiAction::KeyEnter;
    // Tested again before each step, since the one before may have ended or destroyed the dialog.
    if (!Finished(dialog))
        PerformAction(dialog, enter, &unused);
    if (!Finished(dialog))
        SendToDialog(dialog, WM_CLOSE, 0, 0);
}

}  // namespace

}  // namespace maxhost::win

using namespace maxhost::win;

namespace maxhost {

void SetDialogObserver(std::function<void(HWND dialog, int templateId)> observer) {
    DialogObserver() = std::move(observer);
}

}  // namespace maxhost

INT_PTR DialogBoxParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent,
                        DLGPROC lpDialogFunc, LPARAM dwInitParam) {
    int id = 0;
    std::optional<maxhost::DialogTemplate> found = TemplateOf(hInstance, lpTemplateName, &id);
    if (!found)
        return -1;
    Window* dialog = CreateDialogWindow(*found, id, hWndParent, lpDialogFunc);
    dialog->visible = true;  // a modal dialog shows itself whatever its style says
    SendToDialog(dialog, WM_INITDIALOG, FirstTabStop(dialog), dwInitParam);
    // The observer runs after WM_INITDIALOG and before any scripted action, so it sees the
    // controls as the dialog procedure filled them in.
    if (DialogObserver())
        DialogObserver()(Handle(dialog), id);
    RunScript(dialog);
    FinishUnscripted(dialog);
    // Fetched before Destroy. A dialog that was destroyed or left open without EndDialog gives -1,
    // the same value as a missing template.
    INT_PTR result = dialog->ended ? dialog->result : -1;
    Destroy(dialog);
    return result;
}

HWND CreateDialogParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent,
                        DLGPROC lpDialogFunc, LPARAM dwInitParam) {
    int id = 0;
    std::optional<maxhost::DialogTemplate> found = TemplateOf(hInstance, lpTemplateName, &id);
    if (!found)
        return NULL;
    Window* dialog = CreateDialogWindow(*found, id, hWndParent, lpDialogFunc);
    SendToDialog(dialog, WM_INITDIALOG, FirstTabStop(dialog), dwInitParam);
    // The dialog procedure may destroy its own window during WM_INITDIALOG, and the caller must
    // not get a handle to it then. No script runs here, as a modeless dialog returns to its caller
    // at once.
    return dialog->destroyed ? NULL : Handle(dialog);
}

BOOL EndDialog(HWND hDlg, INT_PTR nResult) {
    Window* dialog = LiveDialog(hDlg);
    if (!dialog)
        return FALSE;
    // Only marks the dialog: the window lives on until the dialog procedure has returned, and
    // DialogBoxParamA then notices the mark, takes the result and destroys it.
    dialog->ended = true;
    dialog->result = nResult;
    return TRUE;
}

BOOL DestroyWindow(HWND hWnd) {
    Window* window = LiveWindow(hWnd);
    if (!window)
        return FALSE;
    Destroy(window);
    return TRUE;
}
