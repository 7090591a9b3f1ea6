// Modifiers and the derived objects that hold a node's modifier stack.
#pragma once
#include "object.h"

class Modifier : public BaseObject {
public:
    SClass_ID SuperClassID() override { return OSM_CLASS_ID; }
};

// A derived object: the modifiers applied to the object below it, the topmost first.
class IDerivedObject : public Object {
public:
    SClass_ID SuperClassID() override { return GEN_DERIVOB_CLASS_ID; }
    Class_ID ClassID() override { return Class_ID(DERIVOB_CLASS_ID, 0); }
    virtual int NumModifiers() = 0;
    virtual Modifier* GetModifier(int index) = 0;  // NULL outside 0 .. NumModifiers() - 1
    virtual Object* GetObjRef() = 0;               // the object the modifiers apply to
};
