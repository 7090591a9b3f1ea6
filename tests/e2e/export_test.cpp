// maxhost export: what the mesh exporter writes and prints, and its exit statuses.
#include "e2e_fixture.h"

namespace e2e {
namespace {

using ExportTest = MaxhostTest;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

int CountOf(const std::string& text, const std::string& piece)
{
    int count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        count++;
    return count;
}

TEST_F(ExportTest, NothingVisibleShowsNoDataAndWritesNothing)
{
    WriteScene("scene.json", SceneWithNodes(TriangleNode("m_hidden", R"("hidden": true)")));
    for (const std::vector<std::string>& options :
         {std::vector<std::string>{}, {"--no-prompts"}, {"--selected"}}) {
        std::vector<std::string> args = {"export", "scene.json", "out.mesh"};
        args.insert(args.end(), options.begin(), options.end());
        RunResult r = Maxhost(args);
        EXPECT_EQ(0, r.status) << r.err;
        EXPECT_EQ("No Data: No Data to Export.\n", r.err);
        EXPECT_EQ(std::set<std::string>{"scene.json"}, FilesIn(work.Path()));
    }
}

// Without "./" the converter would take the path for an option and make no binary file.
TEST_F(ExportTest, RelativePathBeginningWithADashReachesTheConverterAsAPath)
{
    WriteScene("scene.json", SceneWithNodes(TriangleNode("tri")));
    RunResult r = Maxhost({"export", "scene.json", "-x.mesh", "--no-prompts"});
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ(std::string::npos, r.err.find("usage")) << r.err;
    EXPECT_EQ((std::set<std::string>{"-x.material", "-x.mesh", "-x.mesh.xml", "scene.json"}),
              FilesIn(work.Path()));
}

TEST_F(ExportTest, SceneOfOneLightWritesBothFilesEmptyAndRunsTheConverter)
{
    TempFolder tools;
    WriteRecordingConverter(tools.Path());
    WriteScene("scene.json", SceneWithNodes(R"({ "name": "lamp", "object": { "type": "light" } })"));
    RunResult r = Maxhost({"export", "scene.json", "out.mesh"},
                          {{"PATH", tools.Path() + ":/usr/bin:/bin"}, {"FAKE_RECORD", tools / "record"}});
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ("", r.err);
    EXPECT_EQ((std::set<std::string>{"out.material", "out.mesh.xml", "scene.json"}), FilesIn(work.Path()));
    EXPECT_EQ("", ReadFile(work / "out.material"));
    EXPECT_EQ("", ReadFile(work / "out.mesh.xml"));
    EXPECT_EQ("-q\n-log\n/dev/null\nout.mesh.xml\nout.mesh\n", ReadFile(tools / "record"));
}

TEST_F(ExportTest, CancelInTheOptionsDialogExitsWithTwoAndWritesNothing)
{
    WriteScene("scene.json", SceneWithNodes(TriangleNode("m_tri")));
    RunResult r = Maxhost({"export", "scene.json", "out.mesh", "--ui", "click 1027"});
    EXPECT_EQ(2, r.status) << r.err;
    EXPECT_EQ("", r.err);
    EXPECT_EQ(std::set<std::string>{"scene.json"}, FilesIn(work.Path()));
}

TEST_F(ExportTest, UnwritableOutputFolderExitsWithOneWithoutMessage)
{
    WriteScene("scene.json", SceneWithNodes(TriangleNode("m_tri")));
    RunResult r = Maxhost({"export", "scene.json", "no-such-folder/out.mesh", "--no-prompts"});
    EXPECT_EQ(1, r.status);
    EXPECT_EQ("", r.err);
    EXPECT_EQ(std::set<std::string>{"scene.json"}, FilesIn(work.Path()));
}

TEST_F(ExportTest, SelectedExportsOnlyTheSelectedNodes)
{
    WriteScene("scene.json", SceneWithNodes(TriangleNode("m_one", R"("selected": true)") + ", " +
                                            TriangleNode("m_two")));
    RunResult r = Maxhost({"export", "scene.json", "out.mesh", "--selected", "--no-prompts"});
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ(1, CountOf(ReadFile(work / "out.mesh.xml"), "<mesh>"));
    EXPECT_NE(std::string::npos, r.err.find("Exporting m_one\n"));
    EXPECT_EQ(std::string::npos, r.err.find("m_two"));
}

TEST_F(ExportTest, SelectedIsRefusedForAnExporterThatDoesNotSupportIt)
{
    if (!std::filesystem::exists(TEST_PLUGIN_DIR "/Tolvane.dle"))
        GTEST_SKIP() << "the skeleton exporter is not built";
    WriteScene("scene.json", SceneWithNodes(TriangleNode("m_one", R"("selected": true)")));
    RunResult r = Maxhost({"export", "scene.json", "out.skeleton", "--selected", "--no-prompts"});
    EXPECT_EQ(64, r.status);
    EXPECT_EQ("maxhost: export: the exporter \"Tolvane\" does not support exporting the "
              "selection (--selected)\n",
              r.err);
    EXPECT_EQ(std::set<std::string>{"scene.json"}, FilesIn(work.Path()));
}

TEST_F(ExportTest, UiActionsSetTheOptionsBeforeTheExport)
{
    WriteScene("scene.json", SceneWithNodes(TriangleNode("m_tri")));
    RunResult r = Maxhost({"export", "scene.json", "out.mesh", "--ui", "set 1020 1", "--ui",
                           "uncheck 1028", "--ui", "click 1008"});
    ASSERT_EQ(0, r.status) << r.err;
    std::string xml = ReadFile(work / "out.mesh.xml");
    EXPECT_NE(std::string::npos, xml.find(R"(<position x="10" y="0" z="-0"/>)")) << xml;
    EXPECT_EQ(std::string::npos, xml.find("<normal ")) << xml;
}

// Off a terminal lines in between may be held back (at most about ten a second are printed);
// the first and the last line of the window always are.
TEST_F(ExportTest, ProgressLinesGoToStandardErrorOnePerChange)
{
    WriteScene("scene.json", MultiMaterialBoxScene());
    RunResult r = Maxhost({"export", "scene.json", "out.mesh"});
    ASSERT_EQ(0, r.status) << r.err;
    std::vector<std::string> lines = Lines(r.err);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ("Exporting box", lines.front());
    EXPECT_EQ("Exporting box - Faces...", lines.back());
    for (size_t i = 0; i < lines.size(); i++) {
        EXPECT_TRUE(lines[i].rfind("Exporting box", 0) == 0 || lines[i].rfind("box - ", 0) == 0)
            << lines[i];
        if (i > 0) {
            EXPECT_NE(lines[i - 1], lines[i]);
        }
    }
}

TEST_F(ExportTest, ProgressIsOneUpdatingLineOnATerminalClearedAtTheEnd)
{
    WriteScene("scene.json", MultiMaterialBoxScene());
    RunResult r = RunProgram(kMaxhost, {"export", "scene.json", "out.mesh"}, work.Path(), {}, true);
    ASSERT_EQ(0, r.status) << r.err;
    EXPECT_EQ(0u, r.err.find("\r\033[KExporting box\r\033[KExporting box - Consolidating...\r"))
        << r.err;
    EXPECT_EQ(std::string::npos, r.err.find('\n')) << r.err;
    const std::string end = "\r\033[KExporting box - Faces...\r\033[K";
    ASSERT_LE(end.size(), r.err.size());
    EXPECT_EQ(r.err.size() - end.size(), r.err.rfind(end)) << r.err;
}

}  // namespace
}  // namespace e2e
