// Points and matrices compared within a tolerance, and angles given in degrees.
#pragma once
#include "matrix3.h"
#include <gtest/gtest.h>
#include <string>

namespace testnear {

const float kPi = 3.14159265358979f;

// For example, 90 degrees give 90 * kPi / 180, about 1.5708.
inline float Radians(float degrees) { return degrees * kPi / 180.0f; }

// The tolerance is absolute and applies to each coordinate separately, not to the distance between
// the points.
inline void ExpectNear(const Point3& expected, const Point3& actual, float tolerance = 1e-5f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

inline void ExpectNear(const Matrix3& expected, const Matrix3& actual, float tolerance = 1e-5f)
{
    // Row 3 is the translation; the trace names the row in a failure.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        ExpectNear(expected.GetRow(i), actual.GetRow(i), tolerance);
    }
}

}  // namespace testnear
