// Scale removal, the Y-up conversion and relative poses of bones.
#include "skeleton_matrices.h"

Matrix3 StripScale(const Matrix3& m)
{
    AffineParts parts;
    decomp_affine(m, &parts);
    Matrix3 rotation;
    parts.q.MakeMatrix(rotation, false);
    rotation.SetRow(3, parts.t);
    return rotation;
}

namespace {

// Inverse of the axis matrix that takes the skeleton's Y-up axes to the host's Z-up ones.
const Matrix3& ZUpToYUp()
{
    static const Matrix3 inverse = Inverse(Matrix3(Point3(1.0f, 0.0f, 0.0f),
                                                   Point3(0.0f, 0.0f, 1.0f),
                                                   Point3(0.0f, -1.0f, 0.0f),
                                                   Point3(0.0f, 0.0f, 0.0f)));
    return inverse;
}

}  // namespace

Matrix3 ConvertToYUp(const Matrix3& m)
{
    return m * ZUpToYUp();
}

// The same products as for a matrix row, so that a zero comes out as the bind pose's does.
Point3 ConvertToYUp(const Point3& p)
{
    return VectorTransform(ZUpToYUp(), p);
}

Matrix3 RelativePose(const Matrix3& C, const Matrix3& P)
{
    if (C == P) {
        Matrix3 identity;
        identity.IdentityMatrix();
        return identity;
    }
    return C * Inverse(P);
}
