// Which walked nodes are mesh nodes: triangle meshes with at least one face.
#pragma once
#include "scene_walker.h"
#include <vector>

// Positions of the walker's records that are mesh nodes, in walk order.
typedef std::vector<int> MeshNodeList;

MeshNodeList ClassifyMeshNodes(MySceneEnumProc& walker);
