// Axis-aligned boxes of the host's geometry library.
#pragma once
#include "point3.h"

class Matrix3;

class Box3 : public MaxHeapOperators {
public:
    Point3 pmin, pmax;
    Box3() { Init(); }
    Box3(const Point3& p, const Point3& q) : pmin(p), pmax(q) {}
    // The empty box: pmin above pmax.
    void Init();
    int IsEmpty() const;
    Point3 Min() const { return pmin; }
    Point3 Max() const { return pmax; }
    Point3 Center() const { return (pmin + pmax) / 2.0f; }
    Point3 Width() const { return pmax - pmin; }
    // Grows the box to hold p, or b; an empty b changes nothing.
    Box3& operator+=(const Point3& p);
    Box3& operator+=(const Box3& b);
};
