// Conversion of nodes to triangle meshes, and the number texts of the output files.
#include "conversion.h"
#include <charconv>
#include <cmath>
#include <cstring>

TriObject* EvalToTriObject(INode* node, TimeValue t, bool& deleteIt)
{
    deleteIt = false;
    Object* obj = node->EvalWorldState(t, TRUE).obj;
    if (!obj->CanConvertToType(Class_ID(TRIOBJ_CLASS_ID, 0)))
        return NULL;
    TriObject* tri = static_cast<TriObject*>(obj->ConvertToType(t, Class_ID(TRIOBJ_CLASS_ID, 0)));
    if (tri && tri != obj)
        deleteIt = true;
    return tri;
}

int TriangleFaceCount(INode* node, TimeValue t)
{
    bool deleteIt = false;
    TriObject* tri = EvalToTriObject(node, t, deleteIt);
    if (tri == NULL)
        return -1;
    int faces = tri->GetMesh().getNumFaces();
    // A temporary object goes at once: the export converts the node again when it writes it.
    if (deleteIt)
        tri->DeleteThis();
    return faces;
}

// Digit loops of our own rather than std::to_chars and std::from_chars for integers: their
// templates carry unique-symbol tables that would keep the library from unloading.
std::string IntToString(int value)
{
    char text[12];
    char* end = text + sizeof text;
    char* start = end;
    unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    do {
        *--start = char('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0)
        *--start = '-';
    return std::string(start, end);
}

namespace {

// The text follows the number format of the Windows C run time that the files were first
// written with: the value is taken to 17 significant digits, then rounded half up to six.

const int SIGNIFICANT_DIGITS = 6;
const int FLOAT_TEXT_SIZE = 32;

// Six significant digits: mantissa in [100000, 999999] and the decimal exponent.
struct RoundedFloat {
    int mantissa;
    int exponent;
};

void CarryIntoExponent(RoundedFloat& r)
{
    if (r.mantissa == 1000000) {
        r.mantissa = 100000;
        r.exponent++;
    }
}

// Through the 17-digit decimal text of the value: exact for every finite value.
RoundedFloat RoundThroughDigits(double magnitude)
{
    char text[FLOAT_TEXT_SIZE];
    const int fractionDigits = 16;
    char* end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific,
                              fractionDigits).ptr;
    // text: d.dddddddddddddddde[+-]XX
    int mantissa = text[0] - '0';
    for (int i = 2; i < 2 + SIGNIFICANT_DIGITS - 1; i++)
        mantissa = mantissa * 10 + (text[i] - '0');
    if (text[2 + SIGNIFICANT_DIGITS - 1] >= '5')
        mantissa++;
    const int exponentSign = 19;
    int exponent = 0;
    for (const char* digit = text + exponentSign + 1; digit < end; digit++)
        exponent = exponent * 10 + (*digit - '0');
    if (text[exponentSign] == '-')
        exponent = -exponent;
    RoundedFloat r{mantissa, exponent};
    CarryIntoExponent(r);
    return r;
}

const double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                               1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                               1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
const int MAX_EXACT_POWER = 22;

// magnitude * 10^k with a single rounding, for |k| <= MAX_EXACT_POWER.
double ScaleByPowerOfTen(double magnitude, int k)
{
    return k >= 0 ? magnitude * kPowersOfTen[k] : magnitude / kPowersOfTen[-k];
}

// floor(log10(2^binaryExponent)), for the float range of exponents.
int DecimalExponentOfPowerOfTwo(int binaryExponent)
{
    return (binaryExponent * 78913) >> 18;
}

// In double arithmetic, falling back to the digit text near a tie, near a power of ten or
// out of range. The scaled value's error (below 1e-10) is far inside the margin; the 17-digit
// rounding moves the tie by at most 5e-12.
RoundedFloat RoundFloat(double magnitude, int binaryExponent)
{
    const double lowest = 1e5, limit = 1e6, tieMargin = 1e-9;
    // The value lies in [2^e, 2^(e+1)): its decimal exponent is this one or the next.
    int exponent = DecimalExponentOfPowerOfTwo(binaryExponent);
    int k = SIGNIFICANT_DIGITS - 1 - exponent;
    if (k > MAX_EXACT_POWER || k - 1 < -MAX_EXACT_POWER)
        return RoundThroughDigits(magnitude);
    double scaled = ScaleByPowerOfTen(magnitude, k);
    if (scaled >= limit) {
        scaled = ScaleByPowerOfTen(magnitude, k - 1);
        exponent++;
    }
    if (scaled < lowest || scaled >= limit)
        return RoundThroughDigits(magnitude);
    int whole = int(scaled);
    double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) <= tieMargin)
        return RoundThroughDigits(magnitude);
    RoundedFloat r{whole + (fraction > 0.5 ? 1 : 0), exponent};
    CarryIntoExponent(r);
    return r;
}

// Fixed-size copies into the FLOAT_TEXT_SIZE output, then the end pointer moved to the
// length wanted: cheaper than loops of varying length on the writers' hot path.
const int DIGIT_BUFFER_SIZE = 2 * SIGNIFICANT_DIGITS;

