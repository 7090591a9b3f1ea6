// Large scenes through maxhost: a deep hierarchy loads, saves and exports.
#include "e2e_fixture.h"

namespace e2e {
namespace {

using LargeSceneTest = MaxhostTest;

// Nodes nested `depth` deep under one material; the innermost is a triangle mesh.
std::string DeepScene(int depth)
{
    std::string open, close;
    for (int i = 0; i + 1 < depth; i++) {
        open += R"({"name": "bone)" + std::to_string(i) + R"(", "object": {"type": "helper"}, "children": [)";
        close += "]}";
    }
    return R"({"materials": [{"id": "m", "name": "M"}], "nodes": [)" + open +
           TriangleNode("tip", R"("material": "m")") + close + "]}";
}

TEST_F(LargeSceneTest, TenThousandNestedNodesLoadSaveAndExport)
{
    WriteScene("scene.json", DeepScene(10000));
    RunResult saved = Maxhost({"utility", "scene.json", "--material", "m", "--press", "add", "--save", "saved.json"});
    ASSERT_EQ(0, saved.status) << saved.err;
    RunResult exported = Maxhost({"export", "saved.json", "out.mesh", "--no-prompts"});
    ASSERT_EQ(0, exported.status) << exported.err;
    MeshSummary mesh = SummariseMeshXml(ReadFile(work / "out.mesh.xml"));
    EXPECT_EQ(3, mesh.vertexCount);
    ASSERT_EQ(1u, mesh.submeshes.size());
    EXPECT_EQ("M", mesh.submeshes[0].material);
}

}  // namespace
}  // namespace e2e
