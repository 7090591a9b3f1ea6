// The frame-range field's parsing: the comma tokens, the numbers as atoi reads them, the
// ranges and their total.
#include "skeleton_fixture.h"
#include <climits>

namespace {

// A reversed range is kept as typed and counts the frames between its ends, as the forward
// range over them does.
TEST(FrameRangesTest, TextsGiveRangesInOrderAndTheirTotal)
{
    // The total is the sum over the ranges of the distance between the ends plus one, so
    // 0-100,150-200 gives 101 + 51 = 152.
    struct Case {
        std::string text, ranges;
        int total;
    };
    // A token is split at its first dash, and a missing side reads as 0: "-5" is 0 to 5, and "--5"
    // leaves "-5" as the end. In "10-20-30" the end text is "20-30", of which the number reader
    // takes 20. A blank token still makes the range (0,0), while an empty one makes none.
    const Case cases[] = {
        {"0-100,150-200", "(0,100)(150,200)", 152},
        {"5", "(5,5)", 1},
        {"10 - 20", "(10,20)", 11},
        {" 7 ,\t8", "(7,7)(8,8)", 2},
        {"-5", "(0,5)", 6},
        {"7-", "(7,0)", 8},
        {"10-20-30", "(10,20)", 11},
        {"10-5", "(10,5)", 6},
        {",,3,,", "(3,3)", 1},
        {"abc", "(0,0)", 1},
        {" ", "(0,0)", 1},
        {"", "", 0},
        {",,,", "", 0},
        {"+3-+4", "(3,4)", 2},
        {"--5", "(0,-5)", 6},
        {"12abc-3x", "(12,3)", 10},
        {"20-30,0-10", "(20,30)(0,10)", 22},
        // Beyond the int range: the nearest int, and the total wraps as 32-bit ints do.
        {"99999999999", "(2147483647,2147483647)", 1},
        {"0-99999999999", "(0,2147483647)", INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        std::vector<Range> ranges;
        int total = 0;
        AppendFrameRanges(c.text, ranges, total);
        EXPECT_EQ(c.ranges, skeleton::DescribeRanges(ranges));
        EXPECT_EQ(c.total, total);
    }
}

TEST(FrameRangesTest, RangesAndTotalAreAppended)
{
    // Neither argument is cleared by the call, so 2 + 2 gives 4; a caller that wants a fresh
    // result has to empty both first.
    std::vector<Range> ranges = {{1, 2}};
    int total = 2;
    AppendFrameRanges("5-6", ranges, total);
    EXPECT_EQ("(1,2)(5,6)", skeleton::DescribeRanges(ranges));
    EXPECT_EQ(4, total);
}

TEST(FrameRangesTest, ForwardRangeRunsFromTheEarlierFrame)
{
    struct Case {
        Range range;
        std::string forward;
    };
    // The ends are swapped, not computed with, so even the two extremes of int come out exact.
    const Case cases[] = {{{10, 40}, "(10,40)"}, {{40, 10}, "(10,40)"}, {{5, 5}, "(5,5)"},
                          {{0, -5}, "(-5,0)"}, {{INT_MAX, INT_MIN}, "(-2147483648,2147483647)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(skeleton::DescribeRanges({c.range}));
        EXPECT_EQ(c.forward, skeleton::DescribeRanges({ForwardRange(c.range)}));
    }
}

TEST(FrameRangesTest, CommaTokensKeepBlanksAndCase)
{
    // Blanks belong to the token, which is why a prefix typed after a comma and a blank matches
    // only names that begin with that blank. Empty tokens are dropped.
    EXPECT_EQ((std::vector<std::string>{" m_", "Bone "}), CommaTokens(" m_,Bone "));
    EXPECT_EQ((std::vector<std::string>{"a", "b"}), CommaTokens(",a,,b,"));
    EXPECT_EQ(std::vector<std::string>{" "}, CommaTokens(" "));
    EXPECT_TRUE(CommaTokens("").empty());
    EXPECT_TRUE(CommaTokens(",").empty());
}

TEST(FrameRangesTest, FrameNumbersReadAsAtoiReadsThem)
{
    struct Case {
        std::string text;
        int value;
    };
    // Reading stops at the first character that does not fit, so "0x10" is 0 and "1e3" is 1, and a
    // blank after the sign leaves no digits. Values out of range become the nearest int, a case
    // that atoi itself leaves undefined.
    const Case cases[] = {
        {"42", 42},       {"  -42", -42}, {"+7", 7},      {"\t\n 3", 3},
        {"3.9", 3},       {"0x10", 0},    {"", 0},        {"-", 0},
        {"- 4", 0},       {"1e3", 1},     {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},          {"-2147483648", INT_MIN},
        {"-99999999999999999999", INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, ReadFrameNumber(c.text)) << "\"" << c.text << "\"";
}

TEST(FrameRangesTest, FramesToTicksWrapLikeThirtyTwoBitInts)
{
    EXPECT_EQ(1600, FrameToTicks(10, 160));
    EXPECT_EQ(-320, FrameToTicks(-2, 160));
    // The product is 160 * 2^31 - 160; the first term is a multiple of 2^32 and vanishes, which
    // leaves -160.
    EXPECT_EQ(-160, FrameToTicks(INT_MAX, 160));
}

}  // namespace
