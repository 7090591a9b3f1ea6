// The scene walker's list (with the mesh exporter's filter linked in) and the conversion of
// nodes to triangle meshes.
#include "shell_fixture.h"
#include "maxhost/scene.h"
#include "conversion.h"
#include "scene_walker.h"
#include "vantor.h"
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds small scenes, mostly from this one-triangle mesh, and checks what MySceneEnumProc lists
// and what EvalToTriObject returns. The walker does its walk in the constructor, so nodes have to
// be in the scene before it is made. Its records can be reached by position or by following next
// from head, and the tests compare the two.
Mesh OneTriangle()
{
    Mesh mesh;
    mesh.setNumVerts(3);
    mesh.setVert(0, Point3(0, 0, 0));
    mesh.setVert(1, Point3(1, 0, 0));
    mesh.setVert(2, Point3(0, 1, 0));
    mesh.setNumFaces(1);
    mesh.faces[0].setVerts(0, 1, 2);
    return mesh;
}

class ShellWalkerTest : public ::testing::Test {
protected:
    // A global, so it is set before each test instead of keeping what an earlier one left.
    void SetUp() override { g_exportSelected = 0; }

    maxhost::SceneNode* AddNode(const std::string& name, Object* obj,
                                maxhost::SceneNode* parent = nullptr)
    {
        maxhost::SceneNode* node = scene.AddNode(name, parent);
        node->SetObject(obj);
        return node;
    }
    maxhost::SceneNode* AddMesh(const std::string& name, maxhost::SceneNode* parent = nullptr)
    {
        // The false gives an object that already is a triangle object; the conversion test below
        // passes true to get one that must be converted.
        return AddNode(name, maxhost::NewMeshObject(OneTriangle(), false), parent);
    }
    // The filter rejects objects that are neither meshes, lights, helpers nor shapes.
    maxhost::SceneNode* AddRejected(const std::string& name)
    {
        return AddNode(name, maxhost::NewOtherObject());
    }

    // Reads by position, so the tests that compare names check NodeRecordAt too.
    std::vector<std::string> Names(MySceneEnumProc& walker)
    {
        std::vector<std::string> names;
        for (int i = 0; i < walker.Count(); i++)
            names.push_back(walker.NodeRecordAt(i)->node->GetName());
        return names;
    }

    maxhost::Scene scene;
};

TEST_F(ShellWalkerTest, NoAcceptedNodeLeavesAnEmptyList)
{
    AddRejected("other");
    MySceneEnumProc walker(&scene, 0, nullptr);
    EXPECT_EQ(0, walker.Count());
    EXPECT_EQ(nullptr, walker.head);
    EXPECT_EQ(nullptr, walker.tail);
    EXPECT_EQ(nullptr, walker.NodeRecordAt(0));
}

TEST_F(ShellWalkerTest, FieldsAreSetFromTheConstructor)
{
    Interface* ip = GetCOREInterface();
    // The scene is empty, so only the stored arguments are under test.
    MySceneEnumProc walker(&scene, 320, ip);
    EXPECT_EQ(&scene, walker.scene);
    EXPECT_EQ(320, walker.time);
    EXPECT_EQ(ip, walker.ip);
}

TEST_F(ShellWalkerTest, OneAcceptedNodeIsHeadAndTail)
{
    maxhost::SceneNode* box = AddMesh("box");
    AddRejected("other");
    MySceneEnumProc walker(&scene, 0, nullptr);
    ASSERT_EQ(1, walker.Count());
    EXPECT_EQ(walker.head, walker.tail);
    EXPECT_EQ(nullptr, walker.head->next);
    EXPECT_EQ(box, walker.head->node);
    EXPECT_EQ(box->EvalWorldState(0, TRUE).obj, walker.head->obj);
}

TEST_F(ShellWalkerTest, RecordsKeepTheWalkOrder)
{
    maxhost::SceneNode* a = AddMesh("A");
    AddRejected("skipped");
    // B is a child of A and C a sibling. The expected A, B, C shows that children come before the
    // next sibling; going level by level would give A, C, B.
    AddMesh("B", a);
    AddMesh("C");
    MySceneEnumProc walker(&scene, 0, nullptr);
    EXPECT_EQ((std::vector<std::string>{"A", "B", "C"}), Names(walker));
    EXPECT_EQ(walker.NodeRecordAt(2), walker.tail);
    EXPECT_EQ(walker.NodeRecordAt(1), walker.NodeRecordAt(0)->next);
    // 3 is the first position past the end; negative positions give NULL as well.
    for (int outside : {3, -1, 1000})
        EXPECT_EQ(nullptr, walker.NodeRecordAt(outside)) << "position " << outside;
}

