// The scene reader's modifier stacks: derived objects with Skin, Physique and other
// modifiers. Bones name nodes by id, also nodes further down the file, so they are looked up
// once every node has been read.
#include "scene_reader.h"
#include "maxhost/modifiers.h"
#include <climits>

namespace maxhost {

namespace {

// Lets a unique_ptr dispose of an Object through DeleteThis rather than a plain delete.
struct ObjectDeleter {
    void operator()(Object* obj) const { obj->DeleteThis(); }
};

}  // namespace

// Takes over base and hands back the top of the stack: base itself when there are no modifiers,
// otherwise the outermost derived object. The caller must go on with the returned pointer, not
// with base.
Object* SceneReader::ReadModifierStack(SceneNode* node, Object* base, const Json& j,
                                       const std::string& at)
{
    // Holds the top while the lists are read, so that an exception on the way disposes of it. Each
    // successful return releases it to the caller.
    std::unique_ptr<Object, ObjectDeleter> top(base);
    bool one = j.contains("modifiers"), several = j.contains("derivedObjects");
    if (!one && !several)
        return top.release();
    if (one && several)
        Fail(at, "\"modifiers\" and \"derivedObjects\" exclude each other");
    std::string listAt = ChildPath(at, one ? "modifiers" : "derivedObjects");
    const Json& lists = Array(j[one ? "modifiers" : "derivedObjects"], listAt);
    // A derived object with the list's modifiers around what is made so far.
    auto wrap = [&](const Json& list, const std::string& listPath) {
        // The object made so far goes into the new derived one, and top takes that over before
        // ReadModifiers runs, because reading the list can still fail. An empty list still adds a
        // derived object.
        SceneDerivedObject* derived = new SceneDerivedObject(top.release());
        top.reset(derived);
        ReadModifiers(node, *derived, list, listPath);
    };
    // "modifiers" is a single list and makes one derived object, while "derivedObjects" is a list
    // of such lists and makes one for each.
    if (one) {
        wrap(lists, listAt);
    } else {
        // The bottom derived object first, so that each one wraps the one below.
        for (size_t i = lists.size(); i-- > 0;)
            wrap(lists[i], ItemPath(listAt, i));
    }
    return top.release();
}

void SceneReader::ReadModifiers(SceneNode* node, SceneDerivedObject& derived, const Json& list,
                                const std::string& at)
{
    Array(list, at);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string modAt = ItemPath(at, i);
        const Json& j = list[i];
        if (!j.is_object() || (!j.contains("type") && !j.contains("classId")))
            Fail(modAt, "expected a modifier with a \"type\" (skin or physique) or a \"classId\"");
        // Without a type the modifier is known by its class id alone and no other key is allowed.
        // With a type, "classId" is refused in turn by the key checks of ReadSkin and
        // ReadPhysique.
        if (!j.contains("type")) {
            CheckObject(j, modAt, {"classId"});
            derived.AddModifier(new SceneModifier(ClassIdOf(j["classId"], ChildPath(modAt, "classId"))));
            continue;
        }
        std::string type = Text(j["type"], ChildPath(modAt, "type"));
        if (type == "skin") {
            SceneSkinModifier* skin = new SceneSkinModifier;
            // Added before it is read, so that a failure in ReadSkin does not leave a modifier
            // that just this function knows of.
            derived.AddModifier(skin);
            skin->node = node;
            ReadSkin(*skin, j, modAt);
        } else if (type == "physique") {
            ScenePhysiqueModifier* physique = new ScenePhysiqueModifier;
            derived.AddModifier(physique);
            physique->node = node;
            ReadPhysique(*physique, j, modAt);
        } else {
            Fail(ChildPath(modAt, "type"),
                 "unknown modifier type \"" + type + "\" (expected skin or physique)");
        }
    }
}

// The keys say what is withheld and the options say what is given, hence the negation:
// "noContext": true sets giveContext to false. A missing key leaves the option as it was
// constructed.
void SceneReader::ReadModifierOptions(ModifierOptions& options, const Json& j,
                                      const std::string& at) const
{
    if (j.contains("noInterface"))
        options.giveInterface = !Bool(j["noInterface"], ChildPath(at, "noInterface"));
    if (j.contains("noContext"))
        options.giveContext = !Bool(j["noContext"], ChildPath(at, "noContext"));
}

