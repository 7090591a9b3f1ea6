// The stand-in's derived objects, the Skin and Physique modifiers and their interface counts.
#include "maxhost/modifiers.h"
#include "inode.h"

namespace maxhost {

namespace {

// One tally shared by all modifiers, while the out counters sit in each modifier, context and
// vertex. Both move together, so a give-back can be checked against the very object that was
// handed out.
InterfaceCounts counts;

// Gives back one of `out` interfaces when `matches`; anything else is a wrong give-back.
void GiveBack(InterfaceCount& count, int& out, bool matches)
{
    // Testing out keeps it from going below zero: after one hand-out, the first matching give-back
    // counts as given back and a second one as wrong.
    if (matches && out > 0) {
        --out;
        ++count.givenBack;
    } else {
        ++count.wrong;
    }
}

// The caller must pass a pointer already cast to the interface type, since a void pointer can no
// longer be adjusted to the right base.
void* HandOut(int& out, void* exportInterface)
{
    ++out;
    ++counts.exportInterfaces.handedOut;
    return exportInterface;
}

std::string CountText(const char* kind, const InterfaceCount& count)
{
    // The text stays empty when the kind is balanced. Each part ends with "; " so that parts of
    // several kinds can simply be joined; UnreleasedInterfaces cuts the last one off.
    std::string text;
    if (count.Outstanding() != 0)
        text += std::string(kind) + ": " + std::to_string(count.handedOut) + " handed out, " +
                std::to_string(count.givenBack) + " given back; ";
    if (count.wrong != 0)
        text += std::string(kind) + ": " + std::to_string(count.wrong) + " wrong gives back; ";
    return text;
}

}  // namespace

const InterfaceCounts& ModifierInterfaceCounts()
{
    return counts;
}

// Only the shared totals are cleared, not the out counters in the objects, so later totals balance
// only if nothing is out at this moment.
void ResetModifierInterfaceCounts()
{
    counts = InterfaceCounts();
}

std::string UnreleasedInterfaces()
{
    std::string text = CountText("export interfaces", counts.exportInterfaces) +
                       CountText("Physique contexts", counts.contexts) +
                       CountText("Physique vertices", counts.vertices);
    // Drops the final "; ". The test is needed because size() - 2 on an empty text would wrap to a
    // huge size.
    if (!text.empty())
        text.resize(text.size() - 2);
    return text;
}

SceneDerivedObject::SceneDerivedObject(Object* obj) : objRef(obj) {}

// The derived object owns its modifiers and the object below it, and lets each go through
// DeleteThis.
SceneDerivedObject::~SceneDerivedObject()
{
    for (Modifier* mod : modifiers)
        mod->DeleteThis();
    if (objRef)
        objRef->DeleteThis();
}

Modifier* SceneDerivedObject::GetModifier(int index)
{
    return index >= 0 && index < int(modifiers.size()) ? modifiers[size_t(index)] : NULL;
}

// The modifiers take no part: the result is the state of the object below, unchanged.
ObjectState SceneDerivedObject::Eval(TimeValue t)
{
    return objRef ? objRef->Eval(t) : ObjectState();
}

void SceneDerivedObject::AddModifier(Modifier* mod)
{
    modifiers.push_back(mod);
}

Object* BaseObjectOf(Object* obj)
{
    // Derived objects can be stacked, so this goes down until the cast fails. A cast of NULL also
    // gives NULL, so a chain that ends without an object returns NULL.
    while (IDerivedObject* derived = dynamic_cast<IDerivedObject*>(obj))
        obj = derived->GetObjRef();
    return obj;
}

void* SceneSkinModifier::GetInterface(ULONG id)
{
    if (id != I_SKIN || !options.giveInterface)
        return Modifier::GetInterface(id);
    // The ISkin part may lie at another address than the modifier itself. ReleaseInterface uses
    // the same cast, so the pointers compare equal.
    return HandOut(interfacesOut, static_cast<ISkin*>(this));
}

void SceneSkinModifier::ReleaseInterface(ULONG id, void* i)
{
    // A wrong id or a foreign pointer is tallied as a wrong give-back and leaves interfacesOut as
    // it is.
    GiveBack(counts.exportInterfaces, interfacesOut, id == I_SKIN && i == static_cast<ISkin*>(this));
}

INode* SceneSkinModifier::GetBone(int idx)
{
    return idx >= 0 && idx < int(bones.size()) ? bones[size_t(idx)] : NULL;
}

const MCHAR* SceneSkinModifier::GetBoneName(int index)
{
    INode* bone = GetBone(index);
    return bone ? bone->GetName() : NULL;
}

ISkinContextData* SceneSkinModifier::GetContextInterface(INode* pNode)
{
    // The modifier is its own context data, and only for the node it belongs to. This hand-out is
    // not counted.
    return options.giveContext && pNode && pNode == node ? this : NULL;
}

// A vertex out of range has 0 bones. GetAssignedBone and GetBoneWeight rely on this: any bone
// index then fails their range test, so they need no vertex check of their own.
int SceneSkinModifier::GetNumAssignedBones(int vertexIdx)
{
    return vertexIdx >= 0 && vertexIdx < int(vertices.size())
               ? int(vertices[size_t(vertexIdx)].size())
               : 0;
}

int SceneSkinModifier::GetAssignedBone(int vertexIdx, int boneIdx)
{
    if (boneIdx < 0 || boneIdx >= GetNumAssignedBones(vertexIdx))
        return -1;
    return vertices[size_t(vertexIdx)][size_t(boneIdx)];
}

float SceneSkinModifier::GetBoneWeight(int vertexIdx, int boneIdx)
{
    int n = GetNumAssignedBones(vertexIdx);
    // Bones share the weight equally, so 4 bones get 0.25 each. The range test also keeps n = 0
    // out of the division.
    return boneIdx >= 0 && boneIdx < n ? 1.0f / float(n) : 0.0f;
}

namespace {

// What every vertex interface knows: itself as the interface, its data and its context, and
// how often it is out.
struct VertexSlot {
    // The context deletes its vertices through VertexSlot pointers, which needs a virtual
    // destructor here.
    virtual ~VertexSlot() {}
    // The interface is a separate base of the vertex class, so its address is kept for handing
    // out.
    IPhyVertexExport* exported = NULL;
    // Only compared, never followed: it tells which context a returned vertex came from.
    const void* context = NULL;
    // Points into the modifier's vertices. If that list changes, BuildVertexInterfaces must run
    // again before the interfaces are used.
    const PhysiqueVertex* data = NULL;
    int out = 0;
};

class RigidVertex : public IPhyRigidVertex, public VertexSlot {
public:
    int GetVertexType() override { return RIGID_NON_BLENDED_TYPE; }
    // Only the first node counts for a rigid vertex; further ones in the data are ignored.
    INode* GetNode() override { return data->nodes.empty() ? NULL : data->nodes[0]; }
    Point3 GetOffsetVector() override { return Point3(0.0f, 0.0f, 0.0f); }
};

class BlendedVertex : public IPhyBlendedRigidVertex, public VertexSlot {
public:
    int GetVertexType() override { return RIGID_BLENDED_TYPE; }
    int GetNumberNodes() override { return int(data->nodes.size()); }
    INode* GetNode(int i) override
    {
        return i >= 0 && i < GetNumberNodes() ? data->nodes[size_t(i)] : NULL;
    }
    float GetWeight(int i) override
    {
        return i >= 0 && i < GetNumberNodes() ? 1.0f / float(GetNumberNodes()) : 0.0f;
    }
    Point3 GetOffsetVector(int) override { return Point3(0.0f, 0.0f, 0.0f); }
};

// Stands for all remaining vertex types: it reports the type but offers no nodes or weights.
class OtherVertex : public IPhyVertexExport, public VertexSlot {
public:
    int GetVertexType() override { return data->type; }
};

template <class Vertex>
std::unique_ptr<VertexSlot> NewVertex(const void* context, const PhysiqueVertex& data)
{
    std::unique_ptr<Vertex> vertex(new Vertex);
    // Set while the real class is still known, because the pointer returned shows only the
    // VertexSlot part.
    vertex->exported = vertex.get();
    vertex->context = context;
    vertex->data = &data;
    return vertex;
}

}  // namespace

class ScenePhysiqueModifier::Context : public IPhyContextExport {
public:
    int GetNumberVertices() override { return int(slots.size()); }
    IPhyVertexExport* GetVertexInterface(int i) override
    {
        if (i < 0 || i >= int(slots.size()))
            return NULL;
        VertexSlot& slot = *slots[size_t(i)];
        ++slot.out;
        ++counts.vertices.handedOut;
        return slot.exported;
    }
    void ReleaseVertexInterface(IPhyVertexExport* vertex) override
    {
        // A cast sideways from the interface to the other base of the same vertex. It gives NULL
        // for an interface that is not one of these classes.
        VertexSlot* slot = vertex ? dynamic_cast<VertexSlot*>(vertex) : NULL;
        if (slot && slot->context == this)
            GiveBack(counts.vertices, slot->out, true);
        else
            ++counts.vertices.wrong;
    }
    // The two flags are only recorded for ConvertedToRigid and BlendingAllowed; the vertices
    // handed out stay the same.
    void ConvertToRigid(BOOL flag) override { rigid = flag != FALSE; }
    void AllowBlending(BOOL flag) override { blending = flag != FALSE; }

