// File > Export through maxhost: the material script beside the mesh holds the scene's
// materials in their sort order, OGRE reads it, and the converted mesh names its materials.
#include "e2e/e2e_fixture.h"
#include <filesystem>
#include <sstream>

namespace {

using e2e::RunResult;

using MaxhostScriptTest = e2e::MaxhostTest;

std::vector<std::string> BlockNames(const std::string& script)
{
    std::vector<std::string> names;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("material ", 0) == 0)
            names.push_back(line.substr(9));
    return names;
}

// The tower's materials carry the attribute of the material attributes library with the sort
// offsets 200 (Glass) and 10 (Stone); Wood has none and sorts at 100.
TEST_F(MaxhostScriptTest, ExampleSceneWritesItsMaterialsInSortOrder)
{
    std::string scene = TEST_SOURCE_DIR "/examples/sorted_materials.json";
    RunResult r = Maxhost({"export", scene, "tower.mesh", "--no-prompts"});
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ((std::set<std::string>{"tower.material", "tower.mesh", "tower.mesh.xml"}),
              e2e::FilesIn(work.Path()));
    std::string script = e2e::ReadFile(work / "tower.material");
    EXPECT_EQ((std::vector<std::string>{"Tower/Stone", "Tower/Wood", "Tower/Glass"}),
              BlockNames(script));
    EXPECT_NE(std::string::npos, script.find("\t\t\tlighting off\n"));      // Stone's attribute
    EXPECT_NE(std::string::npos, script.find("\t\t\tdepth_write off\n"));   // Glass's attribute
    EXPECT_NE(std::string::npos, script.find("\t\t\t\tscroll_anim 0.25 0\n"));

    RunResult check = e2e::RunMaterialCheck("tower.material", work.Path());
    EXPECT_EQ(0, check.status) << check.err;
    EXPECT_EQ("material Tower/Stone 1\nmaterial Tower/Wood 1\nmaterial Tower/Glass 1\n"
              "materials 3 passes 3\n",
              check.out);

    RunResult back = e2e::RunConverter("tower.mesh", "back.xml", work.Path());
    ASSERT_EQ(0, back.status) << back.out << back.err;
    std::vector<std::string> submeshMaterials =
        e2e::SubmeshMaterials(e2e::ReadFile(work / "back.xml"));
    EXPECT_EQ((std::set<std::string>{"Tower/Glass", "Tower/Stone", "Tower/Wood"}),
              std::set<std::string>(submeshMaterials.begin(), submeshMaterials.end()));
}

TEST_F(MaxhostScriptTest, EveryExampleWritesAScriptThatOgreReads)
{
    int examples = 0;
    for (const auto& entry : std::filesystem::directory_iterator(TEST_SOURCE_DIR "/examples")) {
        if (entry.path().extension() != ".json")
            continue;
        examples++;
        std::string name = entry.path().stem().string();
        RunResult r = Maxhost({"export", entry.path().string(), name + ".mesh", "--no-prompts"});
        ASSERT_EQ(0, r.status) << name << ": " << r.err;
        std::string script = e2e::ReadFile(work / (name + ".material"));
        EXPECT_NE(std::string::npos, script.find("\t\t\ttexture_unit\n")) << name;
        RunResult check = e2e::RunMaterialCheck(name + ".material", work.Path());
        EXPECT_EQ(0, check.status) << name << ": " << check.err;
    }
    EXPECT_LT(0, examples);
}

}  // namespace
