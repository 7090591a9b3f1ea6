// Sorting the main walk's records into mesh nodes and tag nodes.
#pragma once
#include "scene_walker.h"
#include <vector>

// Positions of the walker's records (for NodeRecordAt), in walk order.
typedef std::vector<int> NodePositions;

struct SkeletonNodes {
    NodePositions MeshNodes;  // triangle meshes with at least one face
    NodePositions TagNodes;   // "tag_" names, point and dummy helpers
};

// A mesh without faces is reported in an "EMPTY!" box with the node's name and left out.
SkeletonNodes ClassifySkeletonNodes(MySceneEnumProc& walker);
