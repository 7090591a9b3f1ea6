// The scene writer's modifier stacks.
#include "scene_writer.h"
#include "maxhost/errors.h"
#include "maxhost/modifiers.h"

namespace maxhost {

namespace {

// Both options count as on by default, so only a switched-off one leaves a key; with both on, j
// stays as it was.
void OptionsJson(const ModifierOptions& options, Json& j)
{
    if (!options.giveInterface)
        j["noInterface"] = true;
    if (!options.giveContext)
        j["noContext"] = true;
}

}  // namespace

// A missing bone becomes null, so lists of bones keep their positions. Otherwise the bone's ID
// must lead back to this very node: a node of another scene that happens to have the same ID is
// reported as an error instead of silently pointing at the wrong bone.
Json SceneWriter::BoneJson(INode* bone) const
{
    if (!bone)
        return Json();
    SceneNode* own = dynamic_cast<SceneNode*>(bone);
    if (!own || scene.FindNode(own->GetId()) != own)
        SceneFileError(EXIT_CANTCREATE, "scene", "",
                       "bone \"" + std::string(bone->GetName()) + "\" is not a node of the scene");
    return own->GetId();
}

Json SceneWriter::ModifierJson(Modifier* mod) const
{
    Json j = Json::object();
    if (SceneSkinModifier* skin = dynamic_cast<SceneSkinModifier*>(mod)) {
        j["type"] = "skin";
        j["bones"] = Json::array();
        for (INode* bone : skin->bones)
            j["bones"].push_back(BoneJson(bone));
        j["vertices"] = Json::array();
        // One inner list per vertex, empty ones included, since the vertex number is given by the
        // position alone.
        for (const std::vector<int>& assigned : skin->vertices)
            j["vertices"].push_back(assigned);
        OptionsJson(skin->options, j);
    } else if (ScenePhysiqueModifier* physique = dynamic_cast<ScenePhysiqueModifier*>(mod)) {
        j["type"] = "physique";
        j["vertices"] = Json::array();
        for (const PhysiqueVertex& vertex : physique->vertices)
            j["vertices"].push_back(PhysiqueVertexJson(vertex));
        OptionsJson(physique->options, j);
    } else {
        // Any other modifier is reduced to its class ID; its parameters are not written.
        j["classId"] = ClassIdJson(mod->ClassID());
    }
    return j;
}

Json SceneWriter::PhysiqueVertexJson(const PhysiqueVertex& vertex) const
{
    Json j = Json::object();
    if (vertex.type == RIGID_NON_BLENDED_TYPE) {
        // A rigid vertex has one bone, so only the first node counts; with no nodes at all the
        // value is null.
        j["rigid"] = BoneJson(vertex.nodes.empty() ? NULL : vertex.nodes[0]);
    } else if (vertex.type == RIGID_BLENDED_TYPE) {
        j["blended"] = Json::array();
        for (INode* bone : vertex.nodes)
            j["blended"].push_back(BoneJson(bone));
    } else {
        // For the remaining types the number alone is kept and the nodes are dropped.
        j["vertexType"] = vertex.type;
    }
    return j;
}

// One derived object as "modifiers", several as "derivedObjects", topmost first.
void SceneWriter::ModifierStackJson(Object* ref, Json& node) const
{
    Json stack = Json::array();
    // The cast fails on the base object and on a null reference alike, and either ends the walk.
    // No derived object adds no key, while a single one without modifiers still gives an empty
    // "modifiers" list, so the two cases stay distinct.
    while (IDerivedObject* derived = dynamic_cast<IDerivedObject*>(ref)) {
        Json list = Json::array();
        for (int i = 0; i < derived->NumModifiers(); ++i)
            list.push_back(ModifierJson(derived->GetModifier(i)));
        stack.push_back(list);
        ref = derived->GetObjRef();
    }
    if (stack.size() == 1)
        node["modifiers"] = stack[0];
    else if (stack.size() > 1)
        node["derivedObjects"] = stack;
}

}  // namespace maxhost
