// The scene tree: walk order, node transforms, objects and their conversions.
#include "maxhost/scene.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using maxhost::Scene;
using maxhost::SceneNode;

// Records the names it is called with and answers with a fixed result for some names.
class RecordingProc : public ITreeEnumProc {
public:
    // The name is recorded before the answer is chosen, so the node that stops the walk or hides
    // its children is itself in the list.
    int callback(INode* node) override
    {
        names.push_back(node->GetName());
        if (names.back() == ignoreChildrenOf)
            return TREE_IGNORECHILDREN;
        return names.back() == abortAt ? TREE_ABORT : TREE_CONTINUE;
    }
    std::vector<std::string> names;
    std::string ignoreChildrenOf;
    std::string abortAt;
};

// Each test gets its own copy of this small tree. Two levels below a, and e after it, let a test
// tell a skipped subtree from a walk that ended early.
class SceneTree : public ::testing::Test {
protected:
    // a (hidden) { b { c }, d }, e
    void SetUp() override
    {
        SceneNode* a = scene.AddNode("a");
        // Hiding a must not affect the walk: the tests expect it and its children in the list like
        // the others.
        a->SetHidden(true);
        SceneNode* b = scene.AddNode("b", a);
        scene.AddNode("c", b);
        scene.AddNode("d", a);
        scene.AddNode("e");
    }
    Scene scene;
};

TEST_F(SceneTree, WalkVisitsEveryNodeBelowTheRootDepthFirst)
{
    RecordingProc proc;
    // The root is not passed to the callback. A walk that runs to its end answers TREE_CONTINUE.
    EXPECT_EQ(TREE_CONTINUE, scene.EnumTree(&proc));
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c", "d", "e"}), proc.names);
}

TEST_F(SceneTree, IgnoringChildrenSkipsTheSubtreeOnly)
{
    RecordingProc proc;
    proc.ignoreChildrenOf = "b";
    scene.EnumTree(&proc);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "d", "e"}), proc.names);
}

// The walk order is kept between walks; a node added after a walk takes its place in the next.
TEST_F(SceneTree, NodesAddedAfterAWalkAreWalkedInTheirPlace)
{
    RecordingProc first;
    // This walk sees only a and e, yet it must not leave behind an order that lacks the nodes
    // below a.
    first.ignoreChildrenOf = "a";
    scene.EnumTree(&first);
    scene.AddNode("f", scene.FindNode("c"));
    scene.AddNode("g", scene.FindNode("d"));
    RecordingProc second;
    // The subtree of b has grown from b, c to b, c, f. A skip still two nodes long would land on
    // f, while the right one goes on with d and its new child g.
    second.ignoreChildrenOf = "b";
    scene.EnumTree(&second);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "d", "g", "e"}), second.names);
    RecordingProc third;
    scene.EnumTree(&third);
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c", "f", "d", "g", "e"}), third.names);
}

TEST_F(SceneTree, AbortEndsTheWalk)
{
    RecordingProc proc;
    // The walk stops at c, deep in the tree, so the abort has to pass through b and a: neither d
    // nor e is visited, and EnumTree hands TREE_ABORT to its caller.
    proc.abortAt = "c";
    EXPECT_EQ(TREE_ABORT, scene.EnumTree(&proc));
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), proc.names);
}

TEST_F(SceneTree, ParentsLeadToTheRoot)
{
    SceneNode* c = scene.FindNode("c");
    ASSERT_NE(nullptr, c);
    INode* b = c->GetParentNode();
    EXPECT_STREQ("b", b->GetName());
    // From b the first step leads to a and the second to the root, which is a real node with no
    // parent of its own.
    INode* root = b->GetParentNode()->GetParentNode();
    EXPECT_EQ(scene.GetRootNode(), root);
    EXPECT_TRUE(root->IsRootNode());
    EXPECT_FALSE(b->IsRootNode());
    EXPECT_EQ(nullptr, root->GetParentNode());
    EXPECT_EQ(2, root->NumberOfChildren());
    // The root has a and e at indexes 0 and 1. An index equal to the count gives null.
    EXPECT_EQ(nullptr, root->GetChildNode(2));
}

