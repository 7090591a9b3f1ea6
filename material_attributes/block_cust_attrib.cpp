/*
 * Serves one parameter block both as reference 0 and by its block id, and gives a copied attribute
 * its own block.
 */
#include "block_cust_attrib.h"

IParamBlock2* BlockCustAttrib::GetParamBlockByID(BlockID id)
{
    return pblock && pblock->ID() == id ? pblock : NULL;
}

RefTargetHandle BlockCustAttrib::GetReference(int i)
{
    return i == 0 ? pblock : NULL;
}

void BlockCustAttrib::SetReference(int i, RefTargetHandle rtarg)
{
    if (i == 0)
        pblock = static_cast<IParamBlock2*>(rtarg);
}

RefResult BlockCustAttrib::NotifyRefChanged(Interval, RefTargetHandle, PartID&, RefMessage)
{
    return REF_SUCCEED;
}

RefTargetHandle BlockCustAttrib::CloneInto(BlockCustAttrib* pnew, RemapDir& remap)
{
    if (!pnew)
        return NULL;
    // ReplaceReference, unlike a plain assignment to pblock, lets the reference system drop the
    // fresh block and register the clone.
    pnew->ReplaceReference(0, remap.CloneRef(pblock), TRUE);
    BaseClone(this, pnew, remap);
    return pnew;
}
