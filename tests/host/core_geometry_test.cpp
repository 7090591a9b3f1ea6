// Point3 and Matrix3 against the host's row-vector conventions.
#include "matrix3.h"
#include "near.h"
#include <gtest/gtest.h>
#include <cmath>
#include <ostream>

// Failure messages show points as numbers.
static void PrintTo(const Point3& p, std::ostream* os) {
    *os << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}

namespace {

using testnear::ExpectNear;
using testnear::kPi;

// Rows 0 to 2 are the 3x3 part and row 3 is the translation. The small whole numbers keep sums and
// products exact in float, so results can be compared with EXPECT_EQ. The 10 keeps the rows
// independent: with a 9 the determinant would be 0 instead of -3.
Matrix3 Sample() {
    return Matrix3(Point3(1, 2, 3), Point3(4, 5, 6), Point3(7, 8, 10), Point3(11, 12, 13));
}

TEST(CorePoint3, LengthAndNormalize) {
    EXPECT_EQ(5.0f, Point3(3, 4, 0).Length());
    EXPECT_EQ(5.0f, Length(Point3(0, -3, 4)));
    EXPECT_EQ(Point3(0.6f, 0.8f, 0.0f), Point3(3, 4, 0).Normalize());
    EXPECT_EQ(Point3(0, 0, 1), Normalize(Point3(0, 0, 7)));
    // Dividing by a length of 0 would give NaN; the member and the free function both return the
    // zero vector instead.
    EXPECT_EQ(Point3(0, 0, 0), Point3(0, 0, 0).Normalize());
    EXPECT_EQ(Point3(0, 0, 0), Normalize(Point3(0, 0, 0)));
}

// A default matrix is the identity, as is Matrix3(TRUE), while Matrix3(FALSE) is zero throughout,
// including its diagonal.
TEST(CoreMatrix3, ConstructionForms) {
    Matrix3 identity;
    EXPECT_EQ(Matrix3(Point3(1, 0, 0), Point3(0, 1, 0), Point3(0, 0, 1), Point3(0, 0, 0)),
              identity);
    EXPECT_EQ(identity, Matrix3(TRUE));
    EXPECT_EQ(Matrix3(Point3(), Point3(), Point3(), Point3()), Matrix3(FALSE));
}

TEST(CoreMatrix3, PointTimesMatrixIsRowVectorForm) {
    Matrix3 m = Sample();
    Point3 p(1, 2, 3);
    // 1*row0 + 2*row1 + 3*row2 + row3
    Point3 expected(1 + 8 + 21 + 11, 2 + 10 + 24 + 12, 3 + 12 + 30 + 13);
    // Both operand orders mean the same row-vector product, here (41, 48, 58), so m * p is not a
    // column-vector form. VectorTransform leaves out row 3: 41 - 11, 48 - 12 and 58 - 13 give (30,
    // 36, 45).
    EXPECT_EQ(expected, p * m);
    EXPECT_EQ(expected, m * p);
    EXPECT_EQ(expected, m.PointTransform(p));
    EXPECT_EQ(Point3(30, 36, 45), VectorTransform(m, p));
    EXPECT_EQ(Point3(30, 36, 45), m.VectorTransform(p));
}

TEST(CoreMatrix3, ProductAppliesLeftFirst) {
    Matrix3 a = TransMatrix(Point3(1, 0, 0));
    Matrix3 b = RotateZMatrix(kPi / 2);
    Point3 p(1, 0, 0);
    ExpectNear((p * a) * b, p * (a * b));
    // The point moves to (2, 0, 0) and the quarter turn then takes it to (0, 2, 0). With the
    // right-hand matrix applied first it would end at (1, 1, 0). The comparison allows a tolerance
    // because the cosine of a rounded pi / 2 is not exactly 0.
    ExpectNear(Point3(0, 2, 0), p * (a * b));

    Matrix3 product = Sample() * Sample();
    // Row 0 times the 3x3, plus row 3 of the right-hand matrix only for the translation row.
    EXPECT_EQ(Point3(1 * 1 + 2 * 4 + 3 * 7, 1 * 2 + 2 * 5 + 3 * 8, 1 * 3 + 2 * 6 + 3 * 10),
              product.GetRow(0));
    EXPECT_EQ(Point3(11 * 1 + 12 * 4 + 13 * 7 + 11, 11 * 2 + 12 * 5 + 13 * 8 + 12,
                     11 * 3 + 12 * 6 + 13 * 10 + 13),
              product.GetRow(3));
    Matrix3 c = Sample();
    c *= Sample();
    EXPECT_EQ(product, c);
}

TEST(CoreMatrix3, RotationsTurnCounterClockwise) {
    float t = kPi / 6;
    float c = std::cos(t), s = std::sin(t);
    // These comparisons are exact, so the rotation functions must arrive at the same float sine
    // and cosine as the lines above.
    EXPECT_EQ(Matrix3(Point3(c, s, 0.0f), Point3(-s, c, 0.0f), Point3(0, 0, 1), Point3()),
              RotateZMatrix(t));
    EXPECT_EQ(Matrix3(Point3(1, 0, 0), Point3(0.0f, c, s), Point3(0.0f, -s, c), Point3()),
              RotateXMatrix(t));
    EXPECT_EQ(Matrix3(Point3(c, 0.0f, -s), Point3(0, 1, 0), Point3(s, 0.0f, c), Point3()),
              RotateYMatrix(t));
    // The quarter turns take X to Y, Y to Z and Z to X. That cycle is why the minus sign sits in
    // another corner for the Y rotation.
    ExpectNear(Point3(0, 1, 0), Point3(1, 0, 0) * RotateZMatrix(kPi / 2));
    ExpectNear(Point3(0, 0, 1), Point3(0, 1, 0) * RotateXMatrix(kPi / 2));
    ExpectNear(Point3(1, 0, 0), Point3(0, 0, 1) * RotateYMatrix(kPi / 2));
}

// The operation acts after the existing transform, so it changes the translation row too:
// Translate makes it (12, 14, 16) and Scale makes it (22, 36, 52). Multiplying from the left would
// give other results.
TEST(CoreMatrix3, InPlaceOperationsPostMultiply) {
    Matrix3 m = Sample();
    m.Translate(Point3(1, 2, 3));
    EXPECT_EQ(Sample() * TransMatrix(Point3(1, 2, 3)), m);
    m = Sample();
    m.Scale(Point3(2, 3, 4));
    EXPECT_EQ(Sample() * ScaleMatrix(Point3(2, 3, 4)), m);
    m = Sample();
    m.RotateZ(0.5f);
    EXPECT_EQ(Sample() * RotateZMatrix(0.5f), m);
    m = Sample();
    m.RotateX(0.5f);
    EXPECT_EQ(Sample() * RotateXMatrix(0.5f), m);
    m = Sample();
    m.RotateY(0.5f);
    EXPECT_EQ(Sample() * RotateYMatrix(0.5f), m);
}

TEST(CoreMatrix3, InverseUndoesTheTransform) {
    Matrix3 m = ScaleMatrix(Point3(2, 4, 8)) * RotateZMatrix(0.3f) * TransMatrix(Point3(5, -6, 7));
    Matrix3 inv = Inverse(m);
    ExpectNear(Matrix3(), m * inv);
    ExpectNear(Point3(1, 2, 3), (Point3(1, 2, 3) * m) * inv);
    // The translation row is -row3 times the inverse 3x3.
    Matrix3 rotation3x3 = inv;
    // With q = p * A + t, the way back is p = q * inverse(A) - t * inverse(A). Clearing the
    // translation of a copy leaves inverse(A) alone to multiply t with.
    rotation3x3.NoTrans();
    ExpectNear(-(m.GetTrans() * rotation3x3), inv.GetTrans());
    Matrix3 inverted = m;
    inverted.Invert();
    EXPECT_EQ(inv, inverted);
}

TEST(CoreMatrix3, SingularMatrixInvertsToIdentity) {
    // A scale of 0 on Y makes the determinant 0. The result is then the identity, with no error
    // raised, so callers cannot tell this from a real inverse.
    EXPECT_EQ(Matrix3(), Inverse(ScaleMatrix(Point3(1, 0, 1))));
}

TEST(CoreMatrix3, NoTransAndNoScale) {
    Matrix3 m = Sample();
    m.NoTrans();
    EXPECT_EQ(Point3(0, 0, 0), m.GetTrans());
    EXPECT_EQ(Point3(4, 5, 6), m.GetRow(1));

    // Rows become unit length each; a shear survives; the translation stays.
    Matrix3 sheared(Point3(3, 4, 0), Point3(0, 2, 0), Point3(0.0f, 0.0f, 0.5f), Point3(1, 2, 3));
    // Row 0 is divided by its length 5. Row 1 becomes (0, 1, 0) and is not made perpendicular to
    // row 0: their dot product stays 0.8.
    sheared.NoScale();
    EXPECT_EQ(Matrix3(Point3(0.6f, 0.8f, 0.0f), Point3(0, 1, 0), Point3(0, 0, 1), Point3(1, 2, 3)),
              sheared);
}

TEST(CoreMatrix3, EqualityIsExact) {
    Matrix3 a = Sample(), b = Sample();
    EXPECT_EQ(a, b);
    // The next float above 8 is the smallest possible change, so equality with any tolerance would
    // fail here.
    b.m[2][1] = std::nextafter(b.m[2][1], 100.0f);
    EXPECT_NE(a, b);
    // Components compare as float values and not as bytes: -0 equals 0, and NaN differs even from
    // itself.
    EXPECT_EQ(Point3(0.0f, 0.0f, 0.0f), Point3(-0.0f, 0.0f, 0.0f));
    EXPECT_NE(Point3(NAN, 0.0f, 0.0f), Point3(NAN, 0.0f, 0.0f));
}

}  // namespace