// A repeated name stays as it is, and only the id gets a suffix. FindNode takes that id, so the
// second a can be reached although the names are equal.
TEST_F(SceneTree, NodeIdsStayUniqueWhenNamesRepeat)
{
    SceneNode* again = scene.AddNode("a");
    EXPECT_STREQ("a", again->GetName());
    EXPECT_EQ("a#2", again->GetId());
    EXPECT_EQ(again, scene.FindNode("a#2"));
}

// Matrices act on row vectors, so the left factor of a product is applied first. Swapping the
// factors would turn the parent's translation instead of the child's.
TEST(SceneNodeTransforms, NodeTmIsLocalThenParentAndOffsetComesFirst)
{
    Scene scene;
    SceneNode* parent = scene.AddNode("parent");
    Matrix3 parentTM = RotateZMatrix(float(M_PI / 2));
    parentTM.SetTrans(Point3(10, 0, 0));
    parent->SetLocalTM(parentTM);
    SceneNode* child = scene.AddNode("child", parent);
    child->SetLocalTM(TransMatrix(Point3(1, 0, 0)));
    child->SetObjectOffset(TransMatrix(Point3(0, 0, 5)));

    Matrix3 nodeTM = child->GetNodeTM(0);
    EXPECT_EQ(TransMatrix(Point3(1, 0, 0)) * parentTM, nodeTM);
    // The child's (1, 0, 0) is turned 90 degrees about Z to (0, 1, 0) and then moved by (10, 0,
    // 0), which gives (10, 1, 0). The tolerance is for the rounded sine and cosine of a float
    // angle.
    EXPECT_NEAR(10.0f, nodeTM.GetTrans().x, 1e-6f);
    EXPECT_NEAR(1.0f, nodeTM.GetTrans().y, 1e-6f);
    // The object offset moves the object but not the node: it is missing from GetNodeTM and comes
    // in front of it here. The parent has no offset, so its two matrices are equal.
    EXPECT_EQ(TransMatrix(Point3(0, 0, 5)) * nodeTM, child->GetObjTMAfterWSM(0));
    EXPECT_EQ(child->GetObjTMAfterWSM(0), child->GetObjectTM(0));
    EXPECT_EQ(parentTM, parent->GetObjTMAfterWSM(0));
}

TEST(SceneObjects, EvalWorldStateGivesTheNodesObject)
{
    Scene scene;
    SceneNode* node = scene.AddNode("n");
    // A node has an object even before one is set, so its obj pointer can be used, but that object
    // offers no mesh.
    ASSERT_NE(nullptr, node->EvalWorldState(0).obj);
    EXPECT_EQ(0, node->EvalWorldState(0).obj->CanConvertToType(triObjectClassID));
    Object* light = maxhost::NewLightObject(SPOT_LIGHT_CLASS_ID);
    // The light is not deleted by this test after it is handed to the node, unlike the objects in
    // the tests below that stay with the test.
    node->SetObject(light);
    EXPECT_EQ(light, node->EvalWorldState(0, TRUE).obj);
    EXPECT_EQ(light, node->GetObjectRef());
}

TEST(SceneObjects, MeshObjectIsATriObjectThatConvertsToItself)
{
    Mesh mesh;
    mesh.setNumFaces(2);
    Object* obj = maxhost::NewMeshObject(mesh, false);
    EXPECT_EQ(Class_ID(TRIOBJ_CLASS_ID, 0), obj->ClassID());
    EXPECT_EQ(SClass_ID(GEOMOBJECT_CLASS_ID), obj->SuperClassID());
    EXPECT_TRUE(obj->CanConvertToType(triObjectClassID));
    EXPECT_FALSE(obj->CanConvertToType(Class_ID(SPLINESHAPE_CLASS_ID, 0)));
    // The conversion returns the object itself, so there is one object and one DeleteThis.
    // Deleting the result as well would delete it twice.
    EXPECT_EQ(obj, obj->ConvertToType(0, triObjectClassID));
    EXPECT_EQ(2, static_cast<TriObject*>(obj)->GetMesh().getNumFaces());
    obj->DeleteThis();
}

