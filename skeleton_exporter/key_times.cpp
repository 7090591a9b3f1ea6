// Key times from the controllers of the bones and of the nodes above them.
#include "key_times.h"
#include "bipexp.h"
#include <algorithm>
#include <unordered_set>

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

// The keys of a node's transform controller: the Biped sub-animations and the position,
// rotation and scale controllers. The bones' scale is not written, but a parent's scale moves
// its children.
void AddNodeKeys(INode* node, TimeValue start, TimeValue end, KeyTimes& keyTimes)
{
    Control* c = node->GetTMController();
    if (c == NULL)
        return;
    if (IsBipedController(c)) {
        for (int i = 0; i < 3; i++)
            AddKeysInRange(c->SubAnim(i), start, end, keyTimes);
    }
    AddKeysInRange(c->GetPositionController(), start, end, keyTimes);
    AddKeysInRange(c->GetRotationController(), start, end, keyTimes);
    AddKeysInRange(c->GetScaleController(), start, end, keyTimes);
}

// The nodes above a bone that are no bones (a "Nub" node and those above it) move the bones
// below them: their keys are the bones' key times too. Each is visited once; the climb ends at
// a bone, which climbs on its own, and at the scene root.
void AddAncestorKeys(const Bones& bones, INode* bone, TimeValue start, TimeValue end,
                     KeyTimes& keyTimes, std::unordered_set<INode*>& visited)
{
    for (INode* node = bone->GetParentNode(); node != NULL && !node->IsRootNode();
         node = node->GetParentNode()) {
        if (FindBone(node, bones) != -1 || !visited.insert(node).second)
            return;
        AddNodeKeys(node, start, end, keyTimes);
    }
}

}  // namespace

KeyTimes CollectKeyTimes(const Bones& bones, TimeValue start, TimeValue end)
{
    KeyTimes keyTimes;
    std::unordered_set<INode*> ancestors;
    for (INode* bone : bones.Nodes()) {
        AddNodeKeys(bone, start, end, keyTimes);
        AddAncestorKeys(bones, bone, start, end, keyTimes, ancestors);
    }
    AddKeyTime(start, keyTimes);
    AddKeyTime(end, keyTimes);
    keyTimes.Sort();
    return keyTimes;
}
