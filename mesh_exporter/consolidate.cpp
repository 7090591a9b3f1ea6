// Merging of exactly equal corner values into unique lists, with a remap from every corner to
// its unique value: normals, positions, texture coordinates.
#include "corners.h"
#include "mesh_options.h"
#include "progress_window.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <unordered_map>

namespace {

// The percentage of the consolidation lines; the last one sent carries over from pass to pass.
struct PassProgress {
    HWND window;
    const char* nodeName;
    int lastSent;

    void Step(const char* pass, int i, int count)
    {
        int percent = ProgressPercent(i, count);
        if (percent == lastSent)
            return;
        ShowProgressLine(window, "%s - Consolidating %s %d%%\n", nodeName, pass, percent);
        lastSent = percent;
    }
};

// PointIndexOrder made a strict weak ordering: a NaN component, which compares neither
// greater nor less, is put after every number so that the sort stays well defined.
bool SortOrder(const PointIndex& a, const PointIndex& b)
{
    for (int i = 0; i < 3; i++) {
        float ca = a.point[i], cb = b.point[i];
        bool nanA = std::isnan(ca), nanB = std::isnan(cb);
        if (nanA != nanB)
            return nanB;
        if (ca > cb)
            return true;
        if (ca < cb)
            return false;
    }
    return false;
}

void SortedMerge(const char* pass, std::vector<PointIndex>& list, std::vector<Point3>& unique,
                 std::vector<int>& remap, PassProgress& progress)
{
    std::sort(list.begin(), list.end(), SortOrder);
    int count = int(list.size());
    for (int i = 0; i < count; i++) {
        progress.Step(pass, i, count);
        if (i == 0 || list[i].point != unique.back())
            unique.push_back(list[i].point);
        remap[list[i].index] = int(unique.size()) - 1;
    }
}

void KeepEveryPosition(CornerSet& corners, PassProgress& progress)
{
    int count = int(corners.CornerPositions.size());
    corners.UniquePositions.reserve(size_t(count));
    for (int i = 0; i < count; i++) {
        progress.Step("Vertices", i, count);
        const PointIndex& record = corners.CornerPositions[i];
        corners.UniquePositions.push_back(record.point);
        corners.PositionRemap[record.index] = int(corners.UniquePositions.size()) - 1;
    }
}

// The bits of a point under exact comparison: -0 is stored as +0.
struct PointBits {
    uint32_t bits[3];
    bool operator==(const PointBits& o) const
    {
        return bits[0] == o.bits[0] && bits[1] == o.bits[1] && bits[2] == o.bits[2];
    }
};

struct PointBitsHash {
    size_t operator()(const PointBits& p) const
    {
        uint64_t h = p.bits[0];
        h = h * 0x9E3779B97F4A7C15ULL ^ p.bits[1];
        h = h * 0x9E3779B97F4A7C15ULL ^ p.bits[2];
        return size_t(h ^ (h >> 29));
    }
};

PointBits BitsOf(const Point3& p)
{
    PointBits key;
    for (int i = 0; i < 3; i++) {
        float component = p[i] == 0.0f ? 0.0f : p[i];
        memcpy(&key.bits[i], &component, sizeof component);
    }
    return key;
}

bool HasNaN(const Point3& p)
{
    return std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z);
}

// Each corner takes the first unique position equal to its own, in order of first appearance.
// Equal positions are held once, so a look-up by exact bits finds that first entry; a point
// with a NaN equals nothing and gets an entry of its own.
void MergeInCornerOrder(CornerSet& corners, PassProgress& progress)
{
    int count = int(corners.CornerPositions.size());
    std::unordered_map<PointBits, int, PointBitsHash> firstIndex;
    firstIndex.reserve(size_t(count));
    for (int i = 0; i < count; i++) {
        progress.Step("Vertices", i, count);
        const PointIndex& record = corners.CornerPositions[i];
        int next = int(corners.UniquePositions.size());
        int unique = next;
        if (!HasNaN(record.point))
            unique = firstIndex.emplace(BitsOf(record.point), next).first->second;
        if (unique == next)
            corners.UniquePositions.push_back(record.point);
        corners.PositionRemap[record.index] = unique;
    }
}

void ConsolidatePositions(CornerSet& corners, PassProgress& progress)
{
    if (!g_preserveVertexOrder)
        SortedMerge("Vertices", corners.CornerPositions, corners.UniquePositions,
                    corners.PositionRemap, progress);
    else if (!g_mergeVertices)
        KeepEveryPosition(corners, progress);
    else
        MergeInCornerOrder(corners, progress);
}

}  // namespace

void ConsolidateCorners(CornerSet& corners, HWND progress)
{
    if (corners.node == nullptr)
        return;
    PassProgress pass{progress, corners.node->GetName(), -1};
    SortedMerge("Normals", corners.CornerNormals, corners.UniqueNormals, corners.NormalRemap, pass);
    ConsolidatePositions(corners, pass);
    SortedMerge("UVs", corners.CornerUVs, corners.UniqueUVs, corners.UVRemap, pass);
}