// With true as the second argument the object is no TriObject itself. Each conversion builds
// another one, which the caller has to delete, apart from the source object.
TEST(SceneObjects, PolygonLikeMeshConvertsToANewTriObjectEveryTime)
{
    Mesh mesh;
    mesh.setNumFaces(3);
    Object* obj = maxhost::NewMeshObject(mesh, true);
    ASSERT_TRUE(obj->CanConvertToType(triObjectClassID));
    Object* first = obj->ConvertToType(0, triObjectClassID);
    Object* second = obj->ConvertToType(0, triObjectClassID);
    EXPECT_NE(obj, first);
    EXPECT_NE(first, second);
    EXPECT_EQ(3, static_cast<TriObject*>(first)->GetMesh().getNumFaces());
    first->DeleteThis();
    second->DeleteThis();
    obj->DeleteThis();
}

TEST(SceneObjects, ClassesOfLightsHelpersShapesAndOthers)
{
    struct Case {
        const char* what;
        Object* obj;
        SClass_ID superClass;
        Class_ID cls;
        bool toShape;
        bool toMesh;
    } cases[] = {
        {"omni light", maxhost::NewLightObject(), LIGHT_CLASS_ID, Class_ID(OMNI_LIGHT_CLASS_ID, 0), false, false},
        {"directional light", maxhost::NewLightObject(DIR_LIGHT_CLASS_ID), LIGHT_CLASS_ID,
         Class_ID(DIR_LIGHT_CLASS_ID, 0), false, false},
        {"point helper", maxhost::NewHelperObject(Class_ID(POINTHELP_CLASS_ID, 0)), HELPER_CLASS_ID,
         Class_ID(POINTHELP_CLASS_ID, 0), false, false},
        {"dummy", maxhost::NewHelperObject(Class_ID(DUMMY_CLASS_ID, 0)), HELPER_CLASS_ID,
         Class_ID(DUMMY_CLASS_ID, 0), false, false},
        {"other helper", maxhost::NewHelperObject(Class_ID(0x77, 0x88)), HELPER_CLASS_ID,
         Class_ID(0x77, 0x88), false, false},
        {"shape", maxhost::NewShapeObject(false), SHAPE_CLASS_ID, Class_ID(SPLINESHAPE_CLASS_ID, 0), true, false},
        {"shape with mesh", maxhost::NewShapeObject(true), SHAPE_CLASS_ID, Class_ID(SPLINESHAPE_CLASS_ID, 0), true, true},
    };
    // The objects are made when the table is built, and each pass deletes its own at the end.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.superClass, c.obj->SuperClassID());
        EXPECT_EQ(c.cls, c.obj->ClassID());
        EXPECT_EQ(c.toShape, bool(c.obj->CanConvertToType(Class_ID(SPLINESHAPE_CLASS_ID, 0))));
        EXPECT_EQ(c.toMesh, bool(c.obj->CanConvertToType(triObjectClassID)));
        // The conversion is tried even where CanConvertToType says no, since it must then give
        // null. The two answers have to agree for each row.
        Object* converted = c.obj->ConvertToType(0, triObjectClassID);
        EXPECT_EQ(c.toMesh, converted != nullptr);
        if (converted) {
            // A shape's mesh is a separate object, so it is deleted on its own before the shape.
            EXPECT_NE(c.obj, converted);
            converted->DeleteThis();
        }
        c.obj->DeleteThis();
    }
}

// The superclass is that of geometry, yet there is no mesh to be had. A caller can't conclude from
// the superclass that a conversion will work and has to ask or check for null.
TEST(SceneObjects, OtherObjectConvertsToNothing)
{
    Object* obj = maxhost::NewOtherObject();
    EXPECT_EQ(SClass_ID(GEOMOBJECT_CLASS_ID), obj->SuperClassID());
    EXPECT_FALSE(obj->CanConvertToType(triObjectClassID));
    EXPECT_FALSE(obj->CanConvertToType(Class_ID(SPLINESHAPE_CLASS_ID, 0)));
    EXPECT_EQ(nullptr, obj->ConvertToType(0, triObjectClassID));
    obj->DeleteThis();
}

}  // namespace
