// Scene objects: the Object defaults, triangle objects and the stand-in's object kinds.
#include "scene_objects.h"

const Class_ID triObjectClassID(TRIOBJ_CLASS_ID, 0);

// By default an object converts to nothing, so GetWorldBoundBox leaves its box empty. A kind with
// a mesh overrides both conversion methods, and they must agree on the types they accept.
int Object::CanConvertToType(Class_ID)
{
    return 0;
}

Object* Object::ConvertToType(TimeValue, Class_ID)
{
    return NULL;
}

ObjectState Object::Eval(TimeValue)
{
    return ObjectState(this);
}

void Object::GetWorldBoundBox(TimeValue t, INode* inode, ViewExp*, Box3& box)
{
    // The box is emptied first, so each early return leaves an empty box rather than the caller's
    // old one.
    box.Init();
    if (!inode || !CanConvertToType(triObjectClassID))
        return;
    Object* converted = ConvertToType(t, triObjectClassID);
    auto* tri = static_cast<TriObject*>(converted);
    if (!tri)
        return;
    Matrix3 tm = inode->GetObjectTM(t);
    Mesh& mesh = tri->GetMesh();
    // Vertices are moved to world space one by one, which gives a tighter box than turning the
    // corners of an object-space box.
    for (int v = 0; v < mesh.getNumVerts(); v++)
        box += mesh.getVert(v) * tm;
    // A conversion may return the object itself or a new one. Only a new one belongs to this
    // function; deleting the other would destroy the object being measured.
    if (converted != this)
        converted->DeleteThis();
}

TriObject::TriObject() {}

TriObject::~TriObject() {}

int TriObject::CanConvertToType(Class_ID obtype)
{
    return obtype == triObjectClassID;
}

Object* TriObject::ConvertToType(TimeValue, Class_ID obtype)
{
    // No new object is made, so the caller must compare pointers before deleting the result.
    return obtype == triObjectClassID ? this : NULL;
}

TriObject* CreateNewTriObject()
{
    return new TriObject;
}

namespace maxhost {

namespace {

TriObject* NewTriObjectOf(const Mesh& mesh)
{
    TriObject* tri = CreateNewTriObject();
    tri->GetMesh() = mesh;
    return tri;
}

}  // namespace

int PolyMeshObject::CanConvertToType(Class_ID obtype)
{
    return obtype == triObjectClassID;
}

Object* PolyMeshObject::ConvertToType(TimeValue, Class_ID obtype)
{
    // Each call makes a new triangle object, which the caller has to delete.
    return obtype == triObjectClassID ? NewTriObjectOf(mesh) : NULL;
}

int SceneShapeObject::CanConvertToType(Class_ID obtype)
{
    // A shape is always a spline shape, and a mesh only when convertsToMesh is set.
    return obtype == Class_ID(SPLINESHAPE_CLASS_ID, 0) ||
           (convertsToMesh && obtype == triObjectClassID);
}

Object* SceneShapeObject::ConvertToType(TimeValue, Class_ID obtype)
{
    if (obtype == Class_ID(SPLINESHAPE_CLASS_ID, 0))
        return this;
    return convertsToMesh && obtype == triObjectClassID ? NewTriObjectOf(mesh) : NULL;
}

Object* NewMeshObject(const Mesh& mesh, bool convertsToNewObject)
{
    // The two kinds differ in who owns a conversion: PolyMeshObject gives a new triangle object
    // each time, while a TriObject gives itself.
    if (convertsToNewObject) {
        PolyMeshObject* poly = new PolyMeshObject;
        poly->mesh = mesh;
        return poly;
    }
    return NewTriObjectOf(mesh);
}

Object* NewLightObject(ULONG lightClassA)
{
    return new SceneLightObject(Class_ID(lightClassA, 0));
}

Object* NewHelperObject(Class_ID cls)
{
    return new SceneHelperObject(cls);
}

Object* NewShapeObject(bool convertsToMesh, const Mesh& mesh)
{
    SceneShapeObject* shape = new SceneShapeObject;
    shape->convertsToMesh = convertsToMesh;
    shape->mesh = mesh;
    return shape;
}

Object* NewOtherObject()
{
    return new OtherObject;
}

}  // namespace maxhost
