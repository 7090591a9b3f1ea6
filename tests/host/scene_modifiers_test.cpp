// Derived objects and modifiers: Skin and Physique with their export interfaces, the count of
// interfaces handed out and given back, and the scene file's modifier keys.
#include "host/scene_load_error.h"
#include "maxhost/modifiers.h"
#include "maxhost/scene.h"
#include <gtest/gtest.h>
#include <string>

namespace {

using maxhost::LoadSceneText;
using maxhost::ModifierInterfaceCounts;
using maxhost::SaveSceneText;
using maxhost::Scene;

// Checks the modifier stacks that a scene file puts over a node's object, and the bookkeeping of
// the interfaces they hand out. The fixture loads this scene afresh for each of its tests: m_skin
// has one skin over a mesh, m_phy has two derived objects, one on top of the other. A test walks
// from a node to its derived object and modifier, asks for the skin or Physique interface, then
// for the context of a node, and gives things back in the reverse order. The counters behind
// ModifierInterfaceCounts are shared, so they are reset before they are read. The last tests cover
// saving and the refusal of bad modifier keys.
const char* const kSkinnedScene = R"({"nodes": [
  {"name": "Bone Root", "id": "b0", "children": [{"name": "b1"}]},
  {"name": "m_skin",
   "object": {"type": "mesh", "verts": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [[0, 1, 2]]},
   "modifiers": [{"type": "skin", "bones": ["b0", "b1", null], "vertices": [[0], [1, 0], [-1, 2]]}]},
  {"name": "m_phy",
   "object": {"type": "mesh", "verts": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "faces": [[0, 1, 2]]},
   "derivedObjects": [
     [{"classId": ["0x1234", 5]},
      {"type": "physique", "vertices": [{"rigid": "b1"}, {"blended": ["b0", null, "later"]},
                                        {"vertexType": 2}]}],
     [{"type": "skin", "bones": ["later"], "vertices": [[0]]}]]},
  {"name": "later"}
]})";

// Holds the loaded scene, which owns the nodes, objects and modifiers that the tests reach through
// plain pointers; those pointers are good until the fixture goes.
class SceneModifiers : public testing::Test {
protected:
    void SetUp() override
    {
        // The counts outlive a single test, so without the reset the exact numbers below would
        // include what earlier tests handed out.
        maxhost::ResetModifierInterfaceCounts();
        scene = LoadSceneText(kSkinnedScene, "scene.json");
    }

    INode* Node(const char* id) { return scene->FindNode(id); }

    // The static_cast checks nothing at run time, so the super class id is compared before it.
    IDerivedObject* Derived(Object* obj)
    {
        EXPECT_EQ(SClass_ID(GEN_DERIVOB_CLASS_ID), obj->SuperClassID());
        return static_cast<IDerivedObject*>(obj);
    }

    std::unique_ptr<Scene> scene;
};

TEST_F(SceneModifiers, DerivedObjectsHoldTheStackTopFirst)
{
    IDerivedObject* skinned = Derived(Node("m_skin")->GetObjectRef());
    ASSERT_EQ(1, skinned->NumModifiers());
    EXPECT_EQ(SKIN_CLASSID, skinned->GetModifier(0)->ClassID());
    EXPECT_EQ(SClass_ID(OSM_CLASS_ID), skinned->GetModifier(0)->SuperClassID());
    // An index outside the stack gives null on either side, past the end as well as below zero.
    EXPECT_EQ(nullptr, skinned->GetModifier(1));
    EXPECT_EQ(nullptr, skinned->GetModifier(-1));
    EXPECT_EQ(Class_ID(TRIOBJ_CLASS_ID, 0), skinned->GetObjRef()->ClassID());

    IDerivedObject* top = Derived(Node("m_phy")->GetObjectRef());
    ASSERT_EQ(2, top->NumModifiers());
    EXPECT_EQ(Class_ID(0x1234, 5), top->GetModifier(0)->ClassID());
    EXPECT_EQ(PHYSIQUE_CLASS_ID, top->GetModifier(1)->ClassID());
    // The first list in "derivedObjects" is the upper derived object; its object reference is the
    // derived object made from the second list, and that one refers to the mesh.
    IDerivedObject* below = Derived(top->GetObjRef());
    ASSERT_EQ(1, below->NumModifiers());
    EXPECT_EQ(SKIN_CLASSID, below->GetModifier(0)->ClassID());
    EXPECT_EQ(Class_ID(TRIOBJ_CLASS_ID, 0), below->GetObjRef()->ClassID());
    // BaseObjectOf passes through both derived objects and ends at the same mesh.
    EXPECT_EQ(below->GetObjRef(), maxhost::BaseObjectOf(top));

    // The node evaluates to the mesh at the bottom of its stack.
    Object* evaluated = Node("m_phy")->EvalWorldState(0).obj;
    EXPECT_EQ(below->GetObjRef(), evaluated);
    // Converting the derived object itself would hand out the object it owns.
    EXPECT_FALSE(top->CanConvertToType(triObjectClassID));
    EXPECT_EQ(nullptr, top->ConvertToType(0, triObjectClassID));
}

