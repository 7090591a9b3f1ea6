// What the library's two custom attributes share: their one reference is their parameter
// block, and a clone gets a clone of that block.
#pragma once
#include "custattrib.h"
#include "iparamb2.h"

class BlockCustAttrib : public CustAttrib {
public:
    IParamBlock2* pblock = NULL;

    SClass_ID SuperClassID() override { return CUST_ATTRIB_CLASS_ID; }
    void DeleteThis() override { delete this; }
    int NumParamBlocks() override { return 1; }
    IParamBlock2* GetParamBlockByID(BlockID id) override;
    int NumRefs() override { return 1; }
    RefTargetHandle GetReference(int i) override;
    void SetReference(int i, RefTargetHandle rtarg) override;
    RefResult NotifyRefChanged(Interval changeInt, RefTargetHandle hTarget, PartID& partID,
                               RefMessage message) override;

protected:
    // Completes the clone pnew, a new attribute of this one's class: the clone of the block
    // takes the place of its fresh one. NULL when pnew could not be made.
    RefTargetHandle CloneInto(BlockCustAttrib* pnew, RemapDir& remap);
};
