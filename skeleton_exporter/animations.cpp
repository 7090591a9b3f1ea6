// The animation elements of the skeleton file.
#include "animations.h"
#include "conversion.h"
#include "skeleton_options.h"
#include "vantor.h"

namespace {
// Times in the skeleton file are seconds at this rate, whatever the scene's frame rate.
const float FRAMES_PER_SECOND = 30.0f;
}

std::string AnimationName(int number)
{
    return number == 1 ? g_animationName : g_animationName + "_" + IntToString(number);
}

float AnimationLength(const Range& range)
{
    int start = FrameToTicks(range.startFrame, g_ticksPerFrame);
    int end = FrameToTicks(range.endFrame, g_ticksPerFrame);
    int ticks = int(unsigned(end) - unsigned(start));
    return float(ticks / g_ticksPerFrame) / FRAMES_PER_SECOND;
}

void WriteAnimations(SkeletonExport& state)
{
    for (size_t i = 0; i < g_frameRanges.size(); i++)
        WriteAnimation(state, g_frameRanges[i], int(i) + 1);
}

void WriteAnimation(SkeletonExport& state, const Range& range, int number)
{
    WriteAnimationHead(state, AnimationName(number), AnimationLength(range));
    WriteTracksHead(state);
    WriteTracksEnd(state);
    WriteAnimationEnd(state);
}

void WriteAnimationHead(SkeletonExport& state, const std::string& name, float length)
{
    WriteLine(state, "\t\t<animation name=\"" + EscapeAttribute(name) + "\" length=\"" +
                         FloatToString(length) + "\">\n");
}

void WriteTracksHead(SkeletonExport& state)
{
    WriteLine(state, "\t\t\t<tracks>\n");
}

void WriteTracksEnd(SkeletonExport& state)
{
    WriteLine(state, "\t\t\t</tracks>\n");
}

void WriteAnimationEnd(SkeletonExport& state)
{
    WriteLine(state, "\t\t</animation>\n");
}
