/*
 * Wraps one parameter block as a material attribute: the class descriptor makes the block in the
 * constructor and builds the material editor's dialog from it.
 */
#include "mat_cust_attrib.h"
#include "resource.h"

MatCustAttrib::MatCustAttrib()
{
    g_matCustAttribDesc.MakeAutoParamBlocks(this);
}

void* MatCustAttrib::GetInterface(ULONG id)
{
    // ISubMap is a second base and can sit at another address than this, so the cast must happen
    // before the pointer becomes void*.
    return id == I_SUBMAP ? static_cast<ISubMap*>(this) : NULL;
}

IParamBlock2* MatCustAttrib::GetParamBlock(int i)
{
    return i == 0 ? pblock : NULL;
}

RefTargetHandle MatCustAttrib::Clone(RemapDir& remap)
{
    return CloneInto(NewOrNull<MatCustAttrib>(), remap);
}

ParamDlg* MatCustAttrib::CreateParamDlg(HWND hwMtlEdit, IMtlParams* imp)
{
    return g_matCustAttribDesc.CreateParamDlgs(hwMtlEdit, imp, this);
}

int MatCustAttrib::MapSlotType(int)
{
    return 0;
}

MSTR MatCustAttrib::GetSubTexmapSlotName(int)
{
    return _T(" ");
}

void* MatCustAttribClassDesc::Create(BOOL loading)
{
    (void)loading;
    return NewOrNull<MatCustAttrib>();
}

const MCHAR* MatCustAttribClassDesc::ClassName()
{
    return GetString(IDS_MAT_CLASS_NAME);
}
