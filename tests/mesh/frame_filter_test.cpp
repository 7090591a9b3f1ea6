// The mesh exporter's scene filter and the classification of the kept nodes into mesh nodes.
#include "frame_fixture.h"
#include "mesh_filter.h"
#include "vantor.h"
#include <functional>
#include <vector>

namespace {

std::vector<std::string> KeptNames(MySceneEnumProc& walker)
{
    std::vector<std::string> names;
    for (int i = 0; i < walker.Count(); i++)
        names.push_back(walker.NodeRecordAt(i)->node->GetName());
    return names;
}

std::vector<std::string> MeshNodeNames(MySceneEnumProc& walker)
{
    std::vector<std::string> names;
    for (int position : ClassifyMeshNodes(walker))
        names.push_back(walker.NodeRecordAt(position)->node->GetName());
    return names;
}

// What happens to triangle objects, in order: "convert NAME" and "delete NAME".
std::vector<std::string> g_events;

class LoggedTriObject : public TriObject {
public:
    explicit LoggedTriObject(const std::string& objectName) : name(objectName)
    {
        mesh = frame::TriangleMesh(1);
    }
    ~LoggedTriObject() override { g_events.push_back("delete " + name); }
    std::string name;
};

// An object that converts to a new triangle object on every ConvertToType.
class ConvertingObject : public GeomObject {
public:
    explicit ConvertingObject(const std::string& objectName) : name(objectName) {}
    Class_ID ClassID() override { return Class_ID(0x7011, 0); }
    int CanConvertToType(Class_ID type) override { return type == triObjectClassID; }
    Object* ConvertToType(TimeValue, Class_ID) override
    {
        g_events.push_back("convert " + name);
        return new LoggedTriObject(name);
    }
    std::string name;
};

class MeshFilterTest : public frame::MeshFrameTest {
protected:
    void SetUp() override
    {
        MeshFrameTest::SetUp();
        savedExportSelected = g_exportSelected;
        g_events.clear();
    }
    void TearDown() override
    {
        g_exportSelected = savedExportSelected;
        MeshFrameTest::TearDown();
    }
    int savedExportSelected = 0;
};

TEST_F(MeshFilterTest, OneNodeOfEachKind)
{
    struct Case {
        const char* what;
        std::function<Object*()> object;
        bool hidden, selected;
        int exportSelected;
        bool kept, meshNode;
    };
    const Case cases[] = {
        {"mesh", [] { return maxhost::NewMeshObject(frame::TriangleMesh(2), false); },
         false, false, 0, true, true},
        {"mesh converted to a new object",
         [] { return maxhost::NewMeshObject(frame::TriangleMesh(1), true); },
         false, false, 0, true, true},
        {"hidden mesh", [] { return maxhost::NewMeshObject(frame::TriangleMesh(1), false); },
         true, true, 0, false, false},
        {"unselected mesh, selection only",
         [] { return maxhost::NewMeshObject(frame::TriangleMesh(1), false); },
         false, false, 1, false, false},
        {"selected mesh, selection only",
         [] { return maxhost::NewMeshObject(frame::TriangleMesh(1), false); },
         false, true, 1, true, true},
        {"mesh without faces", [] { return maxhost::NewMeshObject(Mesh(), false); },
         false, false, 0, true, false},
        {"light", [] { return maxhost::NewLightObject(); }, false, false, 0, true, false},
        {"point helper",
         [] { return maxhost::NewHelperObject(Class_ID(POINTHELP_CLASS_ID, 0)); },
         false, false, 0, true, false},
        {"dummy helper", [] { return maxhost::NewHelperObject(Class_ID(DUMMY_CLASS_ID, 0)); },
         false, false, 0, true, false},
        {"other helper", [] { return maxhost::NewHelperObject(Class_ID(0x1234, 0x5678)); },
         false, false, 0, true, false},
        {"shape", [] { return maxhost::NewShapeObject(false); }, false, false, 0, true, false},
        {"shape that converts to a mesh",
         [] { return maxhost::NewShapeObject(true, frame::TriangleMesh(1)); },
         false, false, 0, true, false},
        {"hidden light", [] { return maxhost::NewLightObject(); }, true, false, 0, false, false},
        {"object that converts to nothing", [] { return maxhost::NewOtherObject(); },
         false, false, 0, false, false},
        {"no object", [] { return nullptr; }, false, false, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        maxhost::Scene oneNode;
        maxhost::SceneNode* node = oneNode.AddNode("n");
        node->SetObject(c.object());
        node->SetHidden(c.hidden);
        node->SetSelected(c.selected);
        g_exportSelected = c.exportSelected;

        MySceneEnumProc walker(&oneNode, 0, nullptr);
        EXPECT_EQ(c.kept ? 1 : 0, walker.Count());
        if (walker.Count() == 1) {
            EXPECT_EQ(std::vector<std::string>(c.meshNode ? 1 : 0, "n"), MeshNodeNames(walker));
        }
    }
}

TEST_F(MeshFilterTest, ChildrenOfRejectedNodesAreJudgedOnTheirOwn)
{
    g_exportSelected = 0;
    maxhost::SceneNode* hiddenParent = AddMeshNode("hidden parent");
    hiddenParent->SetHidden(true);
    AddMeshNode("visible child", 1, hiddenParent);
    maxhost::SceneNode* other = AddObjectNode("other", maxhost::NewOtherObject());
    AddMeshNode("child of other", 1, other);

    MySceneEnumProc walker(&scene, 0, nullptr);
    EXPECT_EQ((std::vector<std::string>{"visible child", "child of other"}), KeptNames(walker));
}

TEST_F(MeshFilterTest, SelectionOnlyKeepsSelectedNodes)
{
    g_exportSelected = 1;
    AddMeshNode("a")->SetSelected(true);
    AddMeshNode("b");
    AddObjectNode("lamp", maxhost::NewLightObject())->SetSelected(true);

    MySceneEnumProc walker(&scene, 0, nullptr);
    EXPECT_EQ((std::vector<std::string>{"a", "lamp"}), KeptNames(walker));
    EXPECT_EQ((std::vector<std::string>{"a"}), MeshNodeNames(walker));
}

TEST_F(MeshFilterTest, MeshNodesInWalkOrderEachOnce)
{
    g_exportSelected = 0;
    maxhost::SceneNode* first = AddMeshNode("first");
    AddObjectNode("lamp", maxhost::NewLightObject(), first);
    AddMeshNode("second", 2, first);
    AddObjectNode("empty", maxhost::NewMeshObject(Mesh(), false));
    AddMeshNode("third");

    MySceneEnumProc walker(&scene, 0, nullptr);
    EXPECT_EQ((MeshNodeList{0, 2, 4}), ClassifyMeshNodes(walker));
    EXPECT_EQ((std::vector<std::string>{"first", "second", "third"}), MeshNodeNames(walker));
}

TEST_F(MeshFilterTest, TemporaryTriangleObjectsAreDeletedAtOnce)
{
    g_exportSelected = 0;
    AddObjectNode("a", new ConvertingObject("a"));
    AddObjectNode("b", new ConvertingObject("b"));
    // An object that is a triangle object itself is read in place, never deleted.
    AddObjectNode("c", new LoggedTriObject("c"));

    MySceneEnumProc walker(&scene, 0, nullptr);
    EXPECT_TRUE(g_events.empty());  // the filter only asks whether nodes convert
    EXPECT_EQ((MeshNodeList{0, 1, 2}), ClassifyMeshNodes(walker));
    EXPECT_EQ((std::vector<std::string>{"convert a", "delete a", "convert b", "delete b"}),
              g_events);
}

}  // namespace
