// Basic host types: time, class ids, intervals, strings.
#pragma once
#include "windows.h"
#include <string>

// Gives the host headers their common value types and constants, which are plain values with no
// shared state. Text is narrow char, and time is a signed count of ticks that Interval pairs into
// ranges. A plug-in class is looked up by two keys together: a super class id for its kind and a
// two-part Class_ID for the class itself, as FindClassDesc takes them.
typedef char MCHAR;
typedef char TCHAR;
#define _M(x) x
#define _T(x) x

typedef int TimeValue;
typedef ULONG SClass_ID;
typedef short BlockID;
typedef short ParamID;
typedef int StringResID;
typedef unsigned short MtlID;

// The two infinities are the ends of the 32-bit int range, so adding to the positive one or
// subtracting from the negative one overflows.
#define TIME_PosInfinity TimeValue(0x7fffffff)
#define TIME_NegInfinity TimeValue(0x80000000)
// At a scene's default of 160 ticks per frame this makes 4800 / 160 = 30 frames per second.
#define TIME_TICKSPERSEC 4800

class Class_ID {
public:
    Class_ID() : a(0xffffffff), b(0xffffffff) {}
    Class_ID(ULONG aa, ULONG bb) : a(aa), b(bb) {}
    ULONG PartA() const { return a; }
    ULONG PartB() const { return b; }
    void SetPartA(ULONG aa) { a = aa; }
    void SetPartB(ULONG bb) { b = bb; }
    bool operator==(const Class_ID& o) const { return a == o.a && b == o.b; }
    bool operator!=(const Class_ID& o) const { return !(*this == o); }
    // Part B decides only when the A parts tie: (2, 5) < (2, 7) < (3, 0). This agrees with ==, so
    // ids can be keys of ordered containers.
    bool operator<(const Class_ID& o) const { return a < o.a || (a == o.a && b < o.b); }
private:
    ULONG a, b;
};

class Interface_ID {
public:
    Interface_ID() : a(0xffffffff), b(0xffffffff) {}
    Interface_ID(ULONG aa, ULONG bb) : a(aa), b(bb) {}
    ULONG PartA() const { return a; }
    ULONG PartB() const { return b; }
    bool operator==(const Interface_ID& o) const { return a == o.a && b == o.b; }
    bool operator!=(const Interface_ID& o) const { return !(*this == o); }
private:
    ULONG a, b;
};

// An inclusive range of ticks.
class Interval {
public:
    Interval(TimeValue s, TimeValue e) : start(s), end(e) {}
    Interval() : start(TIME_NegInfinity), end(TIME_NegInfinity) {}  // the empty interval
    void Set(TimeValue s, TimeValue e) { start = s; end = e; }
    void SetStart(TimeValue s) { start = s; }
    void SetEnd(TimeValue e) { end = e; }
    TimeValue Start() const { return start; }
    TimeValue End() const { return end; }
    // Both ends count, hence the + 1: 0 to 16000 lasts 16001 ticks.
    TimeValue Duration() const { return end - start + 1; }
    BOOL InInterval(TimeValue t) const { return t >= start && t <= end; }
    bool operator==(const Interval& o) const { return start == o.start && end == o.end; }
private:
    TimeValue start, end;
};
#define FOREVER Interval(TIME_NegInfinity, TIME_PosInfinity)
// Equal to a default-constructed Interval, so == matches the two.
#define NEVER Interval(TIME_NegInfinity, TIME_NegInfinity)

// The host's string class (MSTR/TSTR).
class CStr {
public:
    CStr() {}
    // NULL becomes the empty string, because std::string must not be built from a null pointer.
    CStr(const char* s) : str(s ? s : "") {}
    CStr(const std::string& s) : str(s) {}
    const char* data() const { return str.c_str(); }
    // The pointer belongs to str and is good only until this object is changed or destroyed.
    operator const char*() const { return str.c_str(); }
    int Length() const { return int(str.size()); }
    CStr& operator=(const char* s) { str = s ? s : ""; return *this; }
    // NULL compares equal to an empty string, in line with the constructor and assignment.
    bool operator==(const char* s) const { return str == (s ? s : ""); }
    const std::string& std() const { return str; }
private:
    std::string str;
};
typedef CStr MSTR;
typedef CStr TSTR;

// Super class ids
#define GEN_DERIVOB_CLASS_ID   0x00000002
#define DERIVOB_CLASS_ID       0x00000003
#define GEOMOBJECT_CLASS_ID    0x00000010
#define CAMERA_CLASS_ID        0x00000020
#define LIGHT_CLASS_ID         0x00000030
#define SHAPE_CLASS_ID         0x00000040
#define HELPER_CLASS_ID        0x00000050
#define OSM_CLASS_ID           0x00000810
#define CTRL_MATRIX3_CLASS_ID  0x00009008
#define MATERIAL_CLASS_ID      0x00000C00
#define TEXMAP_CLASS_ID        0x00000C10
#define SCENE_EXPORT_CLASS_ID  0x00000A20
#define UTILITY_CLASS_ID       0x00001020
#define CUST_ATTRIB_CLASS_ID   0x00001160
#define PARAMETER_BLOCK2_CLASS_ID 0x00000082

// Class ids (part A; part B is 0)
#define TRIOBJ_CLASS_ID        0x0009
#define SPLINESHAPE_CLASS_ID   0x000A
#define POINTHELP_CLASS_ID     0x2013
#define DUMMY_CLASS_ID         0x876234
#define BMTEX_CLASS_ID         0x0240
#define DMTL_CLASS_ID          0x0002
#define MULTI_CLASS_ID         0x0200
#define OMNI_LIGHT_CLASS_ID    0x1011
#define SPOT_LIGHT_CLASS_ID    0x1012
#define DIR_LIGHT_CLASS_ID     0x1013

// Only declared here; one source file must define it.
extern const Class_ID triObjectClassID;