void SceneReader::ReadSkin(SceneSkinModifier& skin, const Json& j, const std::string& at)
{
    CheckObject(j, at, {"type", "bones", "vertices", "noInterface", "noContext"});
    ReadModifierOptions(skin.options, j, at);
    std::string bonesAt = ChildPath(at, "bones");
    const Json& bones = OptionalArray(j, "bones", bonesAt);
    // Given its full size at once, because the next loop stores the addresses of its elements
    // until ResolveBoneReferences fills them. Growing the vector in between would leave those
    // addresses dangling.
    skin.bones.assign(bones.size(), NULL);
    for (size_t b = 0; b < bones.size(); ++b)
        AddBoneReference(&skin.bones[b], bones[b], ItemPath(bonesAt, b));
    std::string verticesAt = ChildPath(at, "vertices");
    const Json& vertices = OptionalArray(j, "vertices", verticesAt);
    for (size_t v = 0; v < vertices.size(); ++v) {
        std::string vertexAt = ItemPath(verticesAt, v);
        const Json& assigned = Array(vertices[v], vertexAt);
        // A vertex with an empty list still gets its entry, so positions in skin.vertices match
        // those in the file.
        skin.vertices.emplace_back();
        // The numbers are positions in skin.bones, with -1 accepted besides: three bones allow -1
        // to 2. The size is made signed before the subtraction, so that no bones gives an upper
        // bound of -1 instead of a huge unsigned number.
        for (size_t k = 0; k < assigned.size(); ++k)
            skin.vertices.back().push_back(
                int(Whole(assigned[k], ItemPath(vertexAt, k), -1, (long long)(bones.size()) - 1)));
    }
}

void SceneReader::ReadPhysique(ScenePhysiqueModifier& physique, const Json& j,
                               const std::string& at)
{
    CheckObject(j, at, {"type", "vertices", "noInterface", "noContext"});
    ReadModifierOptions(physique.options, j, at);
    std::string verticesAt = ChildPath(at, "vertices");
    const Json& vertices = OptionalArray(j, "vertices", verticesAt);
    physique.vertices.resize(vertices.size());
    for (size_t v = 0; v < vertices.size(); ++v)
        ReadPhysiqueVertex(physique.vertices[v], vertices[v], ItemPath(verticesAt, v));
    // Runs once all vertices have their type and their number of nodes. The nodes themselves are
    // still NULL at this point, since the bones are looked up later.
    physique.BuildVertexInterfaces();
}

void SceneReader::ReadPhysiqueVertex(PhysiqueVertex& vertex, const Json& j, const std::string& at)
{
    CheckObject(j, at, {"rigid", "blended", "vertexType"});
    // CheckObject has ruled out other keys, so a size of one means exactly one of the three, and
    // the last branch can take "vertexType" for granted.
    if (j.size() != 1)
        Fail(at, "expected one of \"rigid\", \"blended\" or \"vertexType\"");
    if (j.contains("rigid")) {
        vertex.type = RIGID_NON_BLENDED_TYPE;
        vertex.nodes.assign(1, NULL);
        AddBoneReference(&vertex.nodes[0], j["rigid"], ChildPath(at, "rigid"));
    } else if (j.contains("blended")) {
        vertex.type = RIGID_BLENDED_TYPE;
        std::string nodesAt = ChildPath(at, "blended");
        const Json& nodes = Array(j["blended"], nodesAt);
        // As in ReadSkin, the final size comes first, because the addresses of the elements are
        // kept.
        vertex.nodes.assign(nodes.size(), NULL);
        for (size_t k = 0; k < nodes.size(); ++k)
            AddBoneReference(&vertex.nodes[k], nodes[k], ItemPath(nodesAt, k));
    } else {
        std::string typeAt = ChildPath(at, "vertexType");
        vertex.type = int(Whole(j["vertexType"], typeAt, 0, INT_MAX));
        // These two types need bone nodes, which a bare number could not supply. Any other type is
        // stored with no nodes read.
        if (vertex.type == RIGID_NON_BLENDED_TYPE || vertex.type == RIGID_BLENDED_TYPE)
            Fail(typeAt, "types 1 and 5 are given as \"rigid\" and \"blended\", with their bones");
    }
}

// A node id, or null for a bone that comes back as none. The place is kept whole: the
// references are resolved once every node is read, outside any node.
void SceneReader::AddBoneReference(INode** slot, const Json& id, const std::string& at)
{
    // For null nothing is queued and the slot keeps the NULL its caller put there. Otherwise the
    // slot must stay at its address until ResolveBoneReferences has run.
    if (!id.is_null())
        pendingBones.push_back(PendingBone{slot, Text(id, at), NodePath() + at});
}

// Must run after ReadNodes has finished. By then no list is open and NodePath is empty, so Fail
// does not put a second node path in front of the whole one stored in bone.at.
void SceneReader::ResolveBoneReferences()
{
    for (const PendingBone& bone : pendingBones) {
        *bone.slot = scene.FindNode(bone.id);
        if (!*bone.slot)
            Fail(bone.at, "no node with id \"" + bone.id + "\"");
    }
    pendingBones.clear();
}

}  // namespace maxhost
