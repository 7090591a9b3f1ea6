// The key times of one frame range: the times at which any bone's controllers hold a key
// inside the range, and the range's two ends.
#pragma once
#include "max.h"
#include "bones.h"
#include "indexed_list.h"

// Each time once, in the order added until Sort.
class KeyTimes : public IndexedList<TimeValue> {
public:
    const std::vector<TimeValue>& Times() const { return items; }
    void Sort();  // ascending; the indices change
};

int FindKeyTime(TimeValue t, const KeyTimes& keyTimes);
int AddKeyTime(TimeValue t, KeyTimes& keyTimes);

// The sorted key times of the bones' controllers from start to end (ticks, inclusive), with
// start and end themselves.
KeyTimes CollectKeyTimes(const Bones& bones, TimeValue start, TimeValue end);
