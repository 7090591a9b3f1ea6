// Parsing the frame-range, prefix and tag fields of the options dialog.
#include "frame_ranges.h"
#include <climits>
#include <cstdint>

namespace {

bool IsBlank(char c)
{
    // The range from tab to carriage return also takes in line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Sums and products of frame numbers wrap instead of overflowing: the texts are not checked.
int WrapToInt(int64_t value)
{
    // Keeps the low 32 bits: 2147483648 becomes -2147483648.
    return int(int32_t(uint32_t(uint64_t(value))));
}

}  // namespace

std::vector<std::string> CommaTokens(const std::string& text)
{
    std::vector<std::string> tokens;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos)
            comma = text.size();
        // An empty stretch between commas is skipped, so ",a,,b" gives "a" and "b". After the last
        // token, start becomes size + 1 and the loop ends.
        if (comma > start)
            tokens.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return tokens;
}

int ReadFrameNumber(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        i++;
    bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        i++;
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; i++) {
        value = value * 10 + (text[i] - '0');
        // Holding the value at 2^31 keeps a long run of digits from overflowing 64 bits, yet still
        // lets -2147483648 be read exactly.
        if (value > int64_t(INT_MAX) + 1)
            value = int64_t(INT_MAX) + 1;
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    return int(value);
}

void AppendFrameRanges(const std::string& text, std::vector<Range>& ranges, int& totalFrames)
{
    for (const std::string& token : CommaTokens(text)) {
        Range range;
        // "5--3" gives 5 and -3. A leading '-' is the separator too: "-5" gives 0 and 5, as the
        // empty first part reads as 0.
        size_t dash = token.find('-');
        if (dash == std::string::npos) {
            range.startFrame = range.endFrame = ReadFrameNumber(token);
        } else {
            range.startFrame = ReadFrameNumber(token.substr(0, dash));
            range.endFrame = ReadFrameNumber(token.substr(dash + 1));
        }
        // The range is stored as typed but counted forwards: "20-10" adds 11 frames.
        totalFrames = WrapToInt(int64_t(totalFrames) + FramesInRange(range));
        ranges.push_back(range);
    }
}

Range ForwardRange(const Range& range)
{
    if (range.endFrame < range.startFrame)
        return Range{range.endFrame, range.startFrame};
    return range;
}

int FrameToTicks(int frame, int ticksPerFrame)
{
    // The product is formed in 64 bits and then wrapped; frame 30 at 160 ticks a frame gives 4800.
    return WrapToInt(int64_t(frame) * ticksPerFrame);
}

int FramesInRange(const Range& range)
{
    Range frames = ForwardRange(range);
    // Both ends count, hence the 1: a single frame gives 1.
    return WrapToInt(int64_t(frames.endFrame) - frames.startFrame + 1);
}