TEST_F(SceneModifiers, SkinGivesItsBonesAndTheNodesAssignments)
{
    Modifier* mod = Derived(Node("m_skin")->GetObjectRef())->GetModifier(0);
    // A modifier answers to its own interface id alone. The null given here is not counted as
    // handed out, as the count of 1 further down shows.
    EXPECT_EQ(nullptr, mod->GetInterface(I_PHYEXPORT));
    ISkin* skin = static_cast<ISkin*>(mod->GetInterface(I_SKIN));
    ASSERT_NE(nullptr, skin);
    ASSERT_EQ(3, skin->GetNumBones());
    EXPECT_EQ(Node("b0"), skin->GetBone(0));
    EXPECT_EQ(Node("b1"), skin->GetBone(1));
    // Bone 2 is the null written in the file and bone 3 lies past the end; a caller sees null for
    // both and must use GetNumBones to tell them apart.
    EXPECT_EQ(nullptr, skin->GetBone(2));
    EXPECT_EQ(nullptr, skin->GetBone(3));
    // The file refers to this bone by its id "b0", but the interface gives the node's name.
    EXPECT_STREQ("Bone Root", skin->GetBoneName(0));
    // The assignments belong to the node that carries the modifier, so another node, or none, has
    // no context.
    EXPECT_EQ(nullptr, skin->GetContextInterface(Node("m_phy")));
    EXPECT_EQ(nullptr, skin->GetContextInterface(NULL));
    ISkinContextData* data = skin->GetContextInterface(Node("m_skin"));
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(3, data->GetNumPoints());
    EXPECT_EQ(1, data->GetNumAssignedBones(0));
    EXPECT_EQ(2, data->GetNumAssignedBones(1));
    // The mesh has vertices 0 to 2; an index past them reports no bones.
    EXPECT_EQ(0, data->GetNumAssignedBones(3));
    EXPECT_EQ(1, data->GetAssignedBone(1, 0));
    EXPECT_EQ(0, data->GetAssignedBone(1, 1));
    // The -1 from the file comes through as it is, so a caller has to check a bone index before
    // using it.
    EXPECT_EQ(-1, data->GetAssignedBone(2, 0));
    EXPECT_EQ(2, data->GetAssignedBone(2, 1));
    // The file lists bones without weights; vertex 1 has two bones, and the second weighs one
    // half.
    EXPECT_EQ(0.5f, data->GetBoneWeight(1, 1));
    // The context data was handed out too but does not enter this count, which covers the skin
    // interface alone.
    EXPECT_EQ(1, ModifierInterfaceCounts().exportInterfaces.Outstanding());
    mod->ReleaseInterface(I_SKIN, skin);
    EXPECT_EQ("", maxhost::UnreleasedInterfaces());
}

