// The frame ranges of an animation export and the comma lists of the options dialog.
#pragma once
#include <string>
#include <vector>

// One inclusive range of frames, kept as typed (also with endFrame below startFrame).
struct Range {
    int startFrame;
    int endFrame;
};

// The tokens of text between commas, in order; runs of commas and commas at either end give
// no empty token, and blanks stay inside their token.
std::vector<std::string> CommaTokens(const std::string& text);

// The whole number at the start of text as atoi reads it: leading white space, an optional
// sign, then digits up to the first other character; no digits give 0, and a number beyond
// the int range gives the nearest int.
int ReadFrameNumber(const std::string& text);

// One range per token: "a-b" gives (a, b) split at the first '-', a token without '-' gives
// (n, n). The number of frames of each range is added to totalFrames.
void AppendFrameRanges(const std::string& text, std::vector<Range>& ranges, int& totalFrames);

// The range over the same frames from the earlier frame to the later one; a reversed range is
// exported as this forward range.
Range ForwardRange(const Range& range);

// frame times ticks per frame, wrapping as the 32-bit arithmetic of the host does.
int FrameToTicks(int frame, int ticksPerFrame);

// The number of frames of a range, reversed or not, wrapping as 32-bit arithmetic does.
int FramesInRange(const Range& range);
