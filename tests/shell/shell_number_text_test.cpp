// The number texts of the output files: FloatToString against the examples and against a
// slow reference over many floats, IntToString, FindString, and the XML attribute escape.
#include "conversion.h"
#include <gtest/gtest.h>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

float FromBits(uint32_t bits)
{
    float value;
    memcpy(&value, &bits, sizeof value);
    return value;
}

uint32_t ToBits(float value)
{
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}

struct FloatCase {
    float value;
    const char* text;
};

TEST(FloatToString, Examples)
{
    const FloatCase cases[] = {
        {0.0f, "0"},
        {-0.0f, "-0"},
        {1.0f, "1"},
        {0.1f, "0.1"},
        {-2.5f, "-2.5"},
        {0.5f, "0.5"},
        {1.0f / 3.0f, "0.333333"},
        {2.0f / 3.0f, "0.666667"},
        {100.0f, "100"},
        {0.0001f, "0.0001"},
        {0.00001f, "1e-005"},
        {-0.00001f, "-1e-005"},
        {2.5e-5f, "2.5e-005"},
        {0.000123456f, "0.000123456"},
        {12345.6789f, "12345.7"},
        {123456.0f, "123456"},
        {999999.0f, "999999"},
        {999999.5f, "1e+006"},
        {1e6f, "1e+006"},
        {1234567.0f, "1.23457e+006"},
        {123456789.0f, "1.23457e+008"},
        {1e10f, "1e+010"},
        {3.4e38f, "3.4e+038"},
        {0.123456789f, "0.123457"},
        // Ties of the 17-digit text round up, unlike round-half-even.
        {0.0009765625f, "0.000976563"},
        {0.001953125f, "0.00195313"},
        {1.953125f, "1.95313"},
        {1234565.0f, "1.23457e+006"},
        {-1234565.0f, "-1.23457e+006"},
        // The extremes of the float range.
        {FromBits(0x7F7FFFFF), "3.40282e+038"},
        {FromBits(0x00800000), "1.17549e-038"},
        {FromBits(0x00000001), "1.4013e-045"},
        {FromBits(0x80000001), "-1.4013e-045"},
        // Infinities and NaNs.
        {FromBits(0x7F800000), "1.#INF"},
        {FromBits(0xFF800000), "-1.#INF"},
        {FromBits(0xFFC00000), "-1.#IND"},
        {FromBits(0x7FC00000), "1.#QNAN"},
        {FromBits(0xFFC00001), "-1.#QNAN"},
        {FromBits(0x7FC00001), "1.#QNAN"},
        {FromBits(0xFFFFFFFF), "-1.#QNAN"},
        {FromBits(0x7F800001), "1.#QNAN"},
    };
    for (const FloatCase& c : cases) {
        EXPECT_EQ(c.text, FloatToString(c.value)) << "value " << c.value;
        std::string appended = "x";
        AppendFloat(appended, c.value);
        EXPECT_EQ(std::string("x") + c.text, appended);
    }
}

TEST(FloatToString, InvalidOperationGivesTheIndefiniteNaN)
{
    volatile float zero = 0.0f;
    EXPECT_EQ("-1.#IND", FloatToString(zero / zero));
}

