// The key times of one frame range: the times at which any bone's controllers hold a key
// inside the range, and the range's two ends.
#pragma once
#include "max.h"
#include "bones.h"
#include <unordered_map>
#include <vector>

// Each time once, in the order added until Sort.
class KeyTimes {
public:
    int Count() const { return int(times.size()); }
    TimeValue operator[](int i) const { return times[size_t(i)]; }
    const std::vector<TimeValue>& Times() const { return times; }
    int Find(TimeValue t) const;  // the index of t, or -1
    int Add(TimeValue t);         // the index of t, appending it when it is new
    void Sort();                  // ascending; the indices change

private:
    std::vector<TimeValue> times;
    std::unordered_map<TimeValue, int> indices;  // keeps long animations free of list searches
};

int FindKeyTime(TimeValue t, const KeyTimes& keyTimes);
int AddKeyTime(TimeValue t, KeyTimes& keyTimes);

// The sorted key times of the bones' controllers from start to end (ticks, inclusive), with
// start and end themselves.
KeyTimes CollectKeyTimes(const Bones& bones, TimeValue start, TimeValue end);
