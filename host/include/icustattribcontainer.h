// The custom attributes of an animatable, in order.
#pragma once
#include "ref.h"

class CustAttrib;

class ICustAttribContainer : public ReferenceTarget {
public:
    virtual int GetNumCustAttribs() = 0;
    virtual CustAttrib* GetCustAttrib(int i) = 0;
    // Both are undoable while theHold is holding.
    virtual void AppendCustAttrib(CustAttrib* attribute) = 0;
    virtual void RemoveCustAttrib(int i) = 0;
    virtual void InsertCustAttrib(int i, CustAttrib* attribute) = 0;
    virtual Animatable* GetOwner() = 0;
};
