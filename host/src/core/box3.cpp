// Box3: a bounding box that grows by points and boxes.
#include "box3.h"
#include <algorithm>

void Box3::Init()
{
    // The inverted corners mark the box as empty: pmin.x > pmax.x satisfies IsEmpty, so the first
    // point added replaces both corners.
    pmin = Point3(1e30f, 1e30f, 1e30f);
    pmax = Point3(-1e30f, -1e30f, -1e30f);
}

int Box3::IsEmpty() const
{
    return pmin.x > pmax.x || pmin.y > pmax.y || pmin.z > pmax.z;
}

Box3& Box3::operator+=(const Point3& p)
{
    if (IsEmpty()) {
        pmin = pmax = p;
        return *this;
    }
    for (int i = 0; i < 3; i++) {
        pmin[i] = std::min(pmin[i], p[i]);
        pmax[i] = std::max(pmax[i], p[i]);
    }
    return *this;
}

Box3& Box3::operator+=(const Box3& b)
{
    // Added as points, the inverted corners of an empty box would stretch this box to ±1e30.
    if (b.IsEmpty())
        return *this;
    *this += b.pmin;
    *this += b.pmax;
    return *this;
}