TEST_F(ShellWalkerTest, AddNodeDoesNotLookForDuplicates)
{
    maxhost::SceneNode* box = AddMesh("box");
    MySceneEnumProc walker(&scene, 0, nullptr);
    // A direct call appends without the filter and takes a NULL object: one record from the walk
    // and two from here make three.
    walker.AddNode(box, nullptr);
    walker.AddNode(box, nullptr);
    EXPECT_EQ(3, walker.Count());
    EXPECT_EQ(box, walker.NodeRecordAt(2)->node);
    EXPECT_EQ(walker.NodeRecordAt(2), walker.tail);
}

// Positions are answered without walking the list: a million records read in order take as
// long as walking the list once (from the head each time, 5 * 10^11 steps).
TEST_F(ShellWalkerTest, EveryPositionOfALongListIsItsRecord)
{
    maxhost::SceneNode* box = AddMesh("box");
    MySceneEnumProc walker(&scene, 0, nullptr);
    const int kRecords = 1000000;
    // Starts at 1 because the walk has already made the first record.
    for (int i = 1; i < kRecords; i++)
        walker.AddNode(box, nullptr);
    ASSERT_EQ(kRecords, walker.Count());
    int mismatches = 0;
    NodeRecord* record = walker.head;
    // Mismatches are counted and checked once, which avoids a million separate expectations. After
    // the last step record must be NULL, so the list is neither longer nor shorter than its count.
    for (int i = 0; i < kRecords; i++, record = record->next)
        mismatches += walker.NodeRecordAt(i) != record;
    EXPECT_EQ(0, mismatches);
    EXPECT_EQ(nullptr, record);
    EXPECT_EQ(walker.tail, walker.NodeRecordAt(kRecords - 1));
    EXPECT_EQ(nullptr, walker.NodeRecordAt(kRecords));
}

TEST_F(ShellWalkerTest, WalkersAreIndependent)
{
    AddMesh("A");
    AddMesh("B");
    auto first = std::make_unique<MySceneEnumProc>(&scene, 0, nullptr);
    MySceneEnumProc second(&scene, 160, nullptr);
    NodeRecord* secondHead = second.head;
    EXPECT_NE(first->head, secondHead);
    // Destroying one walker must leave the other's records alive, although both list the same
    // nodes.
    first.reset();
    EXPECT_EQ(secondHead, second.head);
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), Names(second));
}

class EvalToTriObjectTest : public ShellWalkerTest {};

TEST_F(EvalToTriObjectTest, TriangleObjectIsReturnedItself)
{
    maxhost::SceneNode* node = AddMesh("tri");
    // Starts with the opposite of the expected value, so the test fails if the function leaves the
    // flag alone. The tests below do the same.
    bool deleteIt = true;
    TriObject* tri = EvalToTriObject(node, 0, deleteIt);
    EXPECT_EQ(node->EvalWorldState(0, TRUE).obj, tri);
    EXPECT_FALSE(deleteIt);
}

TEST_F(EvalToTriObjectTest, ConvertedObjectBelongsToTheCaller)
{
    maxhost::SceneNode* node = AddNode("poly", maxhost::NewMeshObject(OneTriangle(), true));
    bool deleteIt = false;
    TriObject* tri = EvalToTriObject(node, 0, deleteIt);
    ASSERT_NE(nullptr, tri);
    EXPECT_NE(node->EvalWorldState(0, TRUE).obj, tri);
    EXPECT_TRUE(deleteIt);
    EXPECT_EQ(1, tri->GetMesh().getNumFaces());
    // The flag came back true, so releasing the object falls to the caller. In the case above the
    // object belongs to the node and must not be deleted.
    tri->DeleteThis();
}

TEST_F(EvalToTriObjectTest, UnconvertibleObjectGivesNull)
{
    struct Case {
        const char* name;
        Object* obj;
    };
    for (const Case& c : {Case{"other", maxhost::NewOtherObject()},
                          Case{"shape", maxhost::NewShapeObject(false)},
                          Case{"light", maxhost::NewLightObject()}}) {
        maxhost::SceneNode* node = AddNode(c.name, c.obj);
        bool deleteIt = true;
        EXPECT_EQ(nullptr, EvalToTriObject(node, 0, deleteIt)) << c.name;
        // The flag must be cleared on failure too, so a caller that acts on it alone does not try
        // to delete a NULL object.
        EXPECT_FALSE(deleteIt) << c.name;
    }
}

}  // namespace
