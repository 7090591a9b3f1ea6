// maxhost export with the skeleton exporter: the dialog, the messages, the exit statuses,
// --debug-output, and the real converter's binary skeleton read back as XML.
#include "e2e_fixture.h"

namespace e2e {
namespace {

using SkeletonExportTest = MaxhostTest;

const char* const kSkeletonScene = R"({ "animationRange": [0, 16000], "nodes": [
  { "name": "m_body", "object": { "type": "mesh", "verts": [[0,0,0],[10,0,0],[0,10,0]], "faces": [[0,1,2]] } },
  { "name": "m_empty", "object": { "type": "mesh", "verts": [], "faces": [] } },
  { "name": "point", "object": { "type": "helper", "class": "point" } } ] })";

// The skeleton's animations as the converter writes them back from the binary file.
std::string AnimationsReadBack(const std::string& folder, const std::string& skeleton)
{
    RunResult back = RunConverter(skeleton, "back.xml", folder);
    EXPECT_EQ(0, back.status) << back.out << back.err;
    std::string xml = ReadFile(folder + "/back.xml");
    std::string names;
    std::regex animation(R"re(<animation name="([^"]*)" length="([^"]*)")re");
    for (std::sregex_iterator a(xml.begin(), xml.end(), animation), end; a != end; ++a)
        names += (*a)[1].str() + "=" + (*a)[2].str() + " ";
    return names;
}

TEST_F(SkeletonExportTest, ExportOfATagBecomesABinarySkeleton)
{
    WriteScene("scene.json", kSkeletonScene);
    RunResult r = Maxhost({"export", "scene.json", "hero.skeleton", "--no-prompts"});
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_NE(std::string::npos, r.err.find("EMPTY!: m_empty\n")) << r.err;
    EXPECT_EQ((std::set<std::string>{"scene.json", "hero.skeleton", "hero.skeleton.xml"}),
              FilesIn(work.Path()));
    EXPECT_EQ("=3.33333 ", AnimationsReadBack(work.Path(), "hero.skeleton"));
}

// Several ranges give animations of distinct names, which the converter accepts.
TEST_F(SkeletonExportTest, SeveralRangesBecomeDistinctAnimations)
{
    std::filesystem::create_directory(work / "my exports");
    WriteScene("scene.json", kSkeletonScene);
    RunResult r = Maxhost({"export", "scene.json", "my exports/the walk.skeleton", "--ui",
                           "set 1497 walk", "--ui", "set 1018 0-30,30-45,45-105"});
    ASSERT_EQ(0, r.status) << r.err;
    ASSERT_TRUE(std::filesystem::exists(work / "my exports/the walk.skeleton")) << r.err;
    EXPECT_EQ("walk=1 walk_2=0.5 walk_3=2 ",
              AnimationsReadBack(work / "my exports", "the walk.skeleton"));
}

// Bones whose names differ in a tab, a line feed or a blank: a raw tab or line feed in an
// attribute would reach the converter as a blank, and it refuses two bones of one name.
TEST_F(SkeletonExportTest, BoneNamesWithTabsAndLineFeedsStayDistinct)
{
    auto scene = [](const std::string& first, const std::string& second) {
        return R"({ "animationRange": [0, 160], "nodes": [
          { "name": "m_body", "object": { "type": "mesh", "verts": [[0,0,0],[10,0,0],[0,10,0]],
                                          "faces": [[0,1,2]] } },
          { "name": ")" + first + R"(", "object": { "type": "helper", "class": "point" } },
          { "name": ")" + second + R"(", "object": { "type": "helper", "class": "point" } } ] })";
    };
    WriteScene("scene.json", scene("arm\\t", "arm\\n"));
    RunResult r = Maxhost({"export", "scene.json", "lines.skeleton", "--no-prompts"});
    ASSERT_EQ(0, r.status) << r.err;
    // OGRE's binary skeleton ends a name at a line feed, so this one cannot be read back;
    // the file holds both names.
    ASSERT_TRUE(std::filesystem::exists(work / "lines.skeleton")) << r.out << r.err;
    std::string binary = ReadFile(work / "lines.skeleton");
    EXPECT_NE(std::string::npos, binary.find("arm\t\n")) << binary;
    EXPECT_NE(std::string::npos, binary.find("arm\n\n")) << binary;

    WriteScene("scene.json", scene("arm\\t", "arm "));
    r = Maxhost({"export", "scene.json", "tab.skeleton", "--no-prompts"});
    ASSERT_EQ(0, r.status) << r.err;
    ASSERT_TRUE(std::filesystem::exists(work / "tab.skeleton")) << r.out << r.err;
    RunResult played = RunProgram(OGRE_SKELETON_CHECK, {"tab.skeleton"}, work.Path());
    EXPECT_EQ(0, played.status) << played.err;
    EXPECT_EQ(0u, played.out.find("bind\narm\t\t0 0 0 ")) << played.out;
    EXPECT_NE(std::string::npos, played.out.find("\narm \t0 0 0 ")) << played.out;
}

