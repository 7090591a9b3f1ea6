// Shoemake's polar decomposition of an affine matrix (Graphics Gems IV).
#pragma once
#include "quat.h"

// The parts reassemble, in the row-vector order of Matrix3, as
// Inverse(u) * Scale(k) * u * q * Scale(f, f, f) * Translate(t), each quaternion as its matrix.
struct AffineParts {
    Point3 t;  // translation
    Quat q;    // essential rotation
    Quat u;    // stretch rotation
    Point3 k;  // stretch factors, never negative
    float f;   // sign of the determinant: +1, or -1 for a mirroring matrix
};

void decomp_affine(Matrix3 A, AffineParts* parts);
