/*
 * Runs the utility panel that adds the material attribute to the current material or removes it.
 * BeginEditParams opens the rollup, whose dialog procedure turns button commands into calls on the
 * one global Lumbric object, and EndEditParams closes it. Both operations look for the attribute
 * with FindAttrib first, so the panel adds no second one, and they record their change as an undo
 * step.
 */
#include "lumbric_utility.h"
#include "custattrib.h"
#include "icustattribcontainer.h"
#include "imtledit.h"
#include "mat_cust_attrib.h"
#include "resource.h"
#include <cstring>

// FindAttrib compares these with the descriptors' class names exactly, so a name changed on one
// side only makes the attribute impossible to find. MAT_ATTRIB_NAME indexes this array.
const MCHAR* const AttribClassNames[2] = {_T("QZ Mat"), _T("QZ Script")};

namespace {

const int MAT_ATTRIB_NAME = 0;

// The material in the active material-editor slot; NULL without editor or material.
MtlBase* GetCurrentMaterial()
{
    auto* mtlEdit = static_cast<IMtlEditInterface*>(GetCOREInterface(MTLEDIT_INTERFACE));
    return mtlEdit ? mtlEdit->GetCurMtl() : NULL;
}

void Warn(HWND owner, const MCHAR* text)
{
    MessageBox(owner, text, _T("Warning"), MB_OK);
}

}  // namespace

Lumbric::Lumbric() : hPanel(NULL), iu(NULL), ip(NULL) {}

void Lumbric::BeginEditParams(Interface* coreInterface, IUtil* utilInterface)
{
    // Stored before the page is added, because its dialog procedure can receive messages while
    // AddRollupPage is still running.
    iu = utilInterface;
    ip = coreInterface;
    hPanel = coreInterface->AddRollupPage(g_hInstance, MAKEINTRESOURCE(IDD_PANEL), LumbricDlgProc,
                                          GetString(IDS_PARAMS), 0, 0, ROLLUP_CAT_STANDARD);
}

void Lumbric::EndEditParams(Interface* coreInterface, IUtil* utilInterface)
{
    (void)utilInterface;
    // With ip cleared first, PassToRollup drops whatever arrives while the page is being deleted.
    iu = NULL;
    ip = NULL;
    coreInterface->DeleteRollupPage(hPanel);
    hPanel = NULL;
}

// Goes from each attribute through its first parameter block and that block's description to the
// class descriptor. A null on the way skips the attribute, so one without a block never matches.
// Returns the index in the container, or -1.
int Lumbric::FindAttrib(ICustAttribContainer* cc, int nameIndex)
{
    for (int i = 0; i < cc->GetNumCustAttribs(); ++i) {
        CustAttrib* ca = cc->GetCustAttrib(i);
        IParamBlock2* pb = ca ? ca->GetParamBlock(0) : NULL;
        ParamBlockDesc2* pbd = pb ? pb->GetDesc() : NULL;
        const MCHAR* className = pbd && pbd->cd ? pbd->cd->ClassName() : NULL;
        if (className && std::strcmp(className, AttribClassNames[nameIndex]) == 0)
            return i;
    }
    return -1;
}

void Lumbric::AddMatProperties()
{
    MtlBase* mtl = GetCurrentMaterial();
    if (!mtl)
        return;
    ICustAttribContainer* cc = mtl->GetCustAttribContainer();
    if (!cc) {
        // A material has no container until one is allocated, hence the second lookup.
        mtl->AllocCustAttribContainer();
        cc = mtl->GetCustAttribContainer();
    }
    if (FindAttrib(cc, MAT_ATTRIB_NAME) != -1) {
        Warn(hPanel, _T("Ogre Material Properties Already Present"));
        return;
    }
    // Begun only after the duplicate check, whose early return would otherwise leave the hold
    // open. Accept runs even when no attribute was created, because every Begin needs its end.
    theHold.Begin();
    auto* ca = static_cast<CustAttrib*>(CreateInstance(CUST_ATTRIB_CLASS_ID, MATCUSTATTRIB_CLASS_ID));
    if (ca)
        cc->AppendCustAttrib(ca);
    theHold.Accept(_T("Add Material Custom Attribute"));
}

void Lumbric::RemoveProperties()
{
    MtlBase* mtl = GetCurrentMaterial();
    if (!mtl)
        return;
    ICustAttribContainer* cc = mtl->GetCustAttribContainer();
    if (!cc)
        return;
    // The index is only good while the container is unchanged, so it is looked up afresh for each
    // removal.
    int i = FindAttrib(cc, MAT_ATTRIB_NAME);
    if (i == -1) {
        Warn(hPanel, _T("No Ogre Material Properties Present"));
        return;
    }
    theHold.Begin();
    cc->RemoveCustAttrib(i);
    theHold.Accept(_T("Remove Material Custom Attribute"));
}

namespace {

void PassToRollup(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // ip is set only between BeginEditParams and EndEditParams; outside that span the message is
    // dropped.
    if (g_lumbricUtility.ip)
        g_lumbricUtility.ip->RollupMouseMessage(hWnd, msg, wParam, lParam);
}

}  // namespace

INT_PTR CALLBACK LumbricDlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_INITDIALOG:
    case WM_DESTROY:
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_ADD_MAT_PROPERTIES:
            g_lumbricUtility.AddMatProperties();
            break;
        case IDC_REMOVE_PROPERTIES:
            g_lumbricUtility.RemoveProperties();
            break;
        }
        // Commands of other controls end up here too: the rollup gets them, and they count as
        // handled.
        PassToRollup(hWnd, msg, wParam, lParam);
        return TRUE;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        PassToRollup(hWnd, msg, wParam, lParam);
        return TRUE;
    default:
        return FALSE;
    }
}

void* LumbricClassDesc::Create(BOOL loading)
{
    (void)loading;
    // A static object, so whoever receives it must not delete it.
    return &g_lumbricUtility;
}

const MCHAR* LumbricClassDesc::ClassName()
{
    // Points into GetString's shared buffer: the next call, for example from Category, overwrites
    // the text.
    return GetString(IDS_CLASS_NAME);
}

const MCHAR* LumbricClassDesc::Category()
{
    return GetString(IDS_CATEGORY);
}