TEST_F(SkeletonExportTest, MessagesAndExitStatuses)
{
    WriteScene("scene.json", kSkeletonScene);
    WriteScene("nothing.json", SceneWithNodes(TriangleNode("body")));
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {{"export", "nothing.json", "a.skeleton", "--no-prompts"}, 0,
         "No Data: No Data to Export.\n"},
        {{"export", "scene.json", "a.skeleton", "--ui", "click 1027"}, 2, ""},
        {{"export", "scene.json", "a.skeleton", "--ui", "key escape", "--ui", "close"}, 2, ""},
        {{"export", "scene.json", "missing/a.skeleton", "--no-prompts"}, 1, "EMPTY!: m_empty\n"},
        {{"export", "scene.json", "a.skeleton", "--selected"}, 64,
         "does not support exporting the selection"},
        {{"export", "scene.json", "a.skeleton", "--debug-output", "missing/debug.txt"}, 73,
         "missing/debug.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[2] + " " + c.args.back());
        RunResult r = Maxhost(c.args);
        EXPECT_EQ(c.status, r.status) << r.err;
        EXPECT_NE(std::string::npos, r.err.find(c.message)) << r.err;
    }
    EXPECT_FALSE(std::filesystem::exists(work / "a.skeleton.xml"));
}

TEST_F(SkeletonExportTest, DebugOutputGoesToTheNamedFile)
{
    WriteScene("scene.json", kSkeletonScene);
    WriteFile(work / "debug.txt", "earlier\n");
    RunResult r = Maxhost({"export", "scene.json", "a.skeleton", "--no-prompts",
                           "--debug-output", "debug.txt"});
    ASSERT_EQ(0, r.status) << r.err;
    // The point helper is a bone of its own: one progress line per key time of its track,
    // appended to what the file held.
    EXPECT_EQ("earlier\nWriting Bones in Frame 0 of 101\nWriting Bones in Frame 25 of 101\n",
              ReadFile(work / "debug.txt"));
}

// A reversed range counts its frames and shows them in ascending order, as the forward range
// over them does.
TEST_F(SkeletonExportTest, ProgressOfAReversedRange)
{
    WriteScene("scene.json", kSkeletonScene);
    RunResult r = Maxhost({"export", "scene.json", "a.skeleton", "--ui", "set 1018 40-10",
                           "--debug-output", "debug.txt"});
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ("Writing Bones in Frame 10 of 31\nWriting Bones in Frame 40 of 31\n",
              ReadFile(work / "debug.txt"));
}

TEST_F(SkeletonExportTest, ListShowsTheSkeletonExporter)
{
    RunResult r = Maxhost({"list"});
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_NE(std::string::npos,
              r.out.find("Tolvane.dle: \"Ogre Skinned Mesh Animation Exporter\"\n"
                         "  class \"Tolvane\"\n"
                         "    category:    \"Ogre Skinned Mesh Animation Export\"\n"
                         "    super class: 0x00000A20\n"
                         "    class id:    0x6DDA65AD 0x7C4F384E\n"
                         "    extensions:  skeleton\n"))
        << r.out;
}

}  // namespace
}  // namespace e2e
