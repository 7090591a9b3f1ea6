/*
 * Three-float vector arithmetic shared by positions, directions, texture coordinates and colours.
 * The compound operators change the object and return it, while the plain ones build a new value,
 * so expressions chain without touching their operands. Length and normalisation rest on the same
 * sum of squares as the dot product.
 */
#pragma once
#include "maxheap.h"
#include <cmath>

class Point3 : public MaxHeapOperators {
public:
    float x, y, z;
    Point3() : x(0), y(0), z(0) {}
    Point3(float X, float Y, float Z) : x(X), y(Y), z(Z) {}
    // The double and int forms let literals such as Point3(0, 0, 0) match exactly; mixing argument
    // types, as in (1, 2.0f, 0), is ambiguous and does not compile.
    Point3(double X, double Y, double Z) : x(float(X)), y(float(Y)), z(float(Z)) {}
    Point3(int X, int Y, int Z) : x(float(X)), y(float(Y)), z(float(Z)) {}
    // Indexes from x, so the three floats must stay adjacent and in this order; i must be 0 to 2
    // and is not checked.
    float& operator[](int i) { return (&x)[i]; }
    const float& operator[](int i) const { return (&x)[i]; }
    Point3 operator-() const { return Point3(-x, -y, -z); }
    Point3& operator+=(const Point3& a) { x += a.x; y += a.y; z += a.z; return *this; }
    Point3& operator-=(const Point3& a) { x -= a.x; y -= a.y; z -= a.z; return *this; }
    Point3& operator*=(float f) { x *= f; y *= f; z *= f; return *this; }
    Point3& operator/=(float f) { x /= f; y /= f; z /= f; return *this; }
    Point3 operator+(const Point3& a) const { return Point3(x + a.x, y + a.y, z + a.z); }
    Point3 operator-(const Point3& a) const { return Point3(x - a.x, y - a.y, z - a.z); }
    Point3 operator*(float f) const { return Point3(x * f, y * f, z * f); }
    Point3 operator/(float f) const { return Point3(x / f, y / f, z / f); }
    Point3 operator*(const Point3& a) const { return Point3(x * a.x, y * a.y, z * a.z); }
    float operator%(const Point3& a) const { return x * a.x + y * a.y + z * a.z; }  // dot
    // (1,0,0) ^ (0,1,0) gives (0,0,1), and swapping the operands flips the sign. C++ ranks ^ below
    // + and ==, so bracket it inside larger expressions.
    Point3 operator^(const Point3& a) const {                                        // cross
        return Point3(y * a.z - z * a.y, z * a.x - x * a.z, x * a.y - y * a.x);
    }
    // Exact, element by element: +0 equals -0, NaN equals nothing.
    int operator==(const Point3& a) const { return x == a.x && y == a.y && z == a.z; }
    int operator!=(const Point3& a) const { return !(*this == a); }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    float LengthSquared() const { return x * x + y * y + z * z; }
    Point3 Normalize() const;  // unit vector; a zero vector stays (0, 0, 0)
};
inline Point3 operator*(float f, const Point3& a) { return a * f; }
Point3 Normalize(const Point3& p);
float Length(const Point3& p);
typedef Point3 UVVert;
typedef Point3 VertColor;
