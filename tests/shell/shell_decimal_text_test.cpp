// The decimal-number reader of the exporters' scale fields.
#include "decimal_text.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

TEST(DecimalTextTest, ReadsTheLeadingDecimalNumberOnly)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"0.1", 0.1},
        {"2", 2},
        {"  \t-1.5", -1.5},
        {"+3", 3},
        {".5", 0.5},
        {"5.", 5},
        {"1e2", 100},
        {"1E-2", 0.01},
        {"2.5e+1x", 25},
        {"0,5", 0},
        {"1,5", 1},
        {"1.2.3", 1.2},
        {"abc", 0},
        {"", 0},
        {".", 0},
        {"-", 0},
        {"- 1", 0},
        {"e5", 0},
        // An exponent marker without digits ends the number before it.
        {"3e", 3},
        {"3e+", 3},
        {"3ex", 3},
        // Hex, infinities and NaN are no decimal numbers.
        {"0x10", 0},
        {"inf", 0},
        {"-infinity", 0},
        {"nan", 0},
        {"1e-400", 0},
        {"0.000e999999999999", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, ReadDecimalNumber(c.text)) << "\"" << c.text << "\"";
}

TEST(DecimalTextTest, NumbersBeyondADoubleGiveInfinities)
{
    EXPECT_EQ(HUGE_VAL, ReadDecimalNumber("1e400"));
    EXPECT_EQ(-HUGE_VAL, ReadDecimalNumber("-123.4e99999999999"));
    EXPECT_EQ(HUGE_VAL, ReadDecimalNumber("0.001e312"));
    EXPECT_EQ(0.0, ReadDecimalNumber("1000e-400"));
    EXPECT_TRUE(std::signbit(ReadDecimalNumber("-1e-400")));
}

}  // namespace
