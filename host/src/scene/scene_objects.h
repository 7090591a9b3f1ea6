// The object kinds of the stand-in's scenes, beside TriObject.
#pragma once
#include "maxhost/scene.h"

namespace maxhost {

// Class ids of the stand-in's own object kinds.
const Class_ID kPolyMeshClassID(0x5CE40001, 0);
const Class_ID kOtherObjectClassID(0x5CE40002, 0);

// A mesh that converts to a new triangle object on every ConvertToType, as a polygon
// object does.
class PolyMeshObject : public GeomObject {
public:
    Class_ID ClassID() override { return kPolyMeshClassID; }
    int CanConvertToType(Class_ID obtype) override;
    Object* ConvertToType(TimeValue t, Class_ID obtype) override;
    Mesh mesh;
};

class SceneLightObject : public LightObject {
public:
    explicit SceneLightObject(Class_ID cls) : classId(cls) {}
    Class_ID ClassID() override { return classId; }
    Class_ID classId;
};

class SceneHelperObject : public HelperObject {
public:
    explicit SceneHelperObject(Class_ID cls) : classId(cls) {}
    Class_ID ClassID() override { return classId; }
    Class_ID classId;
};

// A spline shape; optionally also convertible to a (new) triangle object of its mesh.
class SceneShapeObject : public ShapeObject {
public:
    Class_ID ClassID() override { return Class_ID(SPLINESHAPE_CLASS_ID, 0); }
    int CanConvertToType(Class_ID obtype) override;
    Object* ConvertToType(TimeValue t, Class_ID obtype) override;
    bool convertsToMesh = false;
    Mesh mesh;
};

// A geometric object that converts to nothing.
class OtherObject : public GeomObject {
public:
    Class_ID ClassID() override { return kOtherObjectClassID; }
};

}  // namespace maxhost
