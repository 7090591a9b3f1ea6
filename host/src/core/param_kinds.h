// How parameter types are stored and read: the four kinds of value a block holds.
#pragma once
#include "iparamb2.h"

namespace maxhost {

enum class ValueKind { Float, Int, Point, String, Unknown };

inline ValueKind KindOf(int type) {
    switch (type) {
    case TYPE_FLOAT: case TYPE_ANGLE: case TYPE_PCNT_FRAC: case TYPE_WORLD:
        return ValueKind::Float;
    case TYPE_INT: case TYPE_BOOL:
        return ValueKind::Int;
    case TYPE_POINT3: case TYPE_RGBA:
        return ValueKind::Point;
    case TYPE_STRING: case TYPE_FILENAME:
        return ValueKind::String;
    default:
        return ValueKind::Unknown;
    }
}

}  // namespace maxhost
