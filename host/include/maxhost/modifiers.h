// The stand-in's derived objects and modifiers: Skin, Physique and modifiers of other classes,
// with a count of the interfaces they hand out and get back.
#pragma once
#include "../iskin.h"
#include "../phyexp.h"
#include <memory>
#include <string>
#include <vector>

namespace maxhost {

// handedOut and givenBack count the calls; wrong counts the gives back of an interface that
// was not out (twice, to another modifier or context, or under another id).
struct InterfaceCount {
    int handedOut = 0;
    int givenBack = 0;
    int wrong = 0;
    int Outstanding() const { return handedOut - givenBack; }
};
// Export interfaces (GetInterface), Physique contexts and Physique vertices, process-wide.
struct InterfaceCounts {
    InterfaceCount exportInterfaces;
    InterfaceCount contexts;
    InterfaceCount vertices;
};
const InterfaceCounts& ModifierInterfaceCounts();
void ResetModifierInterfaceCounts();
// Empty when everything handed out came back and nothing else did; else what is wrong.
std::string UnreleasedInterfaces();

// A derived object: owns the object below it and its modifiers (topmost first). Evaluating it
// evaluates the object below (the stand-in's modifiers do not change geometry); it does not
// convert itself: what it evaluates to does.
class SceneDerivedObject : public IDerivedObject {
public:
    explicit SceneDerivedObject(Object* objRef);  // ownership passes
    ~SceneDerivedObject() override;
    int NumModifiers() override { return int(modifiers.size()); }
    Modifier* GetModifier(int index) override;
    Object* GetObjRef() override { return objRef; }
    ObjectState Eval(TimeValue t) override;
    void AddModifier(Modifier* mod);  // below the ones added before; ownership passes

private:
    Object* objRef;
    std::vector<Modifier*> modifiers;
};

// The object at the bottom of a stack of derived objects (obj itself when it is none).
Object* BaseObjectOf(Object* obj);

// Switches that let a scene leave out what a broken modifier would not give.
struct ModifierOptions {
    bool giveInterface = true;  // GetInterface gives the export interface
    bool giveContext = true;    // the interface gives the deformed node's context
};

// A modifier of any class, without interfaces.
class SceneModifier : public Modifier {
public:
    explicit SceneModifier(Class_ID cls) : classId(cls) {}
    Class_ID ClassID() override { return classId; }

private:
    Class_ID classId;
};

// The Skin modifier of one node. vertices[v] lists the indices into bones of vertex v
// (-1 for a slot without a bone); weights are equal shares.
class SceneSkinModifier : public Modifier, public ISkin, public ISkinContextData {
public:
    Class_ID ClassID() override { return SKIN_CLASSID; }
    using Modifier::GetInterface;
    void* GetInterface(ULONG id) override;
    void ReleaseInterface(ULONG id, void* i) override;
    int GetNumBones() override { return int(bones.size()); }
    INode* GetBone(int idx) override;
    const MCHAR* GetBoneName(int index) override;
    ISkinContextData* GetContextInterface(INode* pNode) override;
    int GetNumPoints() override { return int(vertices.size()); }
    int GetNumAssignedBones(int vertexIdx) override;
    int GetAssignedBone(int vertexIdx, int boneIdx) override;
    float GetBoneWeight(int vertexIdx, int boneIdx) override;

    INode* node = NULL;  // the node it deforms
    std::vector<INode*> bones;
    std::vector<std::vector<int>> vertices;
    ModifierOptions options;

private:
    int interfacesOut = 0;
};

// Physique vertices: rigid (one bone), blended rigid (several, equal weights) or of another
// type without bones.
struct PhysiqueVertex {
    int type = RIGID_NON_BLENDED_TYPE;
    std::vector<INode*> nodes;  // one for rigid, any number for blended; may hold NULL
};

// The Physique modifier of one node, with its export interface and the node's context.
// GetVertexInterface(i) is NULL outside the vertices.
class ScenePhysiqueModifier : public Modifier, public IPhysiqueExport {
public:
    ScenePhysiqueModifier();
    ~ScenePhysiqueModifier() override;
    Class_ID ClassID() override { return PHYSIQUE_CLASS_ID; }
    using Modifier::GetInterface;
    void* GetInterface(ULONG id) override;
    void ReleaseInterface(ULONG id, void* i) override;
    int GetVersion() override { return 400; }
    IPhyContextExport* GetContextInterface(INode* node) override;
    void ReleaseContextInterface(IPhyContextExport* context) override;
    int SetInitialPose(bool set) override;

    // Makes the vertex interfaces of vertices; call it once the list is complete (its nodes
    // may still change afterwards, its length not).
    void BuildVertexInterfaces();
    bool InitialPose() const { return initialPose; }
    // What the context was last told (both start false).
    bool ConvertedToRigid() const;
    bool BlendingAllowed() const;

    INode* node = NULL;  // the node it deforms
    std::vector<PhysiqueVertex> vertices;
    ModifierOptions options;

    class Context;

private:
    std::unique_ptr<Context> context;
    int interfacesOut = 0;
    bool initialPose = false;
};

}  // namespace maxhost