TEST_F(SceneModifiers, PhysiqueGivesItsContextAndVertexInterfaces)
{
    // Index 1, because the modifier given by a bare "classId" lies above the Physique in the same
    // list.
    Modifier* mod = Derived(Node("m_phy")->GetObjectRef())->GetModifier(1);
    EXPECT_EQ(nullptr, mod->GetInterface(I_SKIN));
    IPhysiqueExport* phy = static_cast<IPhysiqueExport*>(mod->GetInterface(I_PHYEXPORT));
    ASSERT_NE(nullptr, phy);
    // The export interfaces only take these settings; the host's own class is needed to read back
    // what arrived.
    auto* own = static_cast<maxhost::ScenePhysiqueModifier*>(mod);
    phy->SetInitialPose(true);
    EXPECT_TRUE(own->InitialPose());
    EXPECT_EQ(nullptr, phy->GetContextInterface(Node("m_skin")));
    IPhyContextExport* ctx = phy->GetContextInterface(Node("m_phy"));
    ASSERT_NE(nullptr, ctx);
    EXPECT_FALSE(own->ConvertedToRigid());
    ctx->ConvertToRigid(TRUE);
    ctx->AllowBlending(TRUE);
    EXPECT_TRUE(own->ConvertedToRigid());
    EXPECT_TRUE(own->BlendingAllowed());
    ASSERT_EQ(3, ctx->GetNumberVertices());

    IPhyVertexExport* v0 = ctx->GetVertexInterface(0);
    // The vertex type decides the cast: a "rigid" entry is an IPhyRigidVertex with one node, a
    // "blended" entry an IPhyBlendedRigidVertex with several.
    ASSERT_EQ(RIGID_NON_BLENDED_TYPE, v0->GetVertexType());
    EXPECT_EQ(Node("b1"), static_cast<IPhyRigidVertex*>(v0)->GetNode());
    IPhyVertexExport* v1 = ctx->GetVertexInterface(1);
    ASSERT_EQ(RIGID_BLENDED_TYPE, v1->GetVertexType());
    auto* blended = static_cast<IPhyBlendedRigidVertex*>(v1);
    ASSERT_EQ(3, blended->GetNumberNodes());
    EXPECT_EQ(Node("b0"), blended->GetNode(0));
    EXPECT_EQ(nullptr, blended->GetNode(1));
    // "later" stands after m_phy in the file, so bone ids must be resolved once all nodes are
    // known.
    EXPECT_EQ(Node("later"), blended->GetNode(2));
    IPhyVertexExport* v2 = ctx->GetVertexInterface(2);
    EXPECT_EQ(DEFORMABLE_NON_BLENDED_TYPE, v2->GetVertexType());
    EXPECT_EQ(nullptr, ctx->GetVertexInterface(3));
    // The same vertex may be out twice, as a shared vertex is asked for once per corner.
    IPhyVertexExport* again = ctx->GetVertexInterface(0);
    // v0, v1, v2 and again make four; the null given for vertex 3 is not counted.
    EXPECT_EQ(4, ModifierInterfaceCounts().vertices.Outstanding());
    for (IPhyVertexExport* v : {v0, v1, v2, again})
        ctx->ReleaseVertexInterface(v);
    phy->SetInitialPose(false);
    EXPECT_FALSE(own->InitialPose());
    phy->ReleaseContextInterface(ctx);
    // Giving back the context leaves the export interface out; it has a release of its own.
    EXPECT_EQ(1, ModifierInterfaceCounts().exportInterfaces.Outstanding());
    mod->ReleaseInterface(I_PHYEXPORT, phy);
    EXPECT_EQ("", maxhost::UnreleasedInterfaces());
    EXPECT_EQ(4, ModifierInterfaceCounts().vertices.givenBack);
    EXPECT_EQ(1, ModifierInterfaceCounts().contexts.givenBack);
}

