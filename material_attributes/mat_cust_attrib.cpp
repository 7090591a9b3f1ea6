#include "mat_cust_attrib.h"
#include "resource.h"

MatCustAttrib::MatCustAttrib() : pblock(NULL)
{
    g_matCustAttribDesc.MakeAutoParamBlocks(this);
}

void* MatCustAttrib::GetInterface(ULONG id)
{
    return id == I_SUBMAP ? static_cast<ISubMap*>(this) : NULL;
}

IParamBlock2* MatCustAttrib::GetParamBlock(int i)
{
    return i == 0 ? pblock : NULL;
}

IParamBlock2* MatCustAttrib::GetParamBlockByID(BlockID id)
{
    return pblock && pblock->ID() == id ? pblock : NULL;
}

RefTargetHandle MatCustAttrib::GetReference(int i)
{
    return i == 0 ? pblock : NULL;
}

void MatCustAttrib::SetReference(int i, RefTargetHandle rtarg)
{
    if (i == 0)
        pblock = static_cast<IParamBlock2*>(rtarg);
}

RefResult MatCustAttrib::NotifyRefChanged(Interval, RefTargetHandle, PartID&, RefMessage)
{
    return REF_SUCCEED;
}

RefTargetHandle MatCustAttrib::Clone(RemapDir& remap)
{
    MatCustAttrib* pnew = NewOrNull<MatCustAttrib>();
    if (!pnew)
        return NULL;
    pnew->ReplaceReference(0, remap.CloneRef(pblock), TRUE);
    BaseClone(this, pnew, remap);
    return pnew;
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
