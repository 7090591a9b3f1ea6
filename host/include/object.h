// Scene objects and their evaluation.
#pragma once
#include "ref.h"
#include "mesh.h"
#include "matrix3.h"
#include "box3.h"

class Object;
class INode;
class ViewExp;

class ObjectState : public MaxHeapOperators {
public:
    ObjectState() : obj(NULL) {}
    explicit ObjectState(Object* o) : obj(o) {}
    Object* obj;
};

class BaseObject : public ReferenceTarget {
public:
    virtual const MCHAR* GetObjectName() { return ""; }
};

class Object : public BaseObject {
public:
    // Whether ConvertToType can give an object of class obtype.
    virtual int CanConvertToType(Class_ID obtype);
    // The converted object: this object itself, or a new one that the caller deletes.
    virtual Object* ConvertToType(TimeValue t, Class_ID obtype);
    virtual ObjectState Eval(TimeValue t);
    virtual BOOL IsShapeObject() { return FALSE; }
    // The object's box in world space at t, placed by the node's object transform. The
    // stand-in measures the triangle mesh that the object converts to; an object that
    // converts to none gives the empty box.
    virtual void GetWorldBoundBox(TimeValue t, INode* inode, ViewExp* vpt, Box3& box);
};

class GeomObject : public Object {
public:
    SClass_ID SuperClassID() override { return GEOMOBJECT_CLASS_ID; }
};

class TriObject : public GeomObject {
public:
    TriObject();
    ~TriObject() override;
    Class_ID ClassID() override { return Class_ID(TRIOBJ_CLASS_ID, 0); }
    int CanConvertToType(Class_ID obtype) override;
    Object* ConvertToType(TimeValue t, Class_ID obtype) override;
    Mesh& GetMesh() { return mesh; }
    Mesh mesh;
};
TriObject* CreateNewTriObject();

class HelperObject : public Object {
public:
    SClass_ID SuperClassID() override { return HELPER_CLASS_ID; }
};

class LightObject : public Object {
public:
    SClass_ID SuperClassID() override { return LIGHT_CLASS_ID; }
};

class ShapeObject : public GeomObject {
public:
    SClass_ID SuperClassID() override { return SHAPE_CLASS_ID; }
    BOOL IsShapeObject() override { return TRUE; }
};