TEST_F(SceneModifiers, CountsShowWhatWasNotGivenBackOrGivenBackWrongly)
{
    Modifier* phyMod = Derived(Node("m_phy")->GetObjectRef())->GetModifier(1);
    Modifier* skinMod = Derived(Node("m_skin")->GetObjectRef())->GetModifier(0);
    void* phy = phyMod->GetInterface(I_PHYEXPORT);
    void* skin = skinMod->GetInterface(I_SKIN);
    IPhyContextExport* ctx = static_cast<IPhysiqueExport*>(phy)->GetContextInterface(Node("m_phy"));
    IPhyVertexExport* vertex = ctx->GetVertexInterface(0);
    EXPECT_EQ("export interfaces: 2 handed out, 0 given back; Physique contexts: 1 handed out, "
              "0 given back; Physique vertices: 1 handed out, 0 given back",
              maxhost::UnreleasedInterfaces());
    // A give-back counts only with the right id, at the right modifier and once. The three bad
    // ones around the good one are tallied as wrong and leave the number outstanding alone.
    skinMod->ReleaseInterface(I_PHYEXPORT, skin);  // under the other id
    phyMod->ReleaseInterface(I_PHYEXPORT, skin);   // to the other modifier
    skinMod->ReleaseInterface(I_SKIN, skin);
    skinMod->ReleaseInterface(I_SKIN, skin);       // twice
    ctx->ReleaseVertexInterface(vertex);
    ctx->ReleaseVertexInterface(vertex);
    ctx->ReleaseVertexInterface(NULL);
    static_cast<IPhysiqueExport*>(phy)->ReleaseContextInterface(ctx);
    phyMod->ReleaseInterface(I_PHYEXPORT, phy);
    EXPECT_EQ(0, ModifierInterfaceCounts().exportInterfaces.Outstanding());
    EXPECT_EQ(3, ModifierInterfaceCounts().exportInterfaces.wrong);
    // The second release of the same vertex and the release of NULL.
    EXPECT_EQ(2, ModifierInterfaceCounts().vertices.wrong);
    // Contexts are balanced and drop out of the text; wrong gives back are reported even though
    // nothing is outstanding.
    EXPECT_EQ("export interfaces: 3 wrong gives back; Physique vertices: 2 wrong gives back",
              maxhost::UnreleasedInterfaces());
}

TEST(SceneModifierOptions, ModifiersCanWithholdTheirInterfaceOrContext)
{
    auto scene = LoadSceneText(R"({"nodes": [{"name": "b"},
      {"name": "m", "modifiers": [{"type": "physique", "noContext": true},
                                  {"type": "skin", "noInterface": true, "bones": ["b"]},
                                  {"type": "skin", "noContext": true}]}]})", "scene.json");
    // This test does not use the fixture, so it has to reset the shared counts itself.
    maxhost::ResetModifierInterfaceCounts();
    INode* m = scene->FindNode("m");
    auto* derived = static_cast<IDerivedObject*>(m->GetObjectRef());
    auto* phy = static_cast<IPhysiqueExport*>(derived->GetModifier(0)->GetInterface(I_PHYEXPORT));
    ASSERT_NE(nullptr, phy);
    // The interface exists but withholds its context, whereas noInterface below refuses at the
    // first step. Neither null needs a release, so the two releases at the end settle the counts.
    EXPECT_EQ(nullptr, phy->GetContextInterface(m));
    EXPECT_EQ(nullptr, derived->GetModifier(1)->GetInterface(I_SKIN));
    auto* skin = static_cast<ISkin*>(derived->GetModifier(2)->GetInterface(I_SKIN));
    ASSERT_NE(nullptr, skin);
    EXPECT_EQ(nullptr, skin->GetContextInterface(m));
    derived->GetModifier(0)->ReleaseInterface(I_PHYEXPORT, phy);
    derived->GetModifier(2)->ReleaseInterface(I_SKIN, skin);
    EXPECT_EQ("", maxhost::UnreleasedInterfaces());
    // The node without an "object" has its stack over an object that converts to nothing.
    EXPECT_FALSE(m->EvalWorldState(0).obj->CanConvertToType(triObjectClassID));
}

