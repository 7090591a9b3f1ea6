// Prints scene documents compactly enough to read: a value that fits in a short line stays
// on one line; longer objects and arrays take a line per key or element.
#include "scene_writer.h"
#include <algorithm>

namespace maxhost {

namespace {

const size_t kLineLimit = 100;
const size_t kIndentLimit = 100;

std::string Plain(const Json& j)
{
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Appends j on one line; false as soon as out grows beyond limit (before going deeper, so that
// a deep value costs no more than a long line).
bool TryInline(const Json& j, std::string& out, size_t limit)
{
    if (out.size() > limit)
        return false;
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

// Indentation stops growing past kIndentLimit levels, so that a deep hierarchy gives a file
// that grows with its depth, not with the square of it.
std::string Indent(size_t depth)
{
    return std::string(2 * std::min(depth, kIndentLimit), ' ');
}

// Without recursion, so that a deep document costs no stack: one open object or array per
// level that does not fit on a line, with its next element.
void Print(const Json& root, std::string& out)
{
    struct Open {
        const Json* j;
        Json::const_iterator next;
        size_t depth;
    };
    std::vector<Open> open;
    auto value = [&](const Json& j, size_t depth) {
        std::string line;
        if (TryInline(j, line, kLineLimit)) {
            out += line;
        } else if (j.is_object() || j.is_array()) {
            out += j.is_object() ? "{\n" : "[\n";
            open.push_back({&j, j.begin(), depth});
        } else {
            out += Plain(j);
        }
    };
    value(root, 0);
    while (!open.empty()) {
        Open& top = open.back();
        if (top.next == top.j->end()) {
            out += "\n" + Indent(top.depth) + (top.j->is_object() ? "}" : "]");
            open.pop_back();
            continue;
        }
        Json::const_iterator item = top.next++;
        out += item == top.j->begin() ? "" : ",\n";
        out += Indent(top.depth + 1);
        if (top.j->is_object())
            out += Plain(Json(item.key())) + ": ";
        value(*item, top.depth + 1);
    }
}

}  // namespace

std::string PrintJson(const Json& j)
{
    std::string out;
    Print(j, out);
    return out + "\n";
}

}  // namespace maxhost
