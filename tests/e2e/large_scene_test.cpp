// Large scenes through maxhost: a deep hierarchy loads, saves and exports; many nodes do not
// flood standard error with progress lines.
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

// Each node sends over a hundred progress lines; off a terminal about ten a second are
// printed, and always the window's last line, before what the converter says.
TEST_F(LargeSceneTest, ProgressOnAPipeIsThinnedOutKeepingTheLastLine)
{
    const int kNodes = 2000;
    std::string nodes;
    for (int i = 0; i < kNodes; i++)
        nodes += (i ? ", " : "") + TriangleNode("q" + std::to_string(i));
    WriteScene("scene.json", SceneWithNodes(nodes));
    TempFolder tools;
    WriteFakeConverter(tools.Path(), "echo '12:00:00: Error: it went wrong' > \"$3\"; echo x > \"$5\"\n");
    RunResult r = Maxhost({"export", "scene.json", "out.mesh", "--no-prompts"}, {{"PATH", tools.Path()}});
    ASSERT_EQ(0, r.status) << r.err;
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = r.err.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(r.err.substr(start, end - start));
    ASSERT_LE(2u, lines.size());
    EXPECT_LT(lines.size(), size_t(kNodes) / 2);
    EXPECT_EQ("Exporting q0", lines.front());
    EXPECT_EQ("Exporting q" + std::to_string(kNodes - 1) + " - Faces...", lines[lines.size() - 2]);
    EXPECT_EQ("OgreXMLConverter: Error: it went wrong", lines.back());
}

}  // namespace
}  // namespace e2e