    std::vector<std::unique_ptr<VertexSlot>> slots;
    int out = 0;
    bool rigid = false;
    bool blending = false;
};

ScenePhysiqueModifier::ScenePhysiqueModifier() : context(new Context) {}

// Defaulted here, where Context is a complete type, because destroying the context needs its
// definition.
ScenePhysiqueModifier::~ScenePhysiqueModifier() = default;

void* ScenePhysiqueModifier::GetInterface(ULONG id)
{
    if (id != I_PHYEXPORT || !options.giveInterface)
        return Modifier::GetInterface(id);
    return HandOut(interfacesOut, static_cast<IPhysiqueExport*>(this));
}

void ScenePhysiqueModifier::ReleaseInterface(ULONG id, void* i)
{
    GiveBack(counts.exportInterfaces, interfacesOut,
             id == I_PHYEXPORT && i == static_cast<IPhysiqueExport*>(this));
}

IPhyContextExport* ScenePhysiqueModifier::GetContextInterface(INode* pNode)
{
    // As with the skin, a context exists only for the modifier's own node. A refusal returns
    // before either counter moves.
    if (!options.giveContext || !pNode || pNode != node)
        return NULL;
    ++context->out;
    ++counts.contexts.handedOut;
    return context.get();
}

void ScenePhysiqueModifier::ReleaseContextInterface(IPhyContextExport* ctx)
{
    GiveBack(counts.contexts, context->out, ctx == context.get());
}

int ScenePhysiqueModifier::SetInitialPose(bool set)
{
    initialPose = set;
    return 1;
}

void ScenePhysiqueModifier::BuildVertexInterfaces()
{
    // Destroys the old vertex interfaces, so none may still be in use. One slot is made per entry
    // in the same order, which lets GetVertexInterface(i) stand for vertices[i].
    context->slots.clear();
    for (const PhysiqueVertex& vertex : vertices) {
        if (vertex.type == RIGID_NON_BLENDED_TYPE)
            context->slots.push_back(NewVertex<RigidVertex>(context.get(), vertex));
        else if (vertex.type == RIGID_BLENDED_TYPE)
            context->slots.push_back(NewVertex<BlendedVertex>(context.get(), vertex));
        else
            context->slots.push_back(NewVertex<OtherVertex>(context.get(), vertex));
    }
}

bool ScenePhysiqueModifier::ConvertedToRigid() const
{
    return context->rigid;
}

bool ScenePhysiqueModifier::BlendingAllowed() const
{
    return context->blending;
}

}  // namespace maxhost
