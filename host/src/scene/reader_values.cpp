// Checked values of the scene reader.
#include "scene_reader.h"
#include "maxhost/errors.h"
#include <cmath>
#include <cstdlib>

namespace maxhost {

// Keys are escaped as JSON pointers want ("~" as "~0", "/" as "~1").
std::string ChildPath(const std::string& at, const std::string& key)
{
    // Built in one pass, so that a "~" written as part of an escape is not escaped again: "a/b~c"
    // becomes "a~1b~0c".
    std::string escaped;
    for (char c : key) {
        if (c == '~')
            escaped += "~0";
        else if (c == '/')
            escaped += "~1";
        else
            escaped += c;
    }
    return at + "/" + escaped;
}

std::string ItemPath(const std::string& at, size_t index)
{
    return at + "/" + std::to_string(index);
}

// Inside the node tree, `at` is relative to the node being read.
void SceneReader::Fail(const std::string& at, const std::string& cause) const
{
    // Outside the node tree NodePath is empty and `at` is the whole place. If both are empty the
    // fault lies with the document itself, shown as "/".
    std::string where = NodePath() + at;
    SceneFileError(EXIT_DATAERR, file, where.empty() ? "/" : where, cause);
}

namespace {

// "a, b or c".
std::string KeyList(std::initializer_list<const char*> keys)
{
    std::string list;
    size_t i = 0;
    for (const char* key : keys) {
        // After the first key, i counts the keys including the current one, so the last is the one
        // where it reaches the size. For three keys it gives ", " at 2 and " or " at 3; a single
        // key stands alone.
        if (i > 0)
            list += ++i == keys.size() ? " or " : ", ";
        else
            ++i;
        list += key;
    }
    return list;
}

}  // namespace

// Refuses keys outside the list, so that a misspelt optional key is reported rather than ignored.
// It does not ask for any key to be present; callers test for those they need.
void SceneReader::CheckObject(const Json& j, const std::string& at,
                              std::initializer_list<const char*> keys) const
{
    if (!j.is_object())
        Fail(at, "expected an object");
    for (const auto& item : j.items()) {
        bool known = false;
        // item.key() is a std::string, so this compares the characters and not the pointers.
        for (const char* key : keys)
            known = known || item.key() == key;
        if (!known)
            Fail(ChildPath(at, item.key()), "unknown key (expected " + KeyList(keys) + ")");
    }
}

// Both bounds are inclusive. A number written with a fraction, even 3.0, is not taken as whole.
long long SceneReader::Whole(const Json& j, const std::string& at, long long min,
                             long long max) const
{
    bool whole = j.is_number_integer();
    long long value = 0;
    // Numbers above the long long range would change their value in the conversion below, so an
    // unsigned one is first compared with max as unsigned. With max at 65535, 70000 is turned down
    // here.
    if (j.is_number_unsigned())
        whole = j.get<unsigned long long>() <= static_cast<unsigned long long>(max);
    if (whole)
        value = j.get<long long>();
    if (!whole || value < min || value > max) {
        Fail(at, "expected a whole number from " + std::to_string(min) + " to " +
                     std::to_string(max));
    }
    return value;
}

// Beyond the float range a value would become an infinity, which no scene file can hold.
float SceneReader::Number(const Json& j, const std::string& at) const
{
    if (!j.is_number())
        Fail(at, "expected a number");
    // Too large a value, such as 1e39, becomes an infinity and fails below. Too small a one, such
    // as 1e-50, becomes 0 and passes.
    float value = float(j.get<double>());
    if (!std::isfinite(value))
        Fail(at, "the number is beyond the range of a float");
    return value;
}

bool SceneReader::Bool(const Json& j, const std::string& at) const
{
    // Strict: 0, 1 and null are not taken for a truth value.
    if (!j.is_boolean())
        Fail(at, "expected true or false");
    return j.get<bool>();
}

// The host's texts end at the first NUL: one inside would cut the text short on saving.
std::string SceneReader::Text(const Json& j, const std::string& at) const
{
    if (!j.is_string())
        Fail(at, "expected a text");
    const std::string& text = j.get_ref<const std::string&>();
    if (text.find('\0') != std::string::npos)
        Fail(at, "the text holds U+0000, where the host's texts end");
    return text;
}

// Returns its argument, so that a check can stand inside an expression. The reference lasts as
// long as the value passed in.
const Json& SceneReader::Array(const Json& j, const std::string& at) const
{
    if (!j.is_array())
        Fail(at, "expected an array");
    return j;
}

const Json& SceneReader::OptionalArray(const Json& j, const char* key,
                                       const std::string& at) const
{
    // Static, because a reference to it is returned; a local array would be gone by then. Just a
    // missing key gives the empty array: a key set to null is present and fails in Array.
    static const Json kEmpty = Json::array();
    return j.contains(key) ? Array(j[key], at) : kEmpty;
}

// The caller words what it expected, since the same check serves corners, vectors, matrix rows and
// pairs.
const Json& SceneReader::ArrayOfSize(const Json& j, const std::string& at, size_t size,
                                     const std::string& expected) const
{
    if (!j.is_array() || j.size() != size)
        Fail(at, "expected " + expected);
    return j;
}

Point3 SceneReader::Vector3(const Json& j, const std::string& at) const
{
    ArrayOfSize(j, at, 3, "three numbers");
    return Point3(Number(j[0], ItemPath(at, 0)), Number(j[1], ItemPath(at, 1)),
                  Number(j[2], ItemPath(at, 2)));
}

namespace {

// A class-id word: a number or a hexadecimal text such as "0x389D4B26".
bool ClassWord(const Json& j, ULONG& word)
{
    // Larger numbers would lose their upper bits in the cast to ULONG, so they are refused.
    if (j.is_number_unsigned() && j.get<unsigned long long>() <= 0xFFFFFFFFull) {
        word = ULONG(j.get<unsigned long long>());
        return true;
    }
    if (!j.is_string())
        return false;
    const std::string text = j.get<std::string>();
    // "0x" and one to eight further characters, so that the value fits in 32 bits.
    if (text.size() < 3 || text.size() > 10 || text[0] != '0' || (text[1] != 'x' && text[1] != 'X'))
        return false;
    char* end = NULL;
    unsigned long value = std::strtoul(text.c_str() + 2, &end, 16);
    // strtoul stops at the first character that is no digit, so "0x12G4" leaves end at the G. It
    // would also skip a leading space or take a sign, hence the look at text[2].
    if (*end != '\0' || text[2] == '-' || text[2] == '+' || text[2] == ' ')
        return false;
    word = ULONG(value);
    return true;
}

}  // namespace

Class_ID SceneReader::ClassIdOf(const Json& j, const std::string& at) const
{
    ULONG a = 0, b = 0;
    // The order matters: the type and size are tested before the two elements are touched.
    if (!j.is_array() || j.size() != 2 || !ClassWord(j[0], a) || !ClassWord(j[1], b))
        Fail(at, "expected a class id: two words, each a number or a hexadecimal text");
    return Class_ID(a, b);
}

Class_ID SceneReader::NamedClass(const Json& j, const std::string& at, const ClassName* table,
                                 size_t count) const
{
    // A text is looked up as a name, even one like "0x1234". A class id has to be given as an
    // array of two words and goes to ClassIdOf.
    if (!j.is_string())
        return ClassIdOf(j, at);
    const std::string name = j.get<std::string>();
    if (const ClassName* entry = FindClassName(name, table, count))
        return entry->cls;
    Fail(at, "unknown class \"" + name + "\" (expected " + ClassNameList(table, count) +
                 " or a class id)");
}

}  // namespace maxhost
