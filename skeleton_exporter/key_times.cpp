// Key times from the Biped sub-animations and the position and rotation controllers.
#include "key_times.h"
#include "bipexp.h"
#include <algorithm>

void KeyTimes::Sort()
{
    std::sort(items.begin(), items.end());
    for (int i = 0; i < Count(); i++)
        indices[items[size_t(i)]] = i;
}

int FindKeyTime(TimeValue t, const KeyTimes& keyTimes)
{
    return keyTimes.Find(t);
}

int AddKeyTime(TimeValue t, KeyTimes& keyTimes)
{
    return keyTimes.Add(t);
}

namespace {

bool IsBipedController(Control* c)
{
    Class_ID id = c->ClassID();
    return id == BIPSLAVE_CONTROL_CLASS_ID || id == BIPBODY_CONTROL_CLASS_ID ||
           id == FOOTPRINT_CLASS_ID;
}

void AddKeysInRange(Animatable* track, TimeValue start, TimeValue end, KeyTimes& keyTimes)
{
    if (track == NULL)
        return;
    int count = track->NumKeys();
    for (int j = 0; j < count; j++) {
        TimeValue t = track->GetKeyTime(j);
        if (start <= t && t <= end)
            AddKeyTime(t, keyTimes);
    }
}

// Scale keys are not collected.
void AddControllerKeys(Control* c, TimeValue start, TimeValue end, KeyTimes& keyTimes)
{
    if (c == NULL)
        return;
    if (IsBipedController(c)) {
        for (int i = 0; i < 3; i++)
            AddKeysInRange(c->SubAnim(i), start, end, keyTimes);
    }
    AddKeysInRange(c->GetPositionController(), start, end, keyTimes);
    AddKeysInRange(c->GetRotationController(), start, end, keyTimes);
}

}  // namespace

KeyTimes CollectKeyTimes(const Bones& bones, TimeValue start, TimeValue end)
{
    KeyTimes keyTimes;
    for (INode* bone : bones.Nodes())
        AddControllerKeys(bone->GetTMController(), start, end, keyTimes);
    AddKeyTime(start, keyTimes);
    AddKeyTime(end, keyTimes);
    keyTimes.Sort();
    return keyTimes;
}
