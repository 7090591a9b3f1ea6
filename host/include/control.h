// Controllers: the animatables that give a node its transform over time.
#pragma once
#include "ref.h"
#include "quat.h"

// Super class ids of controllers (CTRL_MATRIX3_CLASS_ID, the transform controllers', is in
// maxtypes.h).
#define CTRL_FLOAT_CLASS_ID    0x00009003
#define CTRL_POSITION_CLASS_ID 0x0000900B
#define CTRL_ROTATION_CLASS_ID 0x0000900C
#define CTRL_SCALE_CLASS_ID    0x0000900D

// Class ids (part A; part B is 0): the position-rotation-scale transform controller and its
// linear sub-controllers.
#define PRS_CONTROL_CLASS_ID        0x2005
#define LININTERP_POSITION_CLASS_ID 0x2002
#define LININTERP_ROTATION_CLASS_ID 0x2003
#define LININTERP_SCALE_CLASS_ID    0x2004

enum GetSetMethod { CTRL_ABSOLUTE, CTRL_RELATIVE };

// A scale value: the factors along the axes of the rotation q.
class ScaleValue : public MaxHeapOperators {
public:
    ScaleValue() : s(1.0f, 1.0f, 1.0f) {}
    explicit ScaleValue(const Point3& factors) : s(factors) {}
    Point3 s;
    Quat q;
};

class Control : public ReferenceTarget {
public:
    // The sub-controllers of a transform controller; NULL where it has none.
    virtual Control* GetPositionController() { return NULL; }
    virtual Control* GetRotationController() { return NULL; }
    virtual Control* GetScaleController() { return NULL; }
    // The value at t. Position: Point3*, rotation: Quat*, scale: ScaleValue*, each absolute.
    // Transform: with CTRL_RELATIVE, val is a Matrix3* holding the parent's transform, which
    // becomes the node's (the controller's local transform followed by the parent's).
    virtual void GetValue(TimeValue t, void* val, Interval& valid,
                          GetSetMethod method = CTRL_ABSOLUTE) = 0;
};