// The slow reference: the C library's exact 17-digit text, rounded half up to six digits as
// text, then laid out as %g does.
std::string TrimFraction(std::string text)
{
    if (text.find('.') == std::string::npos)
        return text;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

std::string ReferenceFloatText(float value)
{
    char buffer[64];
    snprintf(buffer, sizeof buffer, "%.16e", std::fabs(double(value)));
    std::string digits = std::string(1, buffer[0]) + std::string(buffer + 2, 16);
    int exponent = atoi(strchr(buffer, 'e') + 1);
    std::string six = digits.substr(0, 6);
    if (digits[6] >= '5') {
        int i = 5;
        while (i >= 0 && six[i] == '9')
            six[i--] = '0';
        if (i >= 0) {
            six[i]++;
        } else {
            six = "100000";
            exponent++;
        }
    }
    std::string text;
    if (exponent < -4 || exponent >= 6) {
        snprintf(buffer, sizeof buffer, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text = TrimFraction(six.substr(0, 1) + "." + six.substr(1)) + buffer;
    } else if (exponent >= 0) {
        text = TrimFraction(six.substr(0, exponent + 1) + "." + six.substr(exponent + 1));
    } else {
        text = TrimFraction("0." + std::string(-exponent - 1, '0') + six);
    }
    return (std::signbit(value) ? "-" : "") + text;
}

// glibc's own %g with the exponent widened to three digits: the same text except at an
// exact tie of the 17-digit text, which glibc rounds to even.
bool IsSeventeenDigitTie(float value)
{
    char buffer[64];
    snprintf(buffer, sizeof buffer, "%.16e", std::fabs(double(value)));
    return std::string(buffer + 7, 11) == "50000000000";
}

std::string LibraryFloatText(float value)
{
    char buffer[64];
    snprintf(buffer, sizeof buffer, "%g", double(value));
    std::string text = buffer;
    size_t e = text.find('e');
    if (e != std::string::npos && text.size() - e == 4)
        text.insert(e + 2, "0");
    return text;
}

std::vector<float> SampleFloats()
{
    std::vector<float> values;
    std::mt19937 random(20260101);
    std::uniform_int_distribution<uint32_t> bits;
    while (values.size() < 400000) {
        float value = FromBits(bits(random));
        if (std::isfinite(value))
            values.push_back(value);
    }
    for (float range : {1.0f, 1000.0f, 1e6f}) {
        std::uniform_real_distribution<float> uniform(-range, range);
        for (int i = 0; i < 100000; i++)
            values.push_back(uniform(random));
    }
    for (uint32_t b = 0; b < 0x7F800000; b += 8191)
        values.push_back(FromBits(b));
    // Exact ties at the seventh digit: odd m with m * 5^j of seven digits, so that
    // m * 2^-j = m * 5^j * 10^-j; and such integers times ten.
    long power = 1;
    for (int j = 0; j <= 9; j++, power *= 5) {
        for (long m = (1000000 + power - 1) / power | 1; m * power < 10000000; m += 2 * 37) {
            values.push_back(std::ldexp(float(m), -j));
            if (j == 0 && m < 3000000)
                values.push_back(float(m * 10));
        }
    }
    return values;
}

TEST(FloatToString, MatchesTheReferenceOverManyFloats)
{
    int mismatches = 0;
    for (float value : SampleFloats()) {
        std::string text = FloatToString(value);
        std::string expected = ReferenceFloatText(value);
        if (text != expected && ++mismatches <= 10)
            ADD_FAILURE() << "bits " << std::hex << ToBits(value) << ": "
                          << text << " != " << expected;
        if (!IsSeventeenDigitTie(value) && text != LibraryFloatText(value) && ++mismatches <= 10)
            ADD_FAILURE() << "bits " << std::hex << ToBits(value) << ": "
                          << text << " != %g " << LibraryFloatText(value);
    }
    EXPECT_EQ(0, mismatches);
}

TEST(IntToString, Values)
{
    struct Case {
        int value;
        const char* text;
    };
    for (const Case& c : {Case{0, "0"}, Case{7, "7"}, Case{-12, "-12"}, Case{1000, "1000"},
                          Case{INT_MAX, "2147483647"}, Case{INT_MIN, "-2147483648"}})
        EXPECT_EQ(c.text, IntToString(c.value));
}

TEST(FindString, FirstExactMatchOrMinusOne)
{
    const std::vector<std::string> list = {"a", "b", "a"};
    struct Case {
        const char* text;
        int index;
    };
    for (const Case& c : {Case{"a", 0}, Case{"b", 1}, Case{"A", -1}, Case{"", -1},
                          Case{"a ", -1}, Case{"ab", -1}})
        EXPECT_EQ(c.index, FindString(list, c.text)) << '"' << c.text << '"';
    EXPECT_EQ(-1, FindString({}, "a"));
    EXPECT_EQ(-1, FindString({}, ""));
    EXPECT_EQ(1, FindString({"x", ""}, ""));
}

// An XML reader turns a raw tab, line feed or carriage return in an attribute value into a
// blank, so those are written as references; other control characters stay.
TEST(EscapeAttribute, MarkupAndLineCharacters)
{
    struct Case {
        std::string value;
        std::string text;
    };
    const Case cases[] = {
        {"arm", "arm"},
        {"", ""},
        {"R&D <\"x\"> 'y'", "R&amp;D &lt;&quot;x&quot;&gt; 'y'"},
        {"arm\t", "arm&#9;"},
        {"arm\n", "arm&#10;"},
        {"a\r\nb", "a&#13;&#10;b"},
        {"\tx\t", "&#9;x&#9;"},
        {std::string("a\x01\x0b\x0c\x1f\x7f", 6), std::string("a\x01\x0b\x0c\x1f\x7f", 6)},
        {"&#9;", "&amp;#9;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, EscapeAttribute(c.value)) << '"' << c.value << '"';
}

}  // namespace
