// The state of one skeleton export, shared by its stages and released when it ends.
#pragma once
#include "max.h"
#include "scene_walker.h"
#include "skeleton_nodes.h"
#include <cstdio>
#include <string>

struct SkeletonExport {
    MySceneEnumProc& walker;  // the main walk at time 0
    SkeletonNodes nodes;
    TimeValue bindTime;       // the start of the first frame range
    HWND progress;            // NULL when the window could not be created
    FILE* file;               // the XML skeleton file
};

// Writes one line, built in full, to the skeleton file.
void WriteLine(SkeletonExport& state, const std::string& line);
