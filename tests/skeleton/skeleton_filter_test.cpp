// The skeleton scene filter: its eight steps in order, the three kinds of name comparison,
// and the bounding box of what it collected.
#include "skeleton_fixture.h"
#include "skeleton_filter.h"

namespace {

// Checks which nodes MySceneEnumProc collects from a scene and the bounding box around them. The
// walker does its work while it is constructed and reads the option globals then, so a test sets
// the options first and builds a new walker for each combination. Collected follows the walker's
// linked list from its head and joins the names, so one string comparison covers both the choice
// of nodes and their order. The name comparisons behind the filter are also called directly.
const Class_ID POINT_HELPER(POINTHELP_CLASS_ID, 0);
const Class_ID DUMMY_HELPER(DUMMY_CLASS_ID, 0);
const Class_ID OTHER_HELPER(0x1234, 0);

class SkeletonFilterTest : public skeleton::SkeletonTest {
protected:
    // The base class empties both lists, so the values have to be set after its call. The walker
    // is used here without ExportSkeleton, which would otherwise fill in the defaults. The
    // selection flag is set because the base leaves it alone.
    void SetUp() override
    {
        SkeletonTest::SetUp();
        g_prefixes = {"m_"};
        g_tags = {"t_"};
        g_exportSelected = 0;
    }

    // One node of each kind that the filter tells apart.
    void AddMixedScene()
    {
        AddMeshNode("m_body");
        AddMeshNode("body");
        AddMeshNode("M_body");
        AddMeshNode("Bip01");
        AddMeshNode("Bip");
        AddMeshNode("Bi");
        AddMeshNode("bip01");
        AddMeshNode("tag_hand");
        AddMeshNode("TAG_hand");
        AddMeshNode(" m_arm");
        AddHelperNode("point", POINT_HELPER);
        AddHelperNode("Bip_point", POINT_HELPER);
        AddHelperNode("t_", DUMMY_HELPER);
        AddHelperNode("m_other_helper", OTHER_HELPER);
        AddObjectNode("m_lamp", maxhost::NewLightObject());
        AddObjectNode("m_shape", maxhost::NewShapeObject(false));
        AddObjectNode("m_shape_mesh", maxhost::NewShapeObject(true, skeleton::TriangleMesh(1)));
        AddObjectNode("m_other", maxhost::NewOtherObject());
    }

    std::string Collected()
    {
        MySceneEnumProc walker(scene.GetExpInterface()->theScene, 0, maxhost::Core());
        std::string names;
        for (NodeRecord* r = walker.head; r != NULL; r = r->next)
            names += std::string(names.empty() ? "" : "|") + r->node->GetName();
        return names;
    }
};

TEST_F(SkeletonFilterTest, OptionsDecideWhatIsCollected)
{
    struct Case {
        const char* what;
        std::vector<std::string> prefixes, tags;
        bool onlyPrefixed, onlyTags, helpersAsTags, ignoreBip;
        std::string collected;
    };
    // Bip_point stays in the defaults although Bip names are ignored, because a helper taken as a
    // tag is accepted before that check. With only the listed tags, an entry must equal the whole
    // name: t_ passes and tag_hand does not. Keeping Bip names changes nothing while the m_ prefix
    // is demanded, as Bip01 then fails on the prefix. TAG_hand is no tag, since case counts, and
    // enters as an ordinary mesh.
    const Case cases[] = {
        {"defaults", {"m_"}, {"t_"}, true, false, true, true,
         "m_body|tag_hand|point|Bip_point|t_|m_shape_mesh"},
        {"only the listed tags", {"m_"}, {"t_"}, true, true, true, true,
         "m_body|t_|m_shape_mesh"},
        {"a tag listed whole", {"m_"}, {"x", "tag_hand", "point"}, true, true, true, true,
         "m_body|tag_hand|point|m_shape_mesh"},
        {"a tag entry with a blank", {"m_"}, {" tag_hand"}, true, true, true, true,
         "m_body|m_shape_mesh"},
        {"helpers not as tags", {"m_"}, {"t_"}, true, false, false, true,
         "m_body|tag_hand|m_shape_mesh"},
        {"no prefix filter", {"m_"}, {"t_"}, false, false, true, true,
         "m_body|body|M_body|Bi|bip01|tag_hand|TAG_hand| m_arm|point|Bip_point|t_|m_shape_mesh"},
        {"Bip names kept", {"m_"}, {"t_"}, true, false, true, false,
         "m_body|tag_hand|point|Bip_point|t_|m_shape_mesh"},
        {"several prefixes, a blank kept", {" m_", "TAG", "Bi"}, {"t_"}, true, false, false, false,
         "Bip01|Bip|Bi|tag_hand|TAG_hand| m_arm"},
        {"a prefix longer than a name", {"Bip01x"}, {"t_"}, true, false, false, false,
         "tag_hand"},
    };
    // One scene serves every case; just the globals change between walks.
    AddMixedScene();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_prefixes = c.prefixes;
        g_tags = c.tags;
        g_onlyPrefixed = c.onlyPrefixed;
        g_onlyTags = c.onlyTags;
        g_helpersAsTags = c.helpersAsTags;
        g_ignoreBip = c.ignoreBip;
        EXPECT_EQ(c.collected, Collected());
    }
}

