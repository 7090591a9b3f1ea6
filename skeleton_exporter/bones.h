// Bone gathering: the nodes that deform the mesh nodes through Physique or Skin, the top
// ancestor of the first of them, and the tag nodes.
#pragma once
#include "max.h"
#include "indexed_list.h"

// The bone nodes in the order of discovery; a bone's position is its bone index. No node is
// in it twice and none whose name contains "Nub".
class Bones : public IndexedList<INode*> {
public:
    const std::vector<INode*>& Nodes() const { return items; }
    // node's index, appending it when it is new; -1 (and no change) for a "Nub" name.
    int Add(INode* node);
};

int FindBone(INode* node, const Bones& bones);
int AddBone(INode* node, Bones& bones);

// Whether the node's parent is the scene root (or it has none).
bool IsBelowSceneRoot(INode* node);

// The Physique modifier of the topmost derived object, or NULL.
Modifier* FindPhysiqueModifier(INode* node);
// The first Skin modifier down the stack of derived objects, or NULL.
Modifier* FindSkinModifier(INode* node);

struct SkeletonExport;
// Fills state.bones from the mesh nodes, the top ancestor and the tag nodes.
void GatherBones(SkeletonExport& state);
