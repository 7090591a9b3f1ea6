// Merging of exactly equal corner values into unique lists, with a remap from every corner to
// its unique value: normals, positions, texture coordinates.
#include "corners.h"
#include "mesh_options.h"
#include "progress_window.h"
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The percentage of the consolidation lines; the last one sent carries over from pass to pass.
// The percentage never falls as the step grows, so it is worked out again only at the step
// where it next changes, found by bisection.
class PassProgress {
public:
    PassProgress(HWND progressWindow, const char* node)
        : window(progressWindow), nodeName(node)
    {
    }

    void Begin(const char* passName, int passCount)
    {
        pass = passName;
        count = passCount;
        nextChange = 0;
    }

    void Step(int i)
    {
        if (i < nextChange)
            return;
        int percent = ProgressPercent(i, count);
        if (percent != lastSent) {
            ShowProgressLine(window, "%s - Consolidating %s %d%%\n", nodeName, pass, percent);
            lastSent = percent;
        }
        int low = i + 1, high = count;  // the first step past i with a larger percentage
        while (low < high) {
            int middle = low + (high - low) / 2;
            if (ProgressPercent(middle, count) > percent)
                high = middle;
            else
                low = middle + 1;
        }
        nextChange = low;
    }

private:
    HWND window;
    const char* nodeName;
    const char* pass = "";
    int count = 0;
    int nextChange = 0;
    int lastSent = -1;
};

bool HasNaN(const Point3& p)
{
    return std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z);
}

// The bits of a component under exact comparison: -0 is taken as +0.
uint32_t ComponentBits(float value)
{
    if (value == 0.0f)
        value = 0.0f;
    uint32_t bits;
    memcpy(&bits, &value, sizeof bits);
    return bits;
}

// The distinct values of a list in order of first appearance, found by exact comparison
// (Point3::operator==): equal values have equal bits once -0 is taken as +0, so a look-up by
// their bits finds the one entry; a value with a NaN component equals nothing and gets an
// entry of its own.
class DistinctPoints {
public:
    explicit DistinctPoints(size_t expected) : slots(1024), mask(1023) { values.reserve(expected); }

    // The entry of p, appended when no equal value is held yet.
    int Find(const Point3& p)
    {
        int next = int(values.size());
        if (HasNaN(p)) {
            values.push_back(p);
            return next;
        }
        Slot key{{ComponentBits(p.x), ComponentBits(p.y), ComponentBits(p.z)}, next};
        for (size_t slot = Hash(key) & mask;; slot = (slot + 1) & mask) {
            Slot& held = slots[slot];
            if (held.entry < 0) {
                held = key;
                values.push_back(p);
                if (values.size() * 2 > slots.size())
                    Grow();
                return next;
            }
            if (held.bits[0] == key.bits[0] && held.bits[1] == key.bits[1] &&
                held.bits[2] == key.bits[2])
                return held.entry;
        }
    }

    std::vector<Point3> values;

private:
    struct Slot {
        uint32_t bits[3];
        int entry = -1;
    };

    static size_t Hash(const Slot& s)
    {
        uint64_t h = s.bits[0];
        h = h * 0x9E3779B97F4A7C15ULL ^ s.bits[1];
        h = h * 0x9E3779B97F4A7C15ULL ^ s.bits[2];
        h *= 0x9E3779B97F4A7C15ULL;
        return size_t(h ^ (h >> 32));
    }

    // The table doubles once the values held reach half its size: it is sized by the distinct
    // values rather than by the records.
    void Grow()
    {
        std::vector<Slot> old(slots.size() * 2);
        old.swap(slots);
        mask = slots.size() - 1;
        for (const Slot& s : old) {
            if (s.entry < 0)
                continue;
            size_t slot = Hash(s) & mask;
            while (slots[slot].entry >= 0)
                slot = (slot + 1) & mask;
            slots[slot] = s;
        }
    }

    std::vector<Slot> slots;
    size_t mask;
};

// The sort key of a point: PointIndexOrder made a strict weak ordering over integers. Each
// component maps to an unsigned value that grows as the float falls, -0 maps as +0, and a NaN,
// which compares neither greater nor less, maps after every number so that the sort stays well
// defined.
struct SortKey {
    uint64_t high;  // x, y
    uint32_t low;   // z
    int entry;
    bool operator<(const SortKey& o) const { return high != o.high ? high < o.high : low < o.low; }
};

uint32_t DescendingKey(float value)
{
    if (std::isnan(value))
        return UINT32_MAX;
    uint32_t bits = ComponentBits(value);
    uint32_t ascending = (bits & 0x80000000u) ? ~bits : (bits | 0x80000000u);
    return ~ascending;  // at most 0xFF800000 (-infinity), below the NaN key
}

SortKey KeyOf(const Point3& p, int entry)
{
    return SortKey{uint64_t(DescendingKey(p.x)) << 32 | DescendingKey(p.y), DescendingKey(p.z),
                   entry};
}

// The unique list in descending order with every record's remap entry: the result of sorting
// the records and merging neighbours that compare equal, reached by sorting only the distinct
// values. Of values that differ in the sign of a zero only, the first in corner order is kept.
void SortedMerge(const char* pass, const std::vector<PointIndex>& list,
                 std::vector<Point3>& unique, std::vector<int>& remap, PassProgress& progress)
{
    int count = int(list.size());
    progress.Begin(pass, count);
    DistinctPoints distinct(list.size());
    std::vector<int> firstEntry(list.size());
    for (int i = 0; i < count; i++) {
        progress.Step(i);
        firstEntry[i] = distinct.Find(list[i].point);
    }

    const std::vector<Point3>& values = distinct.values;
    std::vector<SortKey> keys;
    keys.reserve(values.size());
    for (size_t u = 0; u < values.size(); u++)
        keys.push_back(KeyOf(values[u], int(u)));
    std::sort(keys.begin(), keys.end());
    std::vector<int> rank(values.size());
    unique.reserve(values.size());
    for (size_t r = 0; r < keys.size(); r++) {
        rank[keys[r].entry] = int(r);
        unique.push_back(values[keys[r].entry]);
    }
    for (int i = 0; i < count; i++)
        remap[list[i].index] = rank[firstEntry[i]];
}

void KeepEveryPosition(CornerSet& corners, PassProgress& progress)
{
    int count = int(corners.CornerPositions.size());
    progress.Begin("Vertices", count);
    corners.UniquePositions.reserve(size_t(count));
    for (int i = 0; i < count; i++) {
        progress.Step(i);
        const PointIndex& record = corners.CornerPositions[i];
        corners.UniquePositions.push_back(record.point);
        corners.PositionRemap[record.index] = int(corners.UniquePositions.size()) - 1;
    }
}

// Each corner takes the first unique position equal to its own, in order of first appearance.
void MergeInCornerOrder(CornerSet& corners, PassProgress& progress)
{
    int count = int(corners.CornerPositions.size());
    progress.Begin("Vertices", count);
    DistinctPoints distinct{size_t(count)};
    for (int i = 0; i < count; i++) {
        progress.Step(i);
        const PointIndex& record = corners.CornerPositions[i];
        corners.PositionRemap[record.index] = distinct.Find(record.point);
    }
    corners.UniquePositions.swap(distinct.values);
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
    PassProgress pass(progress, corners.node->GetName());
    SortedMerge("Normals", corners.CornerNormals, corners.UniqueNormals, corners.NormalRemap, pass);
    ConsolidatePositions(corners, pass);
    SortedMerge("UVs", corners.CornerUVs, corners.UniqueUVs, corners.UVRemap, pass);
}
