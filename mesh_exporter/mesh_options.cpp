// The mesh exporter's option values and its options dialog (dialog 101).
#include "mesh_options.h"
#include "conversion.h"
#include "decimal_text.h"
#include "dialog_fields.h"
#include "resource.h"

// Holds the mesh export options as globals, which the mesh writer reads directly, and moves them
// to and from the dialog's controls. Opening the dialog fills the controls from the globals; the
// export button copies them back and ends the dialog with 0, while cancelling or closing ends it
// with -1.
float g_scale = 0.1f;
bool g_exportNormals = true;
bool g_preserveVertexOrder = false;
bool g_mergeVertices = true;
bool g_vertexColors = false;
bool g_showWarnings = true;

namespace {

// "Merge Vertices" only matters while the vertex order is preserved.
void EnableMergeVertices(HWND hWnd)
{
    // Disabling the box leaves its check mark alone, so StoreOptions still reads g_mergeVertices
    // from it when it is greyed out.
    EnableWindow(GetDlgItem(hWnd, IDC_MERGE_VERTICES), g_preserveVertexOrder);
}

void ShowOptions(HWND hWnd)
{
    CenterWindow(hWnd, GetParent(hWnd));
    SetDlgItemText(hWnd, IDC_SCALE, FloatToString(g_scale).c_str());
    SetCheck(hWnd, IDC_EXPORT_NORMALS, g_exportNormals);
    SetCheck(hWnd, IDC_PRESERVE_ORDER, g_preserveVertexOrder);
    SetCheck(hWnd, IDC_MERGE_VERTICES, g_mergeVertices);
    SetCheck(hWnd, IDC_SHOW_WARNINGS, g_showWarnings);
    SetCheck(hWnd, IDC_VERTEX_COLORS, g_vertexColors);
    EnableMergeVertices(hWnd);
    SetFocus(GetDlgItem(hWnd, IDC_EXPORT_NOW));
}

void StoreOptions(HWND hWnd)
{
    g_exportNormals = GetCheck(hWnd, IDC_EXPORT_NORMALS);
    g_preserveVertexOrder = GetCheck(hWnd, IDC_PRESERVE_ORDER);
    g_mergeVertices = GetCheck(hWnd, IDC_MERGE_VERTICES);
    g_showWarnings = GetCheck(hWnd, IDC_SHOW_WARNINGS);
    g_vertexColors = GetCheck(hWnd, IDC_VERTEX_COLORS);

    // The mesh writer multiplies positions by this, not normals: at 0.1 a coordinate of 25 is
    // written as 2.5.
    g_scale = float(ReadDecimalNumber(GetFieldText(hWnd, IDC_SCALE).c_str()));
}

void OnCommand(HWND hWnd, int id)
{
    switch (id) {
    case IDC_EXPORT_NOW:
        StoreOptions(hWnd);
        EndDialog(hWnd, 0);
        break;
    case IDC_PRESERVE_ORDER:
        // Stored at once: the choice survives a cancelled dialog.
        g_preserveVertexOrder = GetCheck(hWnd, IDC_PRESERVE_ORDER);
        // Tests the global, not the check box, so it must follow the assignment above.
        EnableMergeVertices(hWnd);
        break;
    case IDC_CANCEL_EXPORT:
        EndDialog(hWnd, -1);
        break;
    }
}

}  // namespace

INT_PTR CALLBACK MeshOptionsDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        ShowOptions(hWnd);
        return TRUE;
    case WM_COMMAND:
        // Button clicks carry notification code 0 (BN_CLICKED); notices with other codes, such as
        // an edit field's EN_CHANGE, are dropped here.
        if (HIWORD(wParam) == 0)
            OnCommand(hWnd, LOWORD(wParam));
        return TRUE;
    case WM_CLOSE:
        EndDialog(hWnd, -1);
        return TRUE;
    }
    return FALSE;
}
