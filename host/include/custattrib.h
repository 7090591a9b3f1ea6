// Custom attributes: parameter blocks that artists put on materials and nodes.
#pragma once
#include "ref.h"
#include "icustattribcontainer.h"

class ParamDlg;
class IMtlParams;

class CustAttrib : public ReferenceTarget {
public:
    SClass_ID SuperClassID() override { return CUST_ATTRIB_CLASS_ID; }
    virtual const MCHAR* GetName() { return "Custom Attribute"; }
    // The material editor's rollout for this attribute; NULL when it has none.
    virtual ParamDlg* CreateParamDlg(HWND hwMtlEdit, IMtlParams* imp) { return NULL; }
    virtual bool CheckCopyAttribTo(ICustAttribContainer* to) { return true; }
};
