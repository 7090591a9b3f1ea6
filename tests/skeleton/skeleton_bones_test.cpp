// Bone gathering: Physique before Skin, the modifier stack, the vertex interfaces, the "Nub"
// rule, the top ancestor and the tags; the bones show as the tracks, which keep bone order.
#include "skeleton_content_fixture.h"
#include "bones.h"

namespace {

using skeleton::MeshObject;
using skeleton::Node;
using skeleton::SceneText;
using skeleton::SkinnedMesh;
using skeleton::TrackNames;
using Names = std::vector<std::string>;

class BoneGatheringTest : public skeleton::SkeletonContentTest {};

// Bones b1, b2, b3 below the scene root and a mesh with the given modifier keys.
std::string ThreeBonesAndMesh(const std::string& modifiers, const std::string& faces = "[[0, 1, 2]]",
                              int vertexCount = 3)
{
    return SceneText(Node("b1") + ", " + Node("b2") + ", " + Node("b3") + ", " +
                     Node("m_mesh", "[0, 0, 0]", MeshObject(faces, vertexCount) + ", " + modifiers));
}

TEST_F(BoneGatheringTest, PhysiqueComesBeforeSkinAndOnlyTheTopDerivedObjectHoldsIt)
{
    const std::string physique = R"({ "type": "physique", "vertices": [ { "rigid": "b1" } ] })";
    const std::string skin = R"({ "type": "skin", "bones": ["b2"], "vertices": [[0]] })";
    struct Case {
        std::string name, modifiers;
        Names bones;
    };
    const Case cases[] = {
        {"both", R"("modifiers": [ )" + skin + ", " + physique + " ]", {"b1"}},
        {"physique without context", R"("modifiers": [ { "type": "physique", "noContext": true,
           "vertices": [ { "rigid": "b1" } ] }, )" + skin + " ]", {}},
        {"physique without interface", R"("modifiers": [ { "type": "physique", "noInterface": true,
           "vertices": [ { "rigid": "b1" } ] }, )" + skin + " ]", {"b2"}},
        {"physique below", R"("derivedObjects": [ [ { "classId": [7, 7] } ], [ )" + physique + " ] ]",
         {}},
        {"skin below", R"("derivedObjects": [ [ { "classId": [7, 7] } ], [ )" + skin + " ] ]",
         {"b2"}},
        {"skin without context", R"("modifiers": [ { "type": "skin", "noContext": true,
           "bones": ["b2"], "vertices": [[0]] } ])", {}},
        {"other modifier only", R"("modifiers": [ { "classId": [7, 7] } ])", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        maxhost::ResetModifierInterfaceCounts();
        EXPECT_EQ(c.bones, TrackNames(ExportScene(ThreeBonesAndMesh(c.modifiers))));
    }
}

// Corners in face order; a blended vertex's nodes in their order; other vertex types, NULL
// bones and a vertex beyond Physique's list add nothing.
TEST_F(BoneGatheringTest, PhysiqueVerticesInCornerOrder)
{
    std::string text = ThreeBonesAndMesh(
        R"("modifiers": [ { "type": "physique", "vertices": [
             { "rigid": "b3" }, { "blended": ["b1", null, "b2"] }, { "vertexType": 2 },
             { "rigid": null } ] } ])",
        "[[2, 1, 0], [4, 3, 0]]", 5);
    EXPECT_EQ((Names{"b1", "b2", "b3"}), TrackNames(ExportScene(text)));
    auto* derived = static_cast<IDerivedObject*>(loaded->FindNode("m_mesh")->GetObjectRef());
    auto* physique = dynamic_cast<maxhost::ScenePhysiqueModifier*>(derived->GetModifier(0));
    ASSERT_NE(nullptr, physique);
    EXPECT_FALSE(physique->InitialPose());
    EXPECT_TRUE(physique->ConvertedToRigid());
    EXPECT_TRUE(physique->BlendingAllowed());
    const maxhost::InterfaceCounts& counts = maxhost::ModifierInterfaceCounts();
    EXPECT_EQ(5, counts.vertices.handedOut);  // six corners, one beyond the list
}

TEST_F(BoneGatheringTest, SkinBonesInAssignedOrder)
{
    std::string text = ThreeBonesAndMesh(
        R"("modifiers": [ { "type": "skin", "bones": ["b1", null, "b3", "b2"],
             "vertices": [[3, -1, 0], [1], [], [2]] } ])",
        "[[0, 1, 2], [2, 4, 1]]", 5);
    EXPECT_EQ((Names{"b2", "b1"}), TrackNames(ExportScene(text)));
}

