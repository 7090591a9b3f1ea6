// The real OGRE converter turns an export into a binary mesh that holds the scene's geometry
// and material names; the mesh is read back by converting it to XML again.
#include "e2e_fixture.h"

namespace e2e {
namespace {

using ConverterTest = MaxhostTest;

MeshSummary ExpectedBox()
{
    // Corners are numbered 3f, 3f + 1, 3f + 2; submeshes come in slot order.
    auto faces = [](std::vector<int> indices) {
        std::vector<std::array<int, 3>> list;
        for (int f : indices)
            list.push_back({3 * f, 3 * f + 1, 3 * f + 2});
        return list;
    };
    MeshSummary box;
    box.vertexCount = 36;
    box.submeshes = {{"Box_Multi/Red", faces({0, 1, 6, 7})},
                     {"Box_Multi/Green", faces({2, 3, 8, 9})},
                     {"Box_Multi/Blue", faces({4, 5, 10, 11})}};
    return box;
}

void ExpectSameMesh(const MeshSummary& expected, const MeshSummary& actual)
{
    EXPECT_EQ(expected.vertexCount, actual.vertexCount);
    ASSERT_EQ(expected.submeshes.size(), actual.submeshes.size());
    for (size_t i = 0; i < expected.submeshes.size(); i++) {
        EXPECT_EQ(expected.submeshes[i].material, actual.submeshes[i].material) << i;
        EXPECT_EQ(expected.submeshes[i].faces, actual.submeshes[i].faces) << i;
    }
}

TEST_F(ConverterTest, MultiMaterialBoxBecomesABinaryMeshWithTheScenesGeometry)
{
    WriteScene("scene.json", MultiMaterialBoxScene());
    RunResult r = Maxhost({"export", "scene.json", "box.mesh"});
    ASSERT_EQ(0, r.status) << r.err;
    ExpectSameMesh(ExpectedBox(), SummariseMeshXml(ReadFile(work / "box.mesh.xml")));
    ASSERT_TRUE(std::filesystem::exists(work / "box.mesh")) << r.out << r.err;
    EXPECT_FALSE(std::filesystem::exists(work / "OgreXMLConverter.log"));

    RunResult back = RunConverter("box.mesh", "back.xml", work.Path());
    ASSERT_EQ(0, back.status) << back.out << back.err;
    ExpectSameMesh(ExpectedBox(), SummariseMeshXml(ReadFile(work / "back.xml")));
}

TEST_F(ConverterTest, OutputPathWithBlanksReachesTheConverterWhole)
{
    std::filesystem::create_directory(work / "my exports");
    WriteScene("scene.json", MultiMaterialBoxScene());
    RunResult r = Maxhost({"export", "scene.json", "my exports/the box.mesh", "--no-prompts"});
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ((std::set<std::string>{"the box.material", "the box.mesh", "the box.mesh.xml"}),
              FilesIn(work / "my exports"));
}

// A raw tab or carriage return in an attribute would reach the converter as a blank. OGRE's
// binary mesh ends its strings at a line feed and drops a carriage return before it, so these
// names hold neither a line feed nor a trailing carriage return.
TEST_F(ConverterTest, TabsAndCarriageReturnsInMaterialNamesReachTheBinaryMesh)
{
    WriteScene("scene.json", R"({ "materials": [
      { "id": "a", "name": "a\tb" }, { "id": "b", "name": "x\ry" },
      { "id": "c", "name": "\tend\t" },
      { "id": "m", "name": "", "class": "multi", "subMaterials": ["a", "b", "c"] } ],
      "nodes": [ { "name": "tri", "material": "m", "object": { "type": "mesh",
        "verts": [[0,0,0],[1,0,0],[0,1,0]],
        "faces": [{ "v": [0,1,2], "matId": 0 }, { "v": [0,1,2], "matId": 1 },
                  { "v": [0,1,2], "matId": 2 }] } } ] })");
    RunResult r = Maxhost({"export", "scene.json", "odd.mesh", "--no-prompts"});
    ASSERT_EQ(0, r.status) << r.err;
    RunResult back = RunConverter("odd.mesh", "back.xml", work.Path());
    ASSERT_EQ(0, back.status) << back.out << back.err;
    EXPECT_EQ((std::vector<std::string>{"a\tb", "x\ry", "\tend\t"}),
              SubmeshMaterials(ReadFile(work / "back.xml")));
}

using ExamplesTest = MaxhostTest;

// The demo's scenes load and export, and the converter makes a binary mesh of each.
TEST_F(ExamplesTest, EveryExampleExportsAndConverts)
{
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TEST_SOURCE_DIR "/examples")) {
        if (entry.path().extension() != ".json")
            continue;
        examples++;
        std::string mesh = work / (entry.path().stem().string() + ".mesh");
        RunResult r = Maxhost({"export", entry.path().string(), mesh, "--no-prompts"});
        EXPECT_EQ(0, r.status) << entry.path() << ": " << r.err;
        EXPECT_NE("", ReadFile(mesh + ".xml")) << entry.path();
        EXPECT_TRUE(std::filesystem::exists(mesh)) << entry.path();
    }
    EXPECT_LT(0, examples);
}

}  // namespace
}  // namespace e2e
