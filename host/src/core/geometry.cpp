// Point3 and Matrix3 with the host's row-vector conventions.
#include "matrix3.h"
#include <cmath>

Point3 Point3::Normalize() const {
    float len = Length();
    // Avoids a division by zero. The test is exact, so a tiny but nonzero length is still divided
    // by.
    if (len == 0.0f) return Point3(0.0f, 0.0f, 0.0f);
    return *this / len;
}

Point3 Normalize(const Point3& p) { return p.Normalize(); }
float Length(const Point3& p) { return p.Length(); }

Matrix3::Matrix3() { IdentityMatrix(); }

// FALSE gives a matrix of zeros, not an uninitialized one; ScaleMatrix relies on this.
Matrix3::Matrix3(BOOL init) {
    if (init)
        IdentityMatrix();
    else
        Zero();
}

Matrix3::Matrix3(const Point3& r0, const Point3& r1, const Point3& r2, const Point3& r3) {
    SetRow(0, r0);
    SetRow(1, r1);
    SetRow(2, r2);
    SetRow(3, r3);
}

void Matrix3::IdentityMatrix() {
    Zero();
    m[0][0] = m[1][1] = m[2][2] = 1.0f;
}

void Matrix3::Zero() {
    for (auto& row : m)
        row[0] = row[1] = row[2] = 0.0f;
}

// Gives the three axis rows unit length and leaves the translation in row 3 alone. Mirrored or
// skewed axes stay so, and a zero axis stays zero.
void Matrix3::NoScale() {
    for (int i = 0; i < 3; ++i) SetRow(i, GetRow(i).Normalize());
}

// These methods multiply on the right, so with row vectors the new step acts after the existing
// transform and changes the translation too: scaling by 2 turns a translation of (1, 2, 3) into
// (2, 4, 6).
void Matrix3::Scale(const Point3& s) { *this = *this * ScaleMatrix(s); }
void Matrix3::Translate(const Point3& p) { *this = *this * TransMatrix(p); }
void Matrix3::RotateX(float angle) { *this = *this * RotateXMatrix(angle); }
void Matrix3::RotateY(float angle) { *this = *this * RotateYMatrix(angle); }
void Matrix3::RotateZ(float angle) { *this = *this * RotateZMatrix(angle); }
void Matrix3::Invert() { *this = Inverse(*this); }

// Row i of a times the axes of b. Written out, since the exporters multiply matrices for
// every bone at every key.
static inline Point3 RowTimesAxes(const float (&row)[3], const Matrix3& b) {
    return Point3(row[0] * b.m[0][0] + row[1] * b.m[1][0] + row[2] * b.m[2][0],
                  row[0] * b.m[0][1] + row[1] * b.m[1][1] + row[2] * b.m[2][1],
                  row[0] * b.m[0][2] + row[1] * b.m[1][2] + row[2] * b.m[2][2]);
}

// Transforms by this matrix first and then by b. Rows 0 to 2 are directions and take only b's
// axes; row 3 is a position, so b's translation is added to it.
Matrix3 Matrix3::operator*(const Matrix3& b) const {
    return Matrix3(RowTimesAxes(m[0], b), RowTimesAxes(m[1], b), RowTimesAxes(m[2], b),
                   RowTimesAxes(m[3], b) + b.GetRow(3));
}

Matrix3& Matrix3::operator*=(const Matrix3& b) { return *this = *this * b; }

// Compares exactly, without a tolerance: results that differ by rounding are unequal, and a NaN
// element makes a matrix unequal even to itself.
bool Matrix3::operator==(const Matrix3& b) const {
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j)
            if (m[i][j] != b.m[i][j]) return false;
    }
    return true;
}

Point3 Matrix3::VectorTransform(const Point3& p) const {
    return Point3(p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0],
                  p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1],
                  p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2]);
}

Point3 Matrix3::PointTransform(const Point3& p) const { return VectorTransform(p) + GetRow(3); }

// Both operand orders mean the same row-vector transform, translation included; writing the matrix
// first does not switch to column vectors.
Point3 operator*(const Matrix3& a, const Point3& p) { return a.PointTransform(p); }
Point3 operator*(const Point3& p, const Matrix3& a) { return a.PointTransform(p); }
Point3 VectorTransform(const Matrix3& m, const Point3& p) { return m.VectorTransform(p); }

// The inverse 3x3 by cofactors; row 3 becomes -row3 times that inverse. A singular matrix
// has no inverse: it gives the identity rather than infinities.
Matrix3 Inverse(const Matrix3& a) {
    const auto& m = a.m;
    // These three cofactors of row 0 serve twice: they give the determinant, and divided by it
    // they form column 0 of the inverse.
    float c00 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    float c01 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    float c02 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    float det = m[0][0] * c00 + m[0][1] * c01 + m[0][2] * c02;
    Matrix3 r;
    // r is still the identity from its constructor, so the translation of a is dropped as well.
    // Only a determinant of exactly zero counts as singular.
    if (det == 0.0f) return r;
    float inv = 1.0f / det;
    r.m[0][0] = c00 * inv;
    r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
    r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
    r.m[1][0] = c01 * inv;
    r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
    r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
    r.m[2][0] = c02 * inv;
    r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
    r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
    // Has to come after the 3x3 is filled, because VectorTransform reads it. For a scale of 2 with
    // translation (4, 0, 0) the inverse scales by 0.5 and translates by (-2, 0, 0), so (1, 0, 0)
    // goes to (6, 0, 0) and back.
    r.SetRow(3, -r.VectorTransform(a.GetRow(3)));
    return r;
}

// Angles are in radians. Each row is the image of an axis, so a positive quarter turn takes y to z
// here, z to x in RotateYMatrix and x to y in RotateZMatrix.
Matrix3 RotateXMatrix(float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return Matrix3(Point3(1.0f, 0.0f, 0.0f), Point3(0.0f, c, s), Point3(0.0f, -s, c),
                   Point3(0.0f, 0.0f, 0.0f));
}

Matrix3 RotateYMatrix(float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return Matrix3(Point3(c, 0.0f, -s), Point3(0.0f, 1.0f, 0.0f), Point3(s, 0.0f, c),
                   Point3(0.0f, 0.0f, 0.0f));
}

Matrix3 RotateZMatrix(float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return Matrix3(Point3(c, s, 0.0f), Point3(-s, c, 0.0f), Point3(0.0f, 0.0f, 1.0f),
                   Point3(0.0f, 0.0f, 0.0f));
}

Matrix3 TransMatrix(const Point3& p) {
    Matrix3 r;
    r.SetTrans(p);
    return r;
}

Matrix3 ScaleMatrix(const Point3& s) {
    // Starting from zeros leaves just the diagonal to set, and row 3 stays zero, so the matrix
    // scales about the origin.
    Matrix3 r(FALSE);
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}
