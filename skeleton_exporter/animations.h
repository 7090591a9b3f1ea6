// The animations section of the skeleton file: one animation per frame range.
#pragma once
#include "frame_ranges.h"
#include "skeleton_export.h"

// One animation per entry of g_frameRanges, in list order.
void WriteAnimations(SkeletonExport& state);
// The animation of the number-th range (1 for the first).
void WriteAnimation(SkeletonExport& state, const Range& range, int number);
void WriteAnimationHead(SkeletonExport& state, const std::string& name, float length);
void WriteTracksHead(SkeletonExport& state);
void WriteTracksEnd(SkeletonExport& state);
void WriteAnimationEnd(SkeletonExport& state);

// g_animationName for the first range, followed by "_" and the number for the later ones:
// OGRE refuses a skeleton in which two animations share a name.
std::string AnimationName(int number);
// The progress text's frame number at t: t / step in single precision, held within the int
// range (step at least 1).
int ProgressFrame(TimeValue t, int step);
// The ticks per step of the progress text's frame number: ticksPerFrame / (1 - percent / 100),
// the divisor kept between 0.1 and 1, in single precision.
int ProgressStep(int samplePercent, int ticksPerFrame);
// The seconds from the range's start frame to its end frame, at the scene's frame rate.
float AnimationLength(const Range& range);
