// Scene nodes.
#pragma once
#include "object.h"

class Mtl;
class Control;

class INode : public ReferenceTarget {
public:
    SClass_ID SuperClassID() override { return 0x00000001; }  // BASENODE_CLASS_ID
    virtual const MCHAR* GetName() = 0;
    virtual int Selected() = 0;
    virtual int IsHidden(DWORD hflags = 0, BOOL forRenderer = FALSE) = 0;
    virtual const ObjectState& EvalWorldState(TimeValue time, BOOL evalHidden = TRUE) = 0;
    // The transform of the node's pivot, without the object's own offset from it; vertices placed
    // with this alone land wrong wherever such an offset exists, so they need GetObjectTM or
    // GetObjTMAfterWSM.
    virtual Matrix3 GetNodeTM(TimeValue t, Interval* valid = NULL) = 0;
    virtual Matrix3 GetObjTMAfterWSM(TimeValue t, Interval* valid = NULL) = 0;
    virtual Matrix3 GetObjectTM(TimeValue t, Interval* valid = NULL) = 0;
    virtual INode* GetParentNode() = 0;
    virtual int IsRootNode() = 0;
    virtual int NumberOfChildren() = 0;
    virtual INode* GetChildNode(int i) = 0;
    virtual Mtl* GetMtl() = 0;
    virtual Control* GetTMController() = 0;
    // The unevaluated reference, which may be a derived object that carries modifiers;
    // EvalWorldState gives the result after them.
    virtual Object* GetObjectRef() = 0;
};