// The number of digits left when trailing zeros are dropped (at least one).
int UsedDigits(int mantissa)
{
    int used = SIGNIFICANT_DIGITS;
    while (used > 1 && mantissa % 10 == 0) {
        mantissa /= 10;
        used--;
    }
    return used;
}

char* WriteExponentStyle(char* out, const char* digits, int used, int x)
{
    out[0] = digits[0];
    out[1] = '.';
    memcpy(out + 2, digits + 1, SIGNIFICANT_DIGITS - 1);
    out += used > 1 ? used + 1 : 1;
    int magnitude = x < 0 ? -x : x;
    out[0] = 'e';
    out[1] = x < 0 ? '-' : '+';
    out[2] = char('0' + magnitude / 100);
    out[3] = char('0' + magnitude / 10 % 10);
    out[4] = char('0' + magnitude % 10);
    return out + 5;
}

// x from 0 to 5: x + 1 integer digits.
char* WritePlainStyle(char* out, const char* digits, int used, int x)
{
    memcpy(out, digits, SIGNIFICANT_DIGITS);
    out[x + 1] = '.';
    memcpy(out + x + 2, digits + x + 1, SIGNIFICANT_DIGITS);
    return out + (used > x + 1 ? used + 1 : x + 1);
}

// x from -4 to -1: "0." and -x - 1 zeros before the digits.
char* WriteSmallPlainStyle(char* out, const char* digits, int used, int x)
{
    memcpy(out, "0.000", 5);
    out += 1 - x;
    memcpy(out, digits, SIGNIFICANT_DIGITS);
    return out + used;
}

// The digits of r in place of %g: plain between 1e-4 and 1e6, else with a three-digit
// exponent; trailing zeros and a bare decimal point dropped.
char* WriteRounded(char* out, const RoundedFloat& r)
{
    char digits[DIGIT_BUFFER_SIZE] = {};
    int value = r.mantissa;
    for (int i = SIGNIFICANT_DIGITS - 1; i >= 0; i--, value /= 10)
        digits[i] = char('0' + value % 10);
    int used = UsedDigits(r.mantissa);
    int x = r.exponent;
    if (x < -4 || x >= SIGNIFICANT_DIGITS)
        return WriteExponentStyle(out, digits, used, x);
    if (x >= 0)
        return WritePlainStyle(out, digits, used, x);
    return WriteSmallPlainStyle(out, digits, used, x);
}

char* WriteText(char* out, const char* text)
{
    size_t len = strlen(text);
    memcpy(out, text, len);
    return out + len;
}

// Writes the text of value into out (FLOAT_TEXT_SIZE bytes); returns its end.
char* WriteFloat(char* out, float value)
{
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    bool negative = (bits >> 31) != 0;
    uint32_t biasedExponent = (bits >> 23) & 0xFF;
    uint32_t fraction = bits & 0x7FFFFF;
    const uint32_t quietBit = 0x400000;

    if (biasedExponent == 0xFF && fraction != 0) {
        // The x86 "indefinite" NaN, what an invalid operation gives, has its own text.
        if (negative && fraction == quietBit)
            return WriteText(out, "-1.#IND");
        return WriteText(out, negative ? "-1.#QNAN" : "1.#QNAN");
    }
    if (negative)
        *out++ = '-';
    if (biasedExponent == 0xFF)
        return WriteText(out, "1.#INF");
    if (biasedExponent == 0 && fraction == 0) {
        *out++ = '0';
        return out;
    }
    double magnitude = std::fabs(double(value));
    if (biasedExponent == 0)
        return WriteRounded(out, RoundThroughDigits(magnitude));
    return WriteRounded(out, RoundFloat(magnitude, int(biasedExponent) - 127));
}

}  // namespace

std::string FloatToString(float value)
{
    char text[FLOAT_TEXT_SIZE];
    return std::string(text, WriteFloat(text, value));
}

void AppendFloat(std::string& out, float value)
{
    char text[FLOAT_TEXT_SIZE];
    out.append(text, size_t(WriteFloat(text, value) - text));
}

// The attributes are put together in a buffer and appended at once: the writers append a
// point for every vertex and keyframe.
void AppendXYZ(std::string& out, const char* element, float x, float y, float z)
{
    char text[3 * FLOAT_TEXT_SIZE + 32];
    char* end = WriteText(text, " x=\"");
    end = WriteFloat(end, x);
    end = WriteText(end, "\" y=\"");
    end = WriteFloat(end, y);
    end = WriteText(end, "\" z=\"");
    end = WriteFloat(end, z);
    end = WriteText(end, "\"/>\n");
    out += element;
    out.append(text, size_t(end - text));
}

int FindString(const std::vector<std::string>& list, const std::string& text)
{
    for (size_t i = 0; i < list.size(); i++) {
        if (list[i] == text)
            return int(i);
    }
    return -1;
}

std::string EscapeAttribute(const std::string& value)
{
    std::string escaped;
    escaped.reserve(value.size());
    for (char c : value) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        // An XML reader turns these into blanks in an attribute value; references keep them.
        case '\t': escaped += "&#9;"; break;
        case '\n': escaped += "&#10;"; break;
        case '\r': escaped += "&#13;"; break;
        default: escaped += c; break;
        }
    }
    return escaped;
}
