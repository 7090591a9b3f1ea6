// The skeleton exporter's option values and its options dialog (dialog 101).
#include "skeleton_options.h"
#include "conversion.h"
#include "decimal_text.h"
#include "dialog_fields.h"
#include "resource.h"

// Constructed in this order when the library loads, before the class descriptor.
std::string g_frameRangeText = "";
std::string g_prefixText = "m_";
std::string g_tagText = "t_";
std::string g_animationName = "";
std::vector<std::string> g_prefixes;
std::vector<std::string> g_tags;
std::vector<Range> g_frameRanges;

int g_totalFrames = 0;
bool g_onlyPrefixed = true;
bool g_onlyTags = false;
bool g_helpersAsTags = true;
bool g_ignoreBip = true;
bool g_showWarnings = true;
float g_scale = 0.1f;
int g_samplePercent = 75;

namespace {

// Adds to the list without emptying it: the caller needs a list that ShowOptions has cleared.
void AppendTokens(const std::string& text, std::vector<std::string>& list)
{
    for (const std::string& token : CommaTokens(text))
        list.push_back(token);
}

void ShowOptions(HWND hWnd)
{
    CenterWindow(hWnd, GetParent(hWnd));
    SetDlgItemText(hWnd, IDC_FRAME_RANGES, g_frameRangeText.c_str());
    SetDlgItemText(hWnd, IDC_PREFIXES, g_prefixText.c_str());
    SetDlgItemText(hWnd, IDC_ANIMATION_NAME, g_animationName.c_str());
    SetDlgItemText(hWnd, IDC_TAGS, g_tagText.c_str());
    // The lists start empty at each opening because StoreOptions appends to them; entries left
    // from an export that did not complete would otherwise stand in them twice. The texts above
    // stay, so the fields show the last stored input.
    g_prefixes.clear();
    g_tags.clear();
    g_frameRanges.clear();
    SetDlgItemText(hWnd, IDC_SCALE, FloatToString(g_scale).c_str());
    SetCheck(hWnd, IDC_IGNORE_BIP, g_ignoreBip);
    SetCheck(hWnd, IDC_HELPERS_AS_TAGS, g_helpersAsTags);
    SetCheck(hWnd, IDC_ONLY_TAGS, g_onlyTags);
    SetCheck(hWnd, IDC_ONLY_PREFIXED, g_onlyPrefixed);
    SetCheck(hWnd, IDC_SHOW_WARNINGS, g_showWarnings);
    SetFocus(GetDlgItem(hWnd, IDC_EXPORT_NOW));
}

// Runs on "Export Now" only, so a cancelled dialog leaves the option values and texts as they
// were.
void StoreOptions(HWND hWnd)
{
    g_ignoreBip = GetCheck(hWnd, IDC_IGNORE_BIP);
    g_helpersAsTags = GetCheck(hWnd, IDC_HELPERS_AS_TAGS);
    g_onlyPrefixed = GetCheck(hWnd, IDC_ONLY_PREFIXED);
    g_onlyTags = GetCheck(hWnd, IDC_ONLY_TAGS);
    g_showWarnings = GetCheck(hWnd, IDC_SHOW_WARNINGS);
    g_samplePercent = 0;
    g_scale = float(ReadDecimalNumber(GetFieldText(hWnd, IDC_SCALE).c_str()));

    g_totalFrames = 0;
    g_frameRangeText = GetFieldText(hWnd, IDC_FRAME_RANGES);
    AppendFrameRanges(g_frameRangeText, g_frameRanges, g_totalFrames);

    // A list's text is kept only while its box is checked.
    if (g_onlyPrefixed) {
        g_prefixText = GetFieldText(hWnd, IDC_PREFIXES);
        AppendTokens(g_prefixText, g_prefixes);
    }
    g_animationName = GetFieldText(hWnd, IDC_ANIMATION_NAME);
    // While the box is unchecked g_tags stays empty and an edit of the field is dropped: "t_"
    // changed to "x_" shows as "t_" again at the next opening.
    if (g_onlyTags) {
        g_tagText = GetFieldText(hWnd, IDC_TAGS);
        AppendTokens(g_tagText, g_tags);
    }
}

// Escape sends IDCANCEL, which is no control here: the dialog stays open.
void OnCommand(HWND hWnd, int id)
{
    switch (id) {
    case IDC_EXPORT_NOW:
        // The fields are read before the dialog ends, while its controls still exist. The modal
        // call returns EndDialog's value: 0 to export, -1 when the user cancelled or closed the
        // window.
        StoreOptions(hWnd);
        EndDialog(hWnd, 0);
        break;
    case IDC_CANCEL_EXPORT:
        EndDialog(hWnd, -1);
        break;
    }
}

}  // namespace

INT_PTR CALLBACK SkeletonOptionsDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        ShowOptions(hWnd);
        return TRUE;
    case WM_COMMAND:
        // The high word is the notification code, and 0 is a button click (BN_CLICKED). Others,
        // such as the EN_CHANGE an edit field sends while ShowOptions fills it, are taken as
        // handled without any action.
        if (HIWORD(wParam) == 0)
            OnCommand(hWnd, LOWORD(wParam));
        return TRUE;
    case WM_CLOSE:
        EndDialog(hWnd, -1);
        return TRUE;
    }
    return FALSE;
}
