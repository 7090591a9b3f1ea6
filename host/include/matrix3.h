// Matrix3: four rows of three floats, rows 0-2 the axes, row 3 the translation.
// Points are row vectors: p' = p * M; A * B applies A first.
#pragma once
#include "windows.h"
#include "point3.h"

class Matrix3 : public MaxHeapOperators {
public:
    Matrix3();                     // identity
    explicit Matrix3(BOOL init);   // identity when init is TRUE, else all zero
    Matrix3(const Point3& r0, const Point3& r1, const Point3& r2, const Point3& r3);
    void IdentityMatrix();
    void Zero();
    Point3 GetRow(int i) const { return Point3(m[i][0], m[i][1], m[i][2]); }
    void SetRow(int i, const Point3& p) { m[i][0] = p.x; m[i][1] = p.y; m[i][2] = p.z; }
    Point3 GetTrans() const { return GetRow(3); }
    void SetTrans(const Point3& p) { SetRow(3, p); }
    void NoTrans() { SetRow(3, Point3(0.0f, 0.0f, 0.0f)); }
    void NoScale();
    void Scale(const Point3& s);       // post-multiply by a scale
    void Translate(const Point3& p);   // post-multiply by a translation
    void RotateX(float angle);
    void RotateY(float angle);
    void RotateZ(float angle);
    void Invert();
    float* operator[](int i) { return m[i]; }
    const float* operator[](int i) const { return m[i]; }
    Matrix3 operator*(const Matrix3& b) const;
    Matrix3& operator*=(const Matrix3& b);
    bool operator==(const Matrix3& b) const;
    bool operator!=(const Matrix3& b) const { return !(*this == b); }
    Point3 PointTransform(const Point3& p) const;
    Point3 VectorTransform(const Point3& p) const;
    float m[4][3];
};

Point3 operator*(const Matrix3& a, const Point3& p);
Point3 operator*(const Point3& p, const Matrix3& a);
Point3 VectorTransform(const Matrix3& m, const Point3& p);
Matrix3 Inverse(const Matrix3& m);
Matrix3 RotateXMatrix(float angle);
Matrix3 RotateYMatrix(float angle);
Matrix3 RotateZMatrix(float angle);
Matrix3 TransMatrix(const Point3& p);
Matrix3 ScaleMatrix(const Point3& s);