TEST(SceneModifierFile, SavesAndLoadsBackTheSameText)
{
    std::string saved = SaveSceneText(*LoadSceneText(kSkinnedScene, "scene.json"));
    // The saved text is compared with its own reload, not with the input, since saving rewrites
    // some forms: the class id part 5 comes back as "0x5".
    EXPECT_EQ(saved, SaveSceneText(*LoadSceneText(saved, "saved.json")));
    for (const char* part :
         {R"("modifiers": [{"type": "skin", "bones": ["b0", "b1", null], "vertices": [[0], [1, 0], [-1, 2]]}])",
          R"({"rigid": "b1"}, {"blended": ["b0", null, "later"]}, {"vertexType": 2})",
          R"({"classId": ["0x1234", "0x5"]})", R"("derivedObjects": [)"})
        EXPECT_NE(std::string::npos, saved.find(part)) << part << "\n" << saved;
    std::string options = SaveSceneText(*LoadSceneText(
        R"({"nodes": [{"name": "m", "modifiers": [{"type": "physique", "noInterface": true, "noContext": true}, {"type": "skin"}]}]})",
        "scene.json"));
    // A Physique given without "vertices" is saved with an empty list, and both options survive.
    EXPECT_NE(std::string::npos,
              options.find(R"({"type": "physique", "vertices": [], "noInterface": true, "noContext": true})"))
        << options;
    EXPECT_EQ(options, SaveSceneText(*LoadSceneText(options, "saved.json")));
}

TEST(SceneModifierFile, BadModifiersAreRefusedNamingThePlace)
{
    // node is the text that follows the name inside the one node; error leaves out the file name,
    // which the loop adds.
    struct Case {
        std::string node;
        std::string error;
    };
    // The node is named "n" and has that id, so a bone "n" resolves. With it as the one bone,
    // vertex entries may run from -1 to 0, and the 1 in [0, 1] is refused at its own place.
    const Case cases[] = {
        {R"("modifiers": [{"type": "skin", "bones": ["nobody"]}])",
         "/nodes/0/modifiers/0/bones/0: no node with id \"nobody\""},
        {R"("modifiers": [], "derivedObjects": [])",
         "/nodes/0: \"modifiers\" and \"derivedObjects\" exclude each other"},
        {R"("modifiers": {})", "/nodes/0/modifiers: expected an array"},
        {R"("modifiers": [{"type": "bend"}])",
         "/nodes/0/modifiers/0/type: unknown modifier type \"bend\" (expected skin or physique)"},
        {R"("modifiers": [{"name": "x"}])",
         "/nodes/0/modifiers/0: expected a modifier with a \"type\" (skin or physique) or a \"classId\""},
        {R"("modifiers": [{"classId": [1, 2], "on": true}])",
         "/nodes/0/modifiers/0/on: unknown key (expected classId)"},
        {R"("modifiers": [{"type": "skin", "weights": []}])",
         "/nodes/0/modifiers/0/weights: unknown key (expected type, bones, vertices, noInterface or noContext)"},
        {R"("modifiers": [{"type": "skin", "bones": ["n"], "vertices": [[0, 1]]}])",
         "/nodes/0/modifiers/0/vertices/0/1: expected a whole number from -1 to 0"},
        {R"("modifiers": [{"type": "skin", "bones": [3]}])",
         "/nodes/0/modifiers/0/bones/0: expected a text"},
        {R"("derivedObjects": [[], [{"type": "physique", "vertices": [{"rigid": "n", "blended": []}]}]])",
         "/nodes/0/derivedObjects/1/0/vertices/0: expected one of \"rigid\", \"blended\" or \"vertexType\""},
        {R"("modifiers": [{"type": "physique", "vertices": [{"vertexType": 5}]}])",
         "/nodes/0/modifiers/0/vertices/0/vertexType: types 1 and 5 are given as \"rigid\" and "
         "\"blended\", with their bones"},
        {R"("modifiers": [{"type": "physique", "vertices": [{"blended": ["n", "x"]}]}])",
         "/nodes/0/modifiers/0/vertices/0/blended/1: no node with id \"x\""},
        {R"("modifiers": [{"type": "physique", "noContext": 1}])",
         "/nodes/0/modifiers/0/noContext: expected true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        // SceneLoadError puts the exit status in front when it is not EXIT_DATAERR, so this
        // comparison covers the status too.
        EXPECT_EQ("scene.json: " + c.error, SceneLoadError(R"({"nodes": [{"name": "n", )" + c.node + "}]}"));
    }
}

}  // namespace
