/*
 * Keeps a script text in a parameter block and shows it in a rollout while the attribute is
 * edited. The constructor has the class descriptor make the block; BeginEditParams then adds the
 * page, served by ScriptDlgProc, and copies the stored text into its edit box. EndEditParams must
 * follow to remove the page and clear the two pointers.
 */
#include "node_cust_attrib.h"
#include "resource.h"

namespace {
// Interfaces the attribute answers with itself.
const ULONG NODE_ATTRIB_INTERFACE_A = 0x66B073EA;
const ULONG NODE_ATTRIB_INTERFACE_B = 0x02F96F73;
}  // namespace

NodeCustAttrib::NodeCustAttrib() : hPanel(NULL), ip(NULL)
{
    g_nodeAttribDesc.MakeAutoParamBlocks(this);
}

// The rollout is added here rather than through the automatic rollout of the block, and
// the host's shortcuts stay off so that typing goes into the script text.
void NodeCustAttrib::BeginEditParams(IObjParam* objParam, ULONG, Animatable*)
{
    ip = objParam;
    hPanel = objParam->AddRollupPage(g_hInstance, MAKEINTRESOURCE(IDD_SCRIPT), ScriptDlgProc,
                                     GetString(IDS_SCRIPT_TEXT), 0, 0, ROLLUP_CAT_STANDARD);
    DisableAccelerators();
    IParamBlock2* pb = GetParamBlock(0);
    // Without a block or a stored string the edit box keeps what the dialog template gave it.
    const MCHAR* text = pb ? pb->GetStr(script_text, 0, 0) : NULL;
    if (text)
        SetDlgItemText(hPanel, IDC_SCRIPT_EDIT, text);
}

void NodeCustAttrib::EndEditParams(IObjParam* objParam, ULONG, Animatable*)
{
    // Gives the host back the shortcuts that BeginEditParams and the dialog's messages switched
    // off.
    EnableAccelerators();
    ip = NULL;
    objParam->DeleteRollupPage(hPanel);
    hPanel = NULL;
}

void* NodeCustAttrib::GetInterface(ULONG id)
{
    if (id == NODE_ATTRIB_INTERFACE_A || id == NODE_ATTRIB_INTERFACE_B)
        return this;
    return CustAttrib::GetInterface(id);
}

Animatable* NodeCustAttrib::SubAnim(int)
{
    return pblock;
}

MSTR NodeCustAttrib::SubAnimName(int)
{
    return GetString(IDS_ROTATION_SPINNER);
}

IParamBlock2* NodeCustAttrib::GetParamBlock(int)
{
    return pblock;
}

RefTargetHandle NodeCustAttrib::Clone(RemapDir& remap)
{
    return CloneInto(NewOrNull<NodeCustAttrib>(), remap);
}

INT_PTR CALLBACK ScriptDlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    (void)hWnd;
    (void)wParam;
    (void)lParam;
    switch (msg) {
    // WM_DESTROY must not reach DisableAccelerators: EndEditParams has already switched the
    // shortcuts on when it deletes the page.
    case WM_INITDIALOG:
    case WM_DESTROY:
        return TRUE;
    case WM_COMMAND:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        DisableAccelerators();
        return TRUE;
    default:
        return FALSE;
    }
}

void* NodeAttribClassDesc::Create(BOOL loading)
{
    (void)loading;
    return NewOrNull<NodeCustAttrib>();
}

const MCHAR* NodeAttribClassDesc::ClassName()
{
    return GetString(IDS_SCRIPT_CLASS_NAME);
}
