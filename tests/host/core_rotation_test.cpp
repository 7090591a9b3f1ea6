// Quat, AngAxis and decomp_affine against known values of the host's conventions.
#include "decomp.h"
#include "near.h"
#include <gtest/gtest.h>
#include <cmath>
#include <string>

namespace {

using testnear::ExpectNear;
using testnear::kPi;
using testnear::Radians;

// Compares component by component, so q and -q count as different although they are the same
// rotation. Callers that accept either sign flip the expected value first.
void ExpectNear(const Quat& expected, const Quat& actual, float tolerance = 1e-5f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
    EXPECT_NEAR(expected.w, actual.w, tolerance);
}

Matrix3 MatrixOf(const Quat& q)
{
    Matrix3 m;
    q.MakeMatrix(m);
    return m;
}

// The vector part has the opposite sign to the rotation function's angle: 90 degrees about Z gives
// z = -0.707, w = 0.707. At 150 degrees the trace is 1 + 2cos(150) = -0.73, and the result is (0,
// 0, 0.966, -0.259). Turning it to positive w would be the same rotation, but would break the
// exact signs checked here.
TEST(CoreQuat, FromMatrixKeepsTheHostsSignsWithoutNormalisingW)
{
    const float h = std::sqrt(0.5f);
    ExpectNear(Quat(0, 0, 0, 1), Quat(Matrix3()));
    ExpectNear(Quat(0, 0, -h, h), Quat(RotateZMatrix(Radians(90))));
    ExpectNear(Quat(-h, 0, 0, h), Quat(RotateXMatrix(Radians(90))));
    ExpectNear(Quat(0, -h, 0, h), Quat(RotateYMatrix(Radians(90))));
    // The trace is negative here: the largest diagonal element picks the branch, and w < 0.
    ExpectNear(Quat(0, 0, std::cos(Radians(15)), -std::sin(Radians(15))),
               Quat(RotateZMatrix(Radians(150))));
    // A half turn about Z: the trace is -1 and w is cos(90) = 0, so z carries the whole length.
    ExpectNear(Quat(0, 0, 1, 0), Quat(ScaleMatrix(Point3(-1, -1, 1))));
    // Only rows 0-2 count.
    EXPECT_EQ(Quat(RotateZMatrix(0.3f)),
              Quat(RotateZMatrix(0.3f) * TransMatrix(Point3(5, 6, 7))));
}

TEST(CoreQuat, MakeMatrixRebuildsTheRotationAndFlipsToItsInverse)
{
    const Matrix3 rotations[] = {RotateZMatrix(Radians(90)), RotateXMatrix(Radians(-40)),
                                 RotateYMatrix(Radians(170)),
                                 RotateXMatrix(0.3f) * RotateYMatrix(1.1f) * RotateZMatrix(-2.0f)};
    for (const Matrix3& r : rotations) {
        Quat q(r);
        ExpectNear(r, MatrixOf(q));
        Matrix3 flipped;
        q.MakeMatrix(flipped, true);
        // The flipped matrix must undo the rotation, so the product is the identity.
        ExpectNear(Matrix3(), flipped * r);
    }
    // Starts with a translation in the matrix to show that MakeMatrix overwrites row 3 as well as
    // the rotation rows.
    Matrix3 withTranslation = TransMatrix(Point3(1, 2, 3));
    Quat().MakeMatrix(withTranslation);
    EXPECT_EQ(Matrix3(), withTranslation);
}

TEST(CoreQuat, AngAxisConversionsBothWays)
{
    const float h = std::sqrt(0.5f);
    // The vector part is the axis times sin(angle / 2): -1 * sin(45) gives -h. Both ways of
    // building it must agree, though their arguments come in opposite order.
    ExpectNear(Quat(0, 0, -h, h), Quat(AngAxis(Point3(0, 0, -1), Radians(90))));
    ExpectNear(Quat(0, 0, -h, h), QFromAngAxis(Radians(90), Point3(0, 0, -1)));
    float angle = 0;
    Point3 axis;
    AngAxisFromQ(Quat(0, 0, -h, h), &angle, axis);
    EXPECT_NEAR(Radians(90), angle, 1e-6f);
    ExpectNear(Point3(0, 0, -1), axis);
    // Not normalised: the angle and axis are those of the unit quaternion.
    AngAxisFromQ(Quat(0, 0, -2, 2), &angle, axis);
    // The length of (0, 0, -2, 2) is 2.83; dividing by it gives -h and h, hence 90 degrees again.
    EXPECT_NEAR(Radians(90), angle, 1e-6f);
    ExpectNear(Point3(0, 0, -1), axis);
    // A zero quaternion has no length to divide by and no direction, so angle and axis come out as
    // zero instead of NaN.
    AngAxis zero(Quat(0, 0, 0, 0));
    EXPECT_EQ(0.0f, zero.angle);
    EXPECT_EQ(Point3(0, 0, 0), zero.axis);
}

TEST(CoreAngAxis, FromMatricesOfKnownRotations)
{
    struct Case {
        const char* name;
        Matrix3 m;
        float degrees;
        Point3 axis;
    };
    // The angles follow the sign of w. For "z 150" w is -0.259, so the angle is 2 * acos(-0.259) =
    // 210 degrees about +Z, the same turn as 150 about -Z. Angles above 180 are therefore valid
    // results and are not folded back.
    const Case cases[] = {
        {"identity", Matrix3(), 0, Point3(0, 0, 0)},
        {"z 30", RotateZMatrix(Radians(30)), 30, Point3(0, 0, -1)},
        {"z 90", RotateZMatrix(Radians(90)), 90, Point3(0, 0, -1)},
        {"z -90", RotateZMatrix(Radians(-90)), 90, Point3(0, 0, 1)},
        {"z 150", RotateZMatrix(Radians(150)), 210, Point3(0, 0, 1)},
        {"diag(-1, -1, 1)", ScaleMatrix(Point3(-1, -1, 1)), 180, Point3(0, 0, 1)},
        {"x 90", RotateXMatrix(Radians(90)), 90, Point3(-1, 0, 0)},
        {"y 90 with translation", RotateYMatrix(Radians(90)) * TransMatrix(Point3(4, 5, 6)), 90,
         Point3(0, -1, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AngAxis aa(c.m);
        EXPECT_NEAR(Radians(c.degrees), aa.angle, 2e-6f);
        ExpectNear(c.axis, aa.axis);
        // Set and the constructor must agree exactly, so no tolerance is used.
        AngAxis set;
        set.Set(c.m);
        EXPECT_EQ(aa.angle, set.angle);
        EXPECT_EQ(aa.axis, set.axis);
    }
}

TEST(CoreQuat, SlerpRunsAtConstantSpeedAlongTheArc)
{
    Quat a{Matrix3()}, b{RotateZMatrix(Radians(90))};
    ExpectNear(a, Slerp(a, b, 0.0f));
    ExpectNear(b, Slerp(a, b, 1.0f));
    ExpectNear(Quat(RotateZMatrix(Radians(45))), Slerp(a, b, 0.5f));
    // The quarter point is the telling one: a normalised linear blend also hits 45 degrees at the
    // middle, but gives about 21.6 degrees here instead of 22.5.
    ExpectNear(Quat(RotateZMatrix(Radians(22.5f))), Slerp(a, b, 0.25f));
    // Equal rotations blend without a division by sin(0).
    ExpectNear(b, Slerp(b, b, 0.3f));
    EXPECT_NEAR(1.0f, QuatDot(b, b), 1e-6f);
}

// Rebuilds the matrix from its parts in the documented order.
Matrix3 Reassemble(const AffineParts& parts)
{
    Matrix3 u = MatrixOf(parts.u);
    // Matrices apply from left to right: turn to the stretch axes, scale by k, turn back, rotate
    // by q, mirror if f is -1, then translate. The order must not change, because these factors do
    // not commute in general.
    return Inverse(u) * ScaleMatrix(parts.k) * u * MatrixOf(parts.q) *
           ScaleMatrix(Point3(parts.f, parts.f, parts.f)) * TransMatrix(parts.t);
}

TEST(CoreDecompAffine, NodeMatricesGiveTheirScaleRotationAndTranslation)
{
    struct Case {
        const char* name;
        Point3 scale;
        Matrix3 rotation;
    };
    const Case cases[] = {
        {"identity", Point3(1, 1, 1), Matrix3()},
        {"z 90", Point3(1, 1, 1), RotateZMatrix(Radians(90))},
        {"uniform scale", Point3(2.5f, 2.5f, 2.5f), RotateXMatrix(Radians(90))},
        {"non-uniform scale", Point3(2, 3, 4), RotateZMatrix(Radians(90))},
        {"non-uniform, turned", Point3(0.5f, 1.0f, 3.0f), RotateXMatrix(0.4f) * RotateYMatrix(-1.2f)},
        {"two equal factors", Point3(2, 2, 5), RotateYMatrix(Radians(30))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix3 m = ScaleMatrix(c.scale) * c.rotation * TransMatrix(Point3(1, -2, 3));
        AffineParts parts;
        decomp_affine(m, &parts);
        // The translation must come through unchanged, so it is compared exactly, as is the sign.
        EXPECT_EQ(Point3(1, -2, 3), parts.t);
        EXPECT_EQ(1.0f, parts.f);
        ExpectNear(c.scale, parts.k);
        // The scale lies along the unturned axes, so the stretch rotation must be the identity.
        // With two equal factors other axes would reassemble just as well, but the identity is
        // still expected.
        ExpectNear(Quat(), parts.u);
        Quat expected(c.rotation);
        // Both signs describe the same rotation; pick the one nearer to the result before
        // comparing components.
        if (QuatDot(expected, parts.q) < 0)
            expected = -expected;
        ExpectNear(expected, parts.q);
        ExpectNear(m, Reassemble(parts), 1e-5f);
    }
}

TEST(CoreDecompAffine, MirroringIsCarriedByTheSignAlone)
{
    const Matrix3 rotation = RotateZMatrix(Radians(30));
    struct Case {
        const char* name;
        Point3 scale;
    };
    // Each case negates an odd number of axes, so the determinant is negative. For (-2, -2, -2)
    // that means f = -1 with factors of 2; with one axis negated, part of the change moves into
    // the rotation.
    const Case cases[] = {
        {"one axis negated", Point3(-1, 1, 1)},
        {"negated and stretched", Point3(2, -3, 4)},
        {"all three negated", Point3(-2, -2, -2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Matrix3 m = ScaleMatrix(c.scale) * rotation * TransMatrix(Point3(7, 8, 9));
        AffineParts parts;
        decomp_affine(m, &parts);
        EXPECT_EQ(-1.0f, parts.f);
        EXPECT_GT(parts.k.x, 0.0f);
        EXPECT_GT(parts.k.y, 0.0f);
        EXPECT_GT(parts.k.z, 0.0f);
        ExpectNear(m, Reassemble(parts), 1e-5f);
    }
    // diag(-1, 1, 1) is the rotation by 180 degrees about X followed by the mirror.
    AffineParts parts;
    decomp_affine(ScaleMatrix(Point3(-1, 1, 1)), &parts);
    AngAxis turn(parts.q);
    EXPECT_NEAR(kPi, turn.angle, 1e-5f);
    // A half turn about X and one about -X are the same, so the sign of the x component is
    // dropped.
    ExpectNear(Point3(1, 0, 0), Point3(std::fabs(turn.axis.x), turn.axis.y, turn.axis.z));
    ExpectNear(Point3(1, 1, 1), parts.k);
}

TEST(CoreDecompAffine, ShearedAndDegenerateMatricesReassemble)
{
    const Matrix3 cases[] = {
        // Sheared: rows 0-2 not orthogonal.
        Matrix3(Point3(1.0f, 0.5f, 0.0f), Point3(0, 1, 0), Point3(0, 0, 1), Point3(1, 2, 3)),
        Matrix3(Point3(2.0f, 1.0f, 0.3f), Point3(-0.4f, 1.5f, 0.2f), Point3(0.1f, -0.7f, 3.0f),
                Point3(0, 0, 0)),
        // Sheared and mirrored.
        Matrix3(Point3(-1.0f, 0.3f, 0.0f), Point3(0.2f, 1.0f, 0.0f), Point3(0.0f, 0.5f, 2.0f), Point3(4, 0, 0)),
        // A stretch along turned axes: the stretch rotation is not the identity.
        Inverse(RotateZMatrix(0.5f)) * ScaleMatrix(Point3(1, 2, 3)) * RotateZMatrix(0.5f) *
            RotateXMatrix(1.0f),
        // A zero scale (rank 2) and two of them (rank 1).
        ScaleMatrix(Point3(0, 1, 1)) * RotateZMatrix(0.7f),
        ScaleMatrix(Point3(2, 0, 0)) * RotateYMatrix(0.2f),
    };
    int index = 0;
    for (const Matrix3& m : cases) {
        // The cases have no names, so the index tells which one failed.
        SCOPED_TRACE("case " + std::to_string(index++));
        AffineParts parts;
        decomp_affine(m, &parts);
        EXPECT_TRUE(parts.f == 1.0f || parts.f == -1.0f);
        // A zero scale may come out as a tiny negative number through rounding, hence the small
        // margin.
        EXPECT_GE(parts.k.x, -1e-6f);
        EXPECT_GE(parts.k.y, -1e-6f);
        EXPECT_GE(parts.k.z, -1e-6f);
        // A matrix of lower rank does not fix its rotation fully, so the exact value is not
        // checked. It must still be a unit quaternion, and the parts must rebuild the matrix.
        EXPECT_NEAR(1.0f, QuatDot(parts.q, parts.q), 1e-5f);
        EXPECT_NEAR(1.0f, QuatDot(parts.u, parts.u), 1e-5f);
        ExpectNear(m, Reassemble(parts), 1e-5f);
    }
}

TEST(CoreDecompAffine, StretchAlongTurnedAxesGivesItsRotationAndFactors)
{
    Matrix3 turn = RotateZMatrix(0.5f);
    AffineParts parts;
    decomp_affine(Inverse(turn) * ScaleMatrix(Point3(1, 2, 3)) * turn, &parts);
    // Swapping the factors along with the axes would rebuild the same matrix. This test also pins
    // the order: factors 1, 2, 3 belong to the axes of the given turn.
    ExpectNear(Point3(1, 2, 3), parts.k);
    Quat expected(turn);
    if (QuatDot(expected, parts.u) < 0)
        expected = -expected;
    ExpectNear(expected, parts.u);
    // The matrix is a pure symmetric stretch, so no rotation is left over for q.
    ExpectNear(Quat(), parts.q);
    EXPECT_EQ(1.0f, parts.f);
}

TEST(CoreMatrix3, InverseNoTransNoScaleAndExactEquality)
{
    Matrix3 m = ScaleMatrix(Point3(2, 3, 4)) * RotateZMatrix(Radians(90)) *
                TransMatrix(Point3(1, 2, 3));
    // Checked from both sides, with scale, rotation and translation all present.
    ExpectNear(Matrix3(), m * Inverse(m));
    ExpectNear(Matrix3(), Inverse(m) * m);
    Matrix3 rotation = m;
    rotation.NoTrans();
    EXPECT_EQ(Point3(0, 0, 0), rotation.GetTrans());
    // Brings each of rows 0-2 to unit length, which leaves the pure rotation because the scale was
    // applied before it.
    rotation.NoScale();
    ExpectNear(RotateZMatrix(Radians(90)), rotation);
    // NoScale leaves shear: rows become unit length, not orthogonal.
    Matrix3 sheared(Point3(2, 2, 0), Point3(0, 3, 0), Point3(0, 0, 1), Point3(0, 0, 0));
    sheared.NoScale();
    // Row 0 is (2, 2, 0) with length 2.83, so it becomes (0.707, 0.707, 0). Row 1 becomes (0, 1,
    // 0), and the two are still not at right angles.
    ExpectNear(Point3(std::sqrt(0.5f), std::sqrt(0.5f), 0.0f), sheared.GetRow(0));
    Matrix3 almost = Matrix3();
    // Even a difference this small must make matrices unequal: comparison has no tolerance.
    almost.m[2][1] = 1e-30f;
    EXPECT_NE(Matrix3(), almost);
    Matrix3 reset = m;
    // Clears the translation and the scale too, not just the rotation.
    reset.IdentityMatrix();
    EXPECT_EQ(Matrix3(), reset);
}

}  // namespace
