// Prints scene documents compactly enough to read: a value that fits in a short line stays
// on one line; longer objects and arrays take a line per key or element.
#include "scene_writer.h"

namespace maxhost {

namespace {

const size_t kLineLimit = 100;

std::string Plain(const Json& j)
{
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Appends j on one line; false as soon as out grows beyond limit.
bool TryInline(const Json& j, std::string& out, size_t limit)
{
    if (j.is_object()) {
        out += "{";
        size_t i = 0;
        for (const auto& item : j.items()) {
            out += (i++ ? ", " : "") + Plain(Json(item.key())) + ": ";
            if (!TryInline(item.value(), out, limit))
                return false;
        }
        out += "}";
    } else if (j.is_array()) {
        out += "[";
        for (size_t i = 0; i < j.size(); ++i) {
            out += i ? ", " : "";
            if (!TryInline(j[i], out, limit))
                return false;
        }
        out += "]";
    } else {
        out += Plain(j);
    }
    return out.size() <= limit;
}

void Print(const Json& j, const std::string& indent, std::string& out)
{
    std::string line;
    if (TryInline(j, line, kLineLimit)) {
        out += line;
        return;
    }
    const std::string inner = indent + "  ";
    if (j.is_object()) {
        out += "{\n";
        size_t i = 0;
        for (const auto& item : j.items()) {
            out += inner + Plain(Json(item.key())) + ": ";
            Print(item.value(), inner, out);
            out += ++i < j.size() ? ",\n" : "\n";
        }
        out += indent + "}";
    } else if (j.is_array()) {
        out += "[\n";
        for (size_t i = 0; i < j.size(); ++i) {
            out += inner;
            Print(j[i], inner, out);
            out += i + 1 < j.size() ? ",\n" : "\n";
        }
        out += indent + "]";
    } else {
        out += Plain(j);
    }
}

}  // namespace

std::string PrintJson(const Json& j)
{
    std::string out;
    Print(j, "", out);
    return out + "\n";
}

}  // namespace maxhost
