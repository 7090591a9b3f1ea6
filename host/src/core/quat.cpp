// Quat and AngAxis: conversions between quaternions, matrices and angle-axis rotations.
#include "quat.h"
#include <cmath>

// The classic matrix-to-quaternion routine applied to the stored rows, without a sign
// normalisation (w can come out negative).
Quat::Quat(const Matrix3& mat)
{
    const auto& a = mat.m;
    // For a rotation the trace is 4w² - 1, so a positive one means w is large enough to divide by.
    // The identity has trace 3: s = 2, w = 1, and x, y and z are 0.
    double tr = double(a[0][0]) + a[1][1] + a[2][2];
    double q[4];
    if (tr > 0.0) {
        double s = std::sqrt(tr + 1.0);
        q[3] = s * 0.5;
        s = 0.5 / s;
        q[0] = (double(a[2][1]) - a[1][2]) * s;
        q[1] = (double(a[0][2]) - a[2][0]) * s;
        q[2] = (double(a[1][0]) - a[0][1]) * s;
    } else {
        // Here w may be near zero, so the largest diagonal element picks the component to divide
        // by. For diag(1, -1, -1), i = 0 and s = 2, giving x = 1 and w = 0.
        int i = 0;
        if (a[1][1] > a[0][0])
            i = 1;
        if (a[2][2] > a[i][i])
            i = 2;
        // The next two axes in cyclic order, so that i = 2 gives j = 0 and k = 1. This order keeps
        // the signs in line with the branch above.
        int j = (i + 1) % 3;
        int k = (j + 1) % 3;
        double s = std::sqrt(double(a[i][i]) - (double(a[j][j]) + a[k][k]) + 1.0);
        q[i] = s * 0.5;
        s = 0.5 / s;
        q[3] = (double(a[k][j]) - a[j][k]) * s;
        q[j] = (double(a[j][i]) + a[i][j]) * s;
        q[k] = (double(a[k][i]) + a[i][k]) * s;
    }
    x = float(q[0]);
    y = float(q[1]);
    z = float(q[2]);
    w = float(q[3]);
}

Quat::Quat(const AngAxis& aa)
{
    *this = QFromAngAxis(aa.angle, aa.axis);
}

// Without flipAxis this reverses Quat(const Matrix3&). It expects a unit quaternion; any other
// length gives a matrix that is not a pure rotation.
void Quat::MakeMatrix(Matrix3& mat, bool flipAxis) const
{
    float xx = x * x, yy = y * y, zz = z * z;
    float xy = x * y, xz = x * z, yz = y * z;
    float wx = w * x, wy = w * y, wz = w * z;
    mat.m[0][0] = 1.0f - 2.0f * (yy + zz);
    mat.m[0][1] = 2.0f * (xy - wz);
    mat.m[0][2] = 2.0f * (xz + wy);
    mat.m[1][0] = 2.0f * (xy + wz);
    mat.m[1][1] = 1.0f - 2.0f * (xx + zz);
    mat.m[1][2] = 2.0f * (yz - wx);
    mat.m[2][0] = 2.0f * (xz - wy);
    mat.m[2][1] = 2.0f * (yz + wx);
    mat.m[2][2] = 1.0f - 2.0f * (xx + yy);
    mat.NoTrans();
    if (flipAxis) {
        for (int i = 0; i < 3; ++i) {
            // Starting past the diagonal swaps each pair once; a full loop would swap them back.
            // The transposed matrix is the inverse rotation.
            for (int j = i + 1; j < 3; ++j) {
                float kept = mat.m[i][j];
                mat.m[i][j] = mat.m[j][i];
                mat.m[j][i] = kept;
            }
        }
    }
}

Quat& Quat::Normalize()
{
    double length = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    // A zero quaternion has no direction to keep, so it becomes the identity instead of being
    // divided by zero.
    if (length == 0.0) {
        Identity();
        return *this;
    }
    x = float(x / length);
    y = float(y / length);
    z = float(z / length);
    w = float(w / length);
    return *this;
}

float QuatDot(const Quat& p, const Quat& q)
{
    return p.x * q.x + p.y * q.y + p.z * q.z + p.w * q.w;
}

// Close to the same rotation, sin(omega) vanishes: there a linear blend is as exact.
Quat Slerp(const Quat& p, const Quat& q, float t)
{
    // Expects unit quaternions. The sign of the product is kept, so q and -q, though the same
    // rotation, give different paths. With a product of 0 and t = 0.5, both weights are about
    // 0.707.
    double cosOmega = QuatDot(p, q);
    double a = 1.0 - t, b = t;
    if (std::fabs(cosOmega) < 1.0 - 1e-6) {
        double omega = std::acos(cosOmega);
        double sinOmega = std::sin(omega);
        a = std::sin((1.0 - t) * omega) / sinOmega;
        b = std::sin(t * omega) / sinOmega;
    }
    Quat r(float(a * p.x + b * q.x), float(a * p.y + b * q.y), float(a * p.z + b * q.z),
           float(a * p.w + b * q.w));
    // The linear blend shortens the result slightly, so the length is restored.
    return r.Normalize();
}

void AngAxisFromQ(const Quat& q, float* angle, Point3& axis)
{
    Quat unit = q;
    unit.Normalize();
    // Rounding can push w just past 1, where acos would return NaN. A negative w gives an angle
    // above pi: w = -0.5 yields 4/3 pi.
    double w = unit.w > 1.0f ? 1.0 : unit.w < -1.0f ? -1.0 : double(unit.w);
    double omega = std::acos(w);
    *angle = float(2.0 * omega);
    double s = std::sin(omega);
    // With almost no rotation the axis is undetermined; callers get a zero vector and must not
    // normalise it blindly.
    if (std::fabs(s) > 1e-6)
        axis = Point3(unit.x / s, unit.y / s, unit.z / s);
    else
        axis = Point3(0.0f, 0.0f, 0.0f);
}

// The axis is used as given, so it must have unit length for a unit result. An angle of pi about z
// gives about (0, 0, 1, 0).
Quat QFromAngAxis(float angle, const Point3& axis)
{
    double s = std::sin(angle * 0.5), c = std::cos(angle * 0.5);
    return Quat(float(axis.x * s), float(axis.y * s), float(axis.z * s), float(c));
}

AngAxis& AngAxis::Set(const Point3& rotationAxis, float rotationAngle)
{
    axis = rotationAxis;
    angle = rotationAngle;
    return *this;
}

AngAxis& AngAxis::Set(const Matrix3& m)
{
    return Set(Quat(m));
}

AngAxis& AngAxis::Set(const Quat& q)
{
    AngAxisFromQ(q, &angle, axis);
    return *this;
}
