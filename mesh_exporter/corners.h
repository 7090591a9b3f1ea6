// Per-node gathering of triangle corners and the merging of their equal values.
#pragma once
#include "max.h"
#include <vector>

struct PointIndex {
    Point3 point;
    int index;  // corner number
    int aux;    // -1 in texture-coordinate records
};
// Descending lexicographic order of point, exact float comparisons.
bool PointIndexOrder(const PointIndex& a, const PointIndex& b);

// The working set of one mesh node, from GatherCorners to the end of WriteMeshElement.
struct CornerSet {
    INode* node = nullptr;
    TriObject* tri = nullptr;  // the node's triangle object, deleted by Release when deleteIt
    bool deleteIt = false;
    std::vector<PointIndex> CornerPositions;
    std::vector<PointIndex> CornerNormals;
    std::vector<PointIndex> CornerUVs;
    std::vector<Point3> CornerColours;
    std::vector<Face> ExportFaces;
    std::vector<int> PositionRemap;
    std::vector<int> NormalRemap;
    std::vector<int> UVRemap;
    std::vector<Point3> UniquePositions;
    std::vector<Point3> UniqueNormals;
    std::vector<Point3> UniqueUVs;

    CornerSet() = default;
    CornerSet(const CornerSet&) = delete;
    CornerSet& operator=(const CornerSet&) = delete;
    ~CornerSet() { Release(); }
    void Release();  // frees the triangle object when the conversion made it
};

void GatherCorners(INode* node, CornerSet& corners, HWND progress);
void ConsolidateCorners(CornerSet& corners, HWND progress);

// floor(step / total * 100), the product taken through single precision: the percentage of
// the gathering and consolidation lines.
int ProgressPercent(int step, int total);
