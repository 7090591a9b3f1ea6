// The first half of the skeleton file: the skeleton head, the bones with their bind poses,
// the bone hierarchy and the head of the animations section.
#pragma once
#include "skeleton_export.h"

// "<skeleton>", the bones and hierarchy sections and "\t<animations>".
void WriteSkeletonHead(SkeletonExport& state);
void WriteBones(SkeletonExport& state);
void WriteBoneHierarchy(SkeletonExport& state);
