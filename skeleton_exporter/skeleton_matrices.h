// The matrix operations of the skeleton export.
#pragma once
#include "max.h"

// m's rotation and translation, without its scale, stretch and mirroring.
Matrix3 StripScale(const Matrix3& m);
// Every row of m, the translation included, from the host's Z-up (x, y, z) to the skeleton's
// Y-up (x, z, -y).
Matrix3 ConvertToYUp(const Matrix3& m);
Point3 ConvertToYUp(const Point3& p);
// C relative to P: the identity when the two are exactly equal, else C × Inverse(P).
Matrix3 RelativePose(const Matrix3& C, const Matrix3& P);
