// The key times of one frame range: the times at which the controllers of any bone, or of a
// node above a bone that is no bone itself, hold a key inside the range, and the range's two
// ends.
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

// The sorted key times from start to end (ticks, inclusive) of the position, rotation and
// scale keys (and Biped sub-animations) of the bones and of the nodes above them up to the
// scene root that are no bones, with start and end themselves.
KeyTimes CollectKeyTimes(const Bones& bones, TimeValue start, TimeValue end);
