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

// A skinned triangle whose Skin uses the given bones, each a dummy helper of its own id and
// the given name.
std::string SkinnedScene(const std::vector<std::string>& boneNames)
{
    std::string bones, ids;
    for (size_t i = 0; i < boneNames.size(); i++) {
        std::string id = "b" + std::to_string(i);
        bones += R"({ "id": ")" + id + R"(", "name": ")" + boneNames[i] +
                 R"(", "object": { "type": "helper", "class": "dummy" } }, )";
        ids += std::string(i ? ", " : "") + "\"" + id + "\"";
    }
    return R"({ "animationRange": [0, 0], "nodes": [ )" + bones +
           R"({ "name": "m_body", "object": { "type": "mesh", "verts": [[0,0,0],[10,0,0],[0,10,0]],
                "faces": [[0,1,2]] }, "modifiers": [ { "type": "skin", "bones": [)" + ids +
           R"(], "vertices": [[0],[0],[0]] } ] } ] })";
}

// Files that OGRE's converter refuses: its error line, then maxhost's line, exit 3; the XML is
// written, and no binary stands beside it, also where an earlier export had left one.
TEST_F(ConverterTest, RefusedFilesAreSaidAndExitWithThree)
{
    std::vector<std::string> tooMany;
    for (int i = 0; i < 257; i++)
        tooMany.push_back("bone" + std::to_string(i));
    struct Case {
        const char* what;
        std::string scene;
        std::string output;
        std::string converterLine;
    };
    const Case cases[] = {
        {"two bones of one name", SkinnedScene({"arm", "arm"}), "out.skeleton",
         "OgreXMLConverter: Error: A bone with the name arm already exists\n"},
        {"257 bones", SkinnedScene(tooMany), "out.skeleton",
         "OgreXMLConverter: Error: Exceeded the maximum number of bones per skeleton.\n"},
        {"no mesh: an empty XML file", R"({ "nodes": [ { "name": "lamp", "object": { "type": "light" } } ] })",
         "out.mesh", "OgreXMLConverter: Error: Unable to load file out.mesh.xml\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteScene("scene.json", c.scene);
        WriteFile(work / c.output, "earlier\n");
        RunResult r = Maxhost({"export", "scene.json", c.output, "--no-prompts"});
        EXPECT_EQ(3, r.status);
        const std::string end = c.converterLine + "maxhost: export: the converter \"" +
                                OGRE_CONVERTER_LOCATION + "\" failed on \"" + c.output +
                                ".xml\" (exit status 1)\n";
        ASSERT_LE(end.size(), r.err.size()) << r.err;
        EXPECT_EQ(r.err.size() - end.size(), r.err.rfind(end)) << r.err;
        EXPECT_TRUE(std::filesystem::exists(work / (c.output + ".xml")));
        EXPECT_FALSE(std::filesystem::exists(work / c.output));
    }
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
