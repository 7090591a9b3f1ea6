// Bone gathering: Physique first, Skin otherwise, then the top ancestor and the tags.
#include "bones.h"
#include "conversion.h"
#include "iskin.h"
#include "phyexp.h"
#include "skeleton_export.h"
#include <cstring>

int Bones::Add(INode* node)
{
    // The match is case-sensitive and may fall anywhere in the name: "Finger0Nub" is refused,
    // "finger0nub" is taken.
    if (std::strstr(node->GetName(), "Nub") != NULL)
        return -1;
    return IndexedList::Add(node);
}

bool IsBelowSceneRoot(INode* node)
{
    INode* parent = node->GetParentNode();
    // The scene root itself has no parent and also gives true, which ends any climb through the
    // parents.
    return parent == NULL || parent->IsRootNode();
}

int FindBone(INode* node, const Bones& bones)
{
    return bones.Find(node);
}

int AddBone(INode* node, Bones& bones)
{
    return bones.Add(node);
}

namespace {

Modifier* FindModifier(IDerivedObject* derived, Class_ID cls)
{
    for (int i = 0; i < derived->NumModifiers(); i++) {
        Modifier* mod = derived->GetModifier(i);
        if (mod != NULL && mod->ClassID() == cls)
            return mod;
    }
    return NULL;
}

IDerivedObject* AsDerivedObject(Object* obj)
{
    // The super class id is what makes the cast below valid; a plain base object gives NULL and so
    // ends a walk down the stack.
    if (obj == NULL || obj->SuperClassID() != GEN_DERIVOB_CLASS_ID)
        return NULL;
    return static_cast<IDerivedObject*>(obj);
}

// The interfaces through which one mesh node names its bones; each is given back by the
// destructor, in the order the host expects.
class BoneSource {
public:
    // Opens one source at most, Physique or Skin. With neither, all interface pointers stay NULL
    // and AddVertexBones adds nothing.
    explicit BoneSource(INode* meshNode) : node(meshNode)
    {
        physique = FindPhysiqueModifier(node);
        if (physique != NULL)
            phy = static_cast<IPhysiqueExport*>(physique->GetInterface(I_PHYEXPORT));
        if (phy != NULL) {
            // Stays switched on until the destructor, so it also covers the mesh evaluation in
            // AddMeshBones.
            phy->SetInitialPose(true);
            context = phy->GetContextInterface(node);
            if (context != NULL) {
                // Rigid conversion with blending reduces the vertices to the two types that
                // AddPhysiqueBones handles.
                context->ConvertToRigid(TRUE);
                context->AllowBlending(TRUE);
            }
            // Taken even when the context is NULL: such a mesh yields no bones and its Skin
            // modifier isn't tried.
            return;
        }
        // Skin only when Physique gave no export interface.
        skinModifier = FindSkinModifier(node);
        if (skinModifier != NULL)
            skin = static_cast<ISkin*>(skinModifier->GetInterface(I_SKIN));
        if (skin != NULL)
            skinData = skin->GetContextInterface(node);
    }

    ~BoneSource()
    {
        // The context goes back before the interface it came from. A non-NULL phy implies a
        // non-NULL physique, so that needs no test of its own.
        if (phy != NULL) {
            phy->SetInitialPose(false);
            if (context != NULL)
                phy->ReleaseContextInterface(context);
            physique->ReleaseInterface(I_PHYEXPORT, phy);
        }
        if (skin != NULL)
            skinModifier->ReleaseInterface(I_SKIN, skin);
    }

    // A copy would release the same interfaces a second time.
    BoneSource(const BoneSource&) = delete;
    BoneSource& operator=(const BoneSource&) = delete;

    void AddVertexBones(int v, Bones& bones)
    {
        if (context != NULL)
            AddPhysiqueBones(v, bones);
        else if (skinData != NULL)
            AddSkinBones(v, bones);
    }

private:
    static void AddNode(INode* bone, Bones& bones)
    {
        if (bone != NULL)
            AddBone(bone, bones);
    }

