// The Physique modifier's export interfaces.
#pragma once
#include "modstack.h"

#define PHYSIQUE_CLASS_ID Class_ID(0x00100, 0x00000)
#define I_PHYEXPORT 0x00100100

// Vertex types
#define RIGID_TYPE 1
#define DEFORMABLE_TYPE 2
#define BLENDED_TYPE 4
#define FLOATING_TYPE 8
#define RIGID_NON_BLENDED_TYPE (RIGID_TYPE)
#define DEFORMABLE_NON_BLENDED_TYPE (DEFORMABLE_TYPE)
#define RIGID_BLENDED_TYPE (RIGID_TYPE | BLENDED_TYPE)
#define DEFORMABLE_BLENDED_TYPE (DEFORMABLE_TYPE | BLENDED_TYPE)

// One vertex; by its type an IPhyRigidVertex (RIGID_NON_BLENDED_TYPE), an
// IPhyBlendedRigidVertex (RIGID_BLENDED_TYPE) or another kind.
class IPhyVertexExport {
public:
    virtual ~IPhyVertexExport() {}
    virtual int GetVertexType() = 0;
};

class IPhyRigidVertex : public IPhyVertexExport {
public:
    virtual INode* GetNode() = 0;  // its one bone; may be NULL
    virtual Point3 GetOffsetVector() = 0;
};

class IPhyBlendedRigidVertex : public IPhyVertexExport {
public:
    virtual int GetNumberNodes() = 0;
    virtual INode* GetNode(int i) = 0;  // may be NULL
    virtual float GetWeight(int i) = 0;
    virtual Point3 GetOffsetVector(int i) = 0;
};

// One node's vertices; each vertex interface is given back with ReleaseVertexInterface.
class IPhyContextExport {
public:
    virtual ~IPhyContextExport() {}
    virtual int GetNumberVertices() = 0;
    virtual IPhyVertexExport* GetVertexInterface(int i) = 0;  // NULL outside the vertices
    virtual void ReleaseVertexInterface(IPhyVertexExport* vertex) = 0;
    virtual void ConvertToRigid(BOOL flag = TRUE) = 0;
    virtual void AllowBlending(BOOL flag = TRUE) = 0;
};

// Modifier::GetInterface(I_PHYEXPORT); give it back with ReleaseInterface(I_PHYEXPORT, phy).
class IPhysiqueExport {
public:
    virtual ~IPhysiqueExport() {}
    virtual int GetVersion() = 0;
    // The context of the node the modifier deforms, NULL for any other node; give it back
    // with ReleaseContextInterface.
    virtual IPhyContextExport* GetContextInterface(INode* node) = 0;
    virtual void ReleaseContextInterface(IPhyContextExport* context) = 0;
    // While set, the bones are evaluated in the pose Physique was attached in.
    virtual int SetInitialPose(bool set) = 0;
};
