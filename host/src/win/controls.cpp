// The Windows functions on windows and dialog controls.
#include "window.h"

#include <algorithm>
#include <cstring>

using namespace maxhost::win;

namespace {

// The callers take a null result to mean that there is no such control.
Window* Control(HWND dialog, int id) {
    return FindControl(LiveDialog(dialog), id);
}

// Copies at most size - 1 characters and a NUL; returns the number of characters copied.
int CopyText(const std::string& text, LPSTR buffer, int size) {
    // Without room for even the NUL nothing may be written, and a size of 0 would turn size - 1
    // into a huge unsigned count. With "Hello" and size 4 the buffer gets "Hel" and a NUL, and 3
    // is returned.
    if (!buffer || size <= 0)
        return 0;
    size_t count = std::min(text.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

}  // namespace

HWND GetActiveWindow(void) {
    return Handle(ActiveWindow());
}

HWND GetParent(HWND hWnd) {
    Window* window = LiveWindow(hWnd);
    return window ? Handle(window->parent) : NULL;
}

HWND GetDlgItem(HWND hDlg, int nIDDlgItem) {
    return Handle(Control(hDlg, nIDDlgItem));
}

BOOL SetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPCSTR lpString) {
    Window* control = Control(hDlg, nIDDlgItem);
    if (!control)
        return FALSE;
    SetControlText(control, lpString ? lpString : "");
    return TRUE;
}

UINT GetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPSTR lpString, int cchMax) {
    Window* control = Control(hDlg, nIDDlgItem);
    if (!control) {
        // Leaves the caller an empty string instead of whatever the buffer held before.
        CopyText("", lpString, cchMax);
        return 0;
    }
    return static_cast<UINT>(CopyText(control->text, lpString, cchMax));
}

BOOL CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck) {
    Window* control = Control(hDlg, nIDButton);
    if (!control)
        return FALSE;
    // The control keeps only two states, so BST_INDETERMINATE is stored as unchecked.
    control->checked = uCheck == BST_CHECKED;
    return TRUE;
}

UINT IsDlgButtonChecked(HWND hDlg, int nIDButton) {
    Window* control = Control(hDlg, nIDButton);
    return control && control->checked ? BST_CHECKED : BST_UNCHECKED;
}

BOOL EnableWindow(HWND hWnd, BOOL bEnable) {
    Window* window = LiveWindow(hWnd);
    if (!window)
        return FALSE;
    // Read before the change, because the result reports the former state: nonzero if the window
    // was disabled until now.
    BOOL wasDisabled = !window->enabled;
    window->enabled = bEnable != FALSE;
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hWnd) {
    Window* window = LiveWindow(hWnd);
    return window && window->enabled;
}

HWND SetFocus(HWND hWnd) {
    Window* window = LiveWindow(hWnd);
    // A null handle is accepted and passes a null window on to SetFocusWindow. A handle that is
    // not null but has no live window leaves the focus alone.
    if (hWnd && !window)
        return NULL;
    // Must be fetched before the focus moves, or the new window would be returned as the previous
    // one.
    HWND previous = Handle(FocusWindow());
    SetFocusWindow(window);
    return previous;
}

// Acts on the control's fields directly for four messages and returns 0 for all others. The
// meaning of the parameters depends on the message: lParam is the text or the buffer, wParam the
// check state or the buffer size including the NUL.
LRESULT SendDlgItemMessageA(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam, LPARAM lParam) {
    Window* control = Control(hDlg, nIDDlgItem);
    if (!control)
        return 0;
    switch (Msg) {
    case WM_SETTEXT:
        SetControlText(control, lParam ? reinterpret_cast<LPCSTR>(lParam) : "");
        return TRUE;
    case WM_GETTEXT:
        return CopyText(control->text, reinterpret_cast<LPSTR>(lParam), static_cast<int>(wParam));
    case BM_GETCHECK:
        return control->checked ? BST_CHECKED : BST_UNCHECKED;
    case BM_SETCHECK:
        control->checked = wParam == BST_CHECKED;
        return 0;
    default:
        return 0;
    }
}