    void AddPhysiqueBones(int v, Bones& bones)
    {
        IPhyVertexExport* vertex = context->GetVertexInterface(v);
        // The host gives no interface for a vertex beyond the modifier's own list.
        if (vertex == NULL)
            return;
        // The type decides which cast is valid; a vertex of another type adds nothing but is still
        // released below.
        int type = vertex->GetVertexType();
        if (type == RIGID_NON_BLENDED_TYPE) {
            AddNode(static_cast<IPhyRigidVertex*>(vertex)->GetNode(), bones);
        } else if (type == RIGID_BLENDED_TYPE) {
            IPhyBlendedRigidVertex* blended = static_cast<IPhyBlendedRigidVertex*>(vertex);
            for (int k = 0; k < blended->GetNumberNodes(); k++)
                AddNode(blended->GetNode(k), bones);
        }
        context->ReleaseVertexInterface(vertex);
    }

    void AddSkinBones(int v, Bones& bones)
    {
        for (int k = 0; k < skinData->GetNumAssignedBones(v); k++) {
            int b = skinData->GetAssignedBone(v, k);
            // A negative index names no bone and must not reach GetBone.
            if (b >= 0)
                AddNode(skin->GetBone(b), bones);
        }
    }

    INode* node;
    Modifier* physique = NULL;
    IPhysiqueExport* phy = NULL;
    IPhyContextExport* context = NULL;
    Modifier* skinModifier = NULL;
    ISkin* skin = NULL;
    ISkinContextData* skinData = NULL;
};

void AddMeshBones(INode* node, TimeValue bindTime, Bones& bones)
{
    // Declared ahead of the early return, so the interfaces are released on that path too.
    BoneSource source(node);
    bool deleteIt = false;
    TriObject* tri = EvalToTriObject(node, bindTime, deleteIt);
    if (tri == NULL)
        return;
    Mesh& mesh = tri->GetMesh();
    // Goes by face corners, so a vertex used by no face contributes no bones. Shared vertices are
    // visited repeatedly, but a bone already listed keeps its index. Face order thus decides the
    // bone indices.
    for (int f = 0; f < mesh.getNumFaces(); f++) {
        for (int corner = 0; corner < 3; corner++)
            source.AddVertexBones(int(mesh.faces[f].v[corner]), bones);
    }
    // EvalToTriObject sets the flag when the caller owns the object; otherwise it must be left
    // alone.
    if (deleteIt)
        tri->DeleteThis();
}

// The ancestor of the first bone whose parent is the scene root.
void AddTopAncestor(Bones& bones)
{
    if (bones.Count() == 0 || IsBelowSceneRoot(bones[0]))
        return;
    INode* top = bones[0];
    while (!IsBelowSceneRoot(top))
        top = top->GetParentNode();
    // Appended at the end, so the indices already given stay valid. The ancestors in between are
    // added later by CompleteBoneHierarchy.
    AddBone(top, bones);
}

// Each tag is taken from a walk of its own at time 0, where the main walk found it.
void AddTags(SkeletonExport& state)
{
    for (int position : state.nodes.TagNodes) {
        MySceneEnumProc walk(state.walker.scene, 0, state.walker.ip);
        AddBone(walk.NodeRecordAt(position)->node, state.bones);
    }
}

}  // namespace

Modifier* FindPhysiqueModifier(INode* node)
{
    IDerivedObject* derived = AsDerivedObject(node->GetObjectRef());
    return derived != NULL ? FindModifier(derived, PHYSIQUE_CLASS_ID) : NULL;
}

Modifier* FindSkinModifier(INode* node)
{
    // Follows the object references down through stacked derived objects, whereas the Physique
    // search looks at the topmost one only.
    for (IDerivedObject* derived = AsDerivedObject(node->GetObjectRef()); derived != NULL;
         derived = AsDerivedObject(derived->GetObjRef())) {
        Modifier* mod = FindModifier(derived, SKIN_CLASSID);
        if (mod != NULL)
            return mod;
    }
    return NULL;
}

void GatherBones(SkeletonExport& state)
{
    // Meshes come first because the top ancestor is sought from bones[0]; if they yield no bones,
    // that step does nothing and only tags are added.
    for (int position : state.nodes.MeshNodes)
        AddMeshBones(state.walker.NodeRecordAt(position)->node, state.bindTime, state.bones);
    AddTopAncestor(state.bones);
    AddTags(state);
}