// Each bone once, at its first discovery; a mesh that converts to a new object each time.
TEST_F(BoneGatheringTest, MeshesSharingBones)
{
    std::string text = SceneText(
        Node("b1") + ", " + Node("b2") + ", " + Node("b3") + ", " +
        SkinnedMesh("m_a", R"(["b2", "b1"])", "[[0], [1], [0, 1]]") + ", " +
        Node("m_b", "[0, 0, 0]", R"("object": { "type": "mesh", "convertsToNewObject": true,
              "verts": [[0,0,0],[1,0,0],[0,1,0]], "faces": [[0,1,2]] },
              "modifiers": [ { "type": "skin", "bones": ["b3", "b1"], "vertices": [[1], [0], []] } ])"));
    EXPECT_EQ((Names{"b2", "b1", "b3"}), TrackNames(ExportScene(text)));
}

TEST(BonesTest, NubNamesAreRefusedAndRepeatsKeepTheirIndex)
{
    maxhost::Scene scene;
    struct Case {
        std::string name;
        int index;
    };
    const Case cases[] = {
        {"Bip01 L Finger0Nub", -1}, {"Nub", -1}, {"Nubby", -1}, {"aNubb", -1},
        {"nub", 0}, {"NUB", 1}, {"Bone", 2},
    };
    Bones bones;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        INode* node = scene.AddNode(c.name);
        EXPECT_EQ(c.index, AddBone(node, bones));
        EXPECT_EQ(c.index, FindBone(node, bones));
        EXPECT_EQ(c.index, AddBone(node, bones));
    }
    EXPECT_EQ(3, bones.Count());
    EXPECT_EQ(-1, FindBone(scene.GetRootNode(), bones));
}

// "Nub" names are no bones, whichever source names them.
TEST_F(BoneGatheringTest, NubNamesFromEverySource)
{
    std::string text = SceneText(
        Node("a Nub") + ", " + Node("Nub b") + ", " + Node("b1") + ", " +
        Node("m_mesh", "[0, 0, 0]", MeshObject() + R"(, "modifiers": [
              { "type": "skin", "bones": ["Nub b", "b1"], "vertices": [[0, 1]] },
              { "type": "physique", "noInterface": true, "vertices": [] } ])") + ", " +
        Node("m_phy", "[0, 0, 0]", MeshObject() + R"(, "modifiers": [ { "type": "physique",
              "vertices": [ { "rigid": "a Nub" }, { "blended": ["a Nub", "b1"] } ] } ])") + ", " +
        Node("tag_Nub", "[0, 0, 0]", MeshObject()) + ", " +
        Node("dummyNub", "[0, 0, 0]", R"("object": { "type": "helper", "class": "dummy" })"));
    EXPECT_EQ(Names{"b1"}, TrackNames(ExportScene(text)));
}

// The top ancestor of the first bone comes right after the mesh bones; the parents that are
// still missing follow (the hierarchy's step), and a "Nub" top is refused.
TEST_F(BoneGatheringTest, TopAncestorOfTheFirstBone)
{
    const std::string mesh = SkinnedMesh("m_mesh", R"(["b1", "b2"])", "[[0], [1], []]");
    struct Case {
        std::string name, top;
        Names bones;
    };
    const Case cases[] = {
        {"two levels down", "top", {"b1", "b2", "top", "mid"}},
        {"below a Nub top", "top Nub", {"b1", "b2", "mid"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = SceneText(
            Node(c.top, "[0, 0, 0]", "", Node("mid", "[0, 0, 0]", "", Node("b1"))) + ", " +
            Node("b2") + ", " + mesh);
        EXPECT_EQ(c.bones, TrackNames(ExportScene(text)));
    }
    // A first bone right below the scene root adds no ancestor; b2's parents come later.
    std::string text = SceneText(
        Node("b1") + ", " + Node("top", "[0, 0, 0]", "", Node("b2")) + ", " + mesh);
    EXPECT_EQ((Names{"b1", "b2", "top"}), TrackNames(ExportScene(text)));
}

// Without skinned meshes the bones are the tag nodes, in walk order, minus "Nub" names.
TEST_F(BoneGatheringTest, TagsOnly)
{
    std::string text = SceneText(
        Node("m_plain", "[0, 0, 0]", MeshObject(), Node("point", "[1, 0, 0]",
             R"("object": { "type": "helper", "class": "point" })")) + ", " +
        Node("tag_sword", "[0, 0, 0]", MeshObject("[]", 0)) + ", " +
        Node("Nub point", "[0, 0, 0]", R"("object": { "type": "helper", "class": "point" })") + ", " +
        Node("box", "[0, 0, 0]", R"("object": { "type": "helper", "class": "dummy" })"));
    EXPECT_EQ((Names{"point", "tag_sword", "box", "m_plain"}), TrackNames(ExportScene(text)));
}

}  // namespace
