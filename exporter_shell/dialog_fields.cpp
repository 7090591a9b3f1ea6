// Check boxes and text fields of the options dialogs.
#include "dialog_fields.h"

namespace {
const int FIELD_TEXT_SIZE = 127;
}

void SetCheck(HWND hWnd, int id, bool value)
{
    CheckDlgButton(hWnd, id, value ? BST_CHECKED : BST_UNCHECKED);
}

bool GetCheck(HWND hWnd, int id)
{
    return IsDlgButtonChecked(hWnd, id) == BST_CHECKED;
}

std::string GetFieldText(HWND hWnd, int id)
{
    char text[FIELD_TEXT_SIZE] = "";
    GetDlgItemText(hWnd, id, text, FIELD_TEXT_SIZE);
    return text;
}
