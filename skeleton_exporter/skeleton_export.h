// The state of one skeleton export, shared by its stages and released when it ends.
#pragma once
#include "max.h"
#include "bones.h"
#include "scene_walker.h"
#include "skeleton_nodes.h"
#include <cstdio>
#include <string>
#include <vector>

struct SkeletonExport {
    SkeletonExport(MySceneEnumProc& mainWalk, const SkeletonNodes& classified, TimeValue bind,
                   HWND progressWindow)
        : walker(mainWalk), nodes(classified), bindTime(bind), progress(progressWindow)
    {
    }

    MySceneEnumProc& walker;  // the main walk at time 0
    SkeletonNodes nodes;
    TimeValue bindTime;       // the start of the first frame range
    HWND progress;            // NULL when the window could not be created
    FILE* file = NULL;        // the XML skeleton file

    Bones bones;
    std::vector<int> BoneParents;      // per bone: the parent's bone index, -1 for a root
    std::vector<Matrix3> BindPoses;    // per bone: relative to its parent, a root's in Y-up
    // Per bone: the pose at the bind time relative to its parent bone, a root's to the world,
    // without the Y-up turn. Every range's keys are taken against it.
    std::vector<Matrix3> ReferencePoses;
    std::vector<std::string> BoneNames;  // sorted
    std::vector<int> SortedBoneOrder;  // per sorted position: the bone index written there
};

// Writes text built in full, one line or several, to the skeleton file.
void WriteLine(SkeletonExport& state, const std::string& line);

// head followed by x="..." y="..." z="..."/> and the end of the line.
std::string PointLine(const char* head, const Point3& p);
