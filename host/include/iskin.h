// The Skin modifier's interfaces.
#pragma once
#include "modstack.h"

#define SKIN_CLASSID Class_ID(0x95C723, 0x15666)
#define I_SKIN 0x00010000

// The bones that one node's vertices are assigned to, by index into the modifier's bones.
class ISkinContextData {
public:
    virtual ~ISkinContextData() {}
    virtual int GetNumPoints() = 0;
    virtual int GetNumAssignedBones(int vertexIdx) = 0;
    virtual int GetAssignedBone(int vertexIdx, int boneIdx) = 0;
    virtual float GetBoneWeight(int vertexIdx, int boneIdx) = 0;
};

// Modifier::GetInterface(I_SKIN); give it back with ReleaseInterface(I_SKIN, skin).
class ISkin {
public:
    virtual ~ISkin() {}
    virtual int GetNumBones() = 0;
    virtual INode* GetBone(int idx) = 0;  // may be NULL
    virtual const MCHAR* GetBoneName(int index) = 0;
    // The data of the node the modifier deforms; NULL for any other node.
    virtual ISkinContextData* GetContextInterface(INode* pNode) = 0;
};
