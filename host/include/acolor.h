/*
 * Holds an RGB triple of floats that is never clamped, so scaling can push a channel past 1, and
 * equality compares the channels exactly.
 */
#pragma once
#include "point3.h"

class Color : public MaxHeapOperators {
public:
    float r, g, b;
    Color() : r(0), g(0), b(0) {}
    Color(float R, float G, float B) : r(R), g(G), b(B) {}
    explicit Color(const Point3& p) : r(p.x), g(p.y), b(p.z) {}
    Color operator*(float f) const { return Color(r * f, g * f, b * f); }
    Color& operator*=(float f) { r *= f; g *= f; b *= f; return *this; }
    bool operator==(const Color& c) const { return r == c.r && g == c.g && b == c.b; }
};
