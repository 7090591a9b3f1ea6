// Quaternions and angle-axis rotations with the host's conventions: a quaternion is taken from
// the stored rows of a matrix as they stand, so RotateZMatrix(+90 degrees) gives the axis -Z
// and the angle +90 degrees (the host's left-handed reading of rotations).
#pragma once
#include "matrix3.h"

class AngAxis;

class Quat : public MaxHeapOperators {
public:
    float x, y, z, w;
    Quat() : x(0.0f), y(0.0f), z(0.0f), w(1.0f) {}
    Quat(float X, float Y, float Z, float W) : x(X), y(Y), z(Z), w(W) {}
    explicit Quat(const Matrix3& mat);  // the rotation part of mat, rows 0-2 taken as they stand
    explicit Quat(const AngAxis& aa);   // (axis * sin(angle / 2), cos(angle / 2))
    float& operator[](int i) { return (&x)[i]; }
    const float& operator[](int i) const { return (&x)[i]; }
    // The rotation matrix with MakeMatrix(Quat(R)) == R for a rotation R; flipAxis gives the
    // inverse rotation (the transpose). Row 3 is zero.
    void MakeMatrix(Matrix3& mat, bool flipAxis = false) const;
    void Identity() { x = y = z = 0.0f; w = 1.0f; }
    int IsIdentity() const { return x == 0.0f && y == 0.0f && z == 0.0f && w == 1.0f; }
    Quat& Normalize();  // unit length; a zero quaternion becomes the identity
    Quat Conjugate() const { return Quat(-x, -y, -z, w); }
    Quat operator-() const { return Quat(-x, -y, -z, -w); }
    // Exact, element by element.
    int operator==(const Quat& a) const { return x == a.x && y == a.y && z == a.z && w == a.w; }
    int operator!=(const Quat& a) const { return !(*this == a); }
};

// Spherical linear interpolation from p (t = 0) to q (t = 1), along the arc between them as
// given (no choice of the shorter way).
Quat Slerp(const Quat& p, const Quat& q, float t);
float QuatDot(const Quat& p, const Quat& q);

class AngAxis : public MaxHeapOperators {
public:
    Point3 axis;
    float angle;  // radians
    AngAxis() : axis(0.0f, 0.0f, 0.0f), angle(0.0f) {}
    AngAxis(const Point3& rotationAxis, float rotationAngle) : axis(rotationAxis), angle(rotationAngle) {}
    explicit AngAxis(const Matrix3& m) { Set(m); }
    explicit AngAxis(const Quat& q) { Set(q); }
    AngAxis& Set(const Point3& rotationAxis, float rotationAngle);
    // Through Quat(m). The angle is never negative; with no rotation the axis is (0, 0, 0).
    AngAxis& Set(const Matrix3& m);
    AngAxis& Set(const Quat& q);
};

void AngAxisFromQ(const Quat& q, float* angle, Point3& axis);
Quat QFromAngAxis(float angle, const Point3& axis);