TEST_F(SkeletonFilterTest, HiddenAndUnselectedNodesAreNeverCollected)
{
    AddMeshNode("m_shown")->SetSelected(true);
    AddMeshNode("m_hidden")->SetHidden(true);
    maxhost::SceneNode* hiddenTag = AddHelperNode("point_hidden", POINT_HELPER);
    hiddenTag->SetHidden(true);
    // The hidden tag is selected too, so its absence from the second result can only come from its
    // being hidden.
    hiddenTag->SetSelected(true);
    AddHelperNode("point_unselected", POINT_HELPER);
    AddMeshNode("tag_unselected");
    // The child is selected and its parent is not. The parent drops out of the second result but
    // the child remains, so a rejected node does not end the walk below it.
    AddMeshNode("m_child", 1, AddMeshNode("m_unselected_parent"))->SetSelected(true);

    EXPECT_EQ("m_shown|point_unselected|tag_unselected|m_unselected_parent|m_child", Collected());
    g_exportSelected = 1;
    EXPECT_EQ("m_shown|m_child", Collected());
}

TEST_F(SkeletonFilterTest, NameComparisons)
{
    EXPECT_TRUE(NameBeginsWith("Bip01", "Bip"));
    EXPECT_TRUE(NameBeginsWith("Bip", "Bip"));
    EXPECT_FALSE(NameBeginsWith("Bi", "Bip"));
    EXPECT_FALSE(NameBeginsWith("bip01", "Bip"));
    // An empty prefix matches every name, and so does an empty entry in a prefix list; an empty
    // list matches none.
    EXPECT_TRUE(NameBeginsWith("any", ""));
    EXPECT_TRUE(NameEqualsEntry("tag_hand", {"a", "tag_hand"}));
    // One entry is a character short and the other has a trailing blank: equality allows neither a
    // partial match nor trimming.
    EXPECT_FALSE(NameEqualsEntry("tag_hand", {"tag_han", "tag_hand "}));
    EXPECT_FALSE(NameEqualsEntry("", {}));
    EXPECT_TRUE(NameBeginsWithEntry("m_arm", {"x_", "m_"}));
    EXPECT_FALSE(NameBeginsWithEntry("m_", {"m_arm"}));
    EXPECT_TRUE(NameBeginsWithEntry("m_", {""}));
}

TEST_F(SkeletonFilterTest, BoundingBoxOfTheCollectedObjects)
{
    AddMeshNode("m_a");  // (0,0,0) to (10,10,0)
    AddMeshNode("m_b")->SetLocalTM(TransMatrix(Point3(100, -5, 3)));
    // An object that converts to a new triangle object each time (freed after measuring).
    AddObjectNode("m_poly", maxhost::NewMeshObject(skeleton::TriangleMesh(1), true))
        ->SetLocalTM(TransMatrix(Point3(0, 0, -7)));
    // This node would pull the box to x = -1000 if the nodes rejected by the filter were measured.
    AddMeshNode("skipped")->SetLocalTM(TransMatrix(Point3(-1000, 0, 0)));
    AddHelperNode("point", POINT_HELPER);
    MySceneEnumProc walker(scene.GetExpInterface()->theScene, 0, maxhost::Core());
    Box3 box = GetBoundingBox(walker);
    // The moved m_b spans (100,-5,3) to (110,5,3) and m_poly (0,0,-7) to (10,10,-7). Together with
    // m_a at the origin, y = -5 comes from one, z = -7 from the other.
    EXPECT_EQ(Point3(0, -5, -7), box.pmin);
    EXPECT_EQ(Point3(110, 10, 3), box.pmax);

    // Both settings are needed to collect nothing: the prefix shuts out the meshes, and the helper
    // named point would still be taken as a tag.
    g_prefixes = {"nothing"};
    g_helpersAsTags = false;
    MySceneEnumProc empty(scene.GetExpInterface()->theScene, 0, maxhost::Core());
    EXPECT_TRUE(GetBoundingBox(empty).IsEmpty());
}

}  // namespace
