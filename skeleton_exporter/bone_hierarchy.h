// The bones' parents, bind poses and ids, and the first half of the skeleton file: the
// skeleton head, the bones with their bind poses, the bone hierarchy and the head of the
// animations section.
#pragma once
#include "skeleton_export.h"

// Appends the missing parents to the bones, fills BoneParents and BindPoses at the bind time
// and numbers the bones by the byte-wise order of their names.
void CompleteBoneHierarchy(SkeletonExport& state);

// "<skeleton>", the bones and hierarchy sections and "\t<animations>".
void WriteSkeletonHead(SkeletonExport& state);
void WriteBones(SkeletonExport& state);
void WriteBoneHierarchy(SkeletonExport& state);
