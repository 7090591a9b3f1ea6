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

// The search resumes one character after each hit, so overlapping hits count: "aa" occurs twice in
// "aaa".
int CountOf(const std::string& text, const std::string& piece)
{
    int count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        count++;
    return count;
}

// An export with nothing visible counts as success: status 0 with the message on standard error,
// whether prompts are left on, switched off or the selection is asked for.
TEST_F(ExportTest, NothingVisibleShowsNoDataAndWritesNothing)
{
    WriteScene("scene.json", SceneWithNodes(TriangleNode("m_hidden", R"("hidden": true)")));
    // The spelled-out type of the first element fixes the type of the whole list; the bare braces
    // after it could not be deduced.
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
    // Kept apart from the working folder, so that the fake converter and its record stay out of
    // the file list checked below.
    TempFolder tools;
    WriteRecordingConverter(tools.Path());
    WriteScene("scene.json", SceneWithNodes(R"({ "name": "lamp", "object": { "type": "light" } })"));
    RunResult r = Maxhost({"export", "scene.json", "out.mesh"},
                          {{"PATH", tools.Path() + ":/usr/bin:/bin"}, {"FAKE_RECORD", tools / "record"}});
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ("", r.err);
    EXPECT_EQ((std::set<std::string>{"out.material", "out.mesh", "out.mesh.xml", "scene.json"}),
              FilesIn(work.Path()));
    EXPECT_EQ("", ReadFile(work / "out.material"));
    EXPECT_EQ("", ReadFile(work / "out.mesh.xml"));
    // The record holds one argument per line. Counting from 1, $3 is the log, $4 the XML input and
    // $5 the binary output, which is why the fakes in other tests write to "$3" and "$5".
    EXPECT_EQ("-q\n-log\n/dev/fd/3\nout.mesh.xml\nout.mesh\n", ReadFile(tools / "record"));
}

const char* const kLightScene = R"({ "nodes": [ { "name": "lamp", "object": { "type": "light" } } ] })";

// The location macro must be a string literal, as it is joined to its neighbours. The message
// names that built-in location, not the OgreXMLConverter found on PATH.
std::string ConverterFailedLine(const std::string& xml, const std::string& status)
{
    return "maxhost: export: the converter \"" OGRE_CONVERTER_LOCATION "\" failed on \"" + xml +
           "\" (exit status " + status + ")\n";
}

// The exporter ignores how the converter ended; maxhost says so in one line after the
// converter's own error lines, and exits with 3, the export's files being written.
TEST_F(ExportTest, ConverterFailuresAreSaidAndExitWithThree)
{
    TempFolder tools;
    const std::string logError = "echo '12:00:00: Error: it went wrong' > \"$3\"\n";
    struct Case {
        const char* what;
        std::string converter;  // the fake's script; none on PATH when empty
        int status;
        std::string err;
    };
    // Status 127 goes with a converter absent from PATH, and 139 is 128 + 11, the shell's number
    // for death by SIGSEGV. An exit status of 2 is passed on as it is, while 0 without an out.mesh
    // is turned into 1. An error line in the log does not by itself make the run fail, as the
    // second case shows.
    const Case cases[] = {
        {"converted", "echo converted > \"$5\"\n", 0, ""},
        {"converted with an error line", logError + "echo converted > \"$5\"\n", 0,
         "OgreXMLConverter: Error: it went wrong\n"},
        {"missing from PATH", "", 3,
         "ogre-xml-converter-adapter: OgreXMLConverter not found on PATH (install the package "
         "ogre-1.12-tools)\n" + ConverterFailedLine("out.mesh.xml", "127")},
        {"crashing", "kill -SEGV $$\n", 3, ConverterFailedLine("out.mesh.xml", "139")},
        {"exit status 2", logError + "exit 2\n", 3,
         "OgreXMLConverter: Error: it went wrong\n" + ConverterFailedLine("out.mesh.xml", "2")},
        {"no output written", "exit 0\n", 3,
         "ogre-xml-converter-adapter: OgreXMLConverter wrote no out.mesh\n" +
             ConverterFailedLine("out.mesh.xml", "1")},
    };
    WriteScene("scene.json", kLightScene);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one folder, so the script of the previous case must go before the case
        // that needs none; removing an absent file is no error.
        std::filesystem::remove(tools / "OgreXMLConverter");
        if (!c.converter.empty())
            WriteFakeConverter(tools.Path(), c.converter);
        // PATH holds just this folder, so an installed converter cannot stand in; the fakes use
        // shell built-ins and need nothing else.
        RunResult r = Maxhost({"export", "scene.json", "out.mesh", "--no-prompts"},
                              {{"PATH", tools.Path()}});
        EXPECT_EQ(c.status, r.status);
        EXPECT_EQ(c.err, r.err);
        // The first two cases leave an out.mesh and nothing in this loop removes it, so the
        // failing cases also check that a run clears away the old file.
        EXPECT_EQ(c.status == 0, std::filesystem::exists(work / "out.mesh"));
        EXPECT_TRUE(std::filesystem::exists(work / "out.mesh.xml"));
    }
}

// A converter that cannot be started at all: the adapter at the built-in location is hidden
// behind /dev/null in a mount namespace of maxhost's own.
TEST_F(ExportTest, ConverterThatCannotBeStartedIsSaidAndExitsWithThree)
{
    // Making a mount namespace needs rights that a container or plain user may lack, so a harmless
    // command tries it first.
    if (RunProgram("/usr/bin/unshare", {"--mount", "/bin/true"}, work.Path()).status != 0)
        GTEST_SKIP() << "no mount namespace can be made here";
    WriteScene("scene.json", kLightScene);
    // sh takes the argument after the script as $0, here the location to cover, and the rest as
    // "$@", the maxhost command. The && keeps maxhost from running if the mount fails, and exec
    // lets its exit status come through as that of the whole run.
    RunResult r = RunProgram("/usr/bin/unshare",
                             {"--mount", "/bin/sh", "-c",
                              "mount --bind /dev/null \"$0\" && exec \"$@\"",
                              OGRE_CONVERTER_LOCATION, kMaxhost, "export", "scene.json",
                              "out.mesh", "--no-prompts"},
                             work.Path());
    EXPECT_EQ(3, r.status);
    EXPECT_EQ("maxhost: export: the converter \"" OGRE_CONVERTER_LOCATION
              "\" could not be started for \"out.mesh.xml\"\n",
              r.err);
    EXPECT_EQ((std::set<std::string>{"out.material", "out.mesh.xml", "scene.json"}),
              FilesIn(work.Path()));
}

TEST_F(ExportTest, CancelInTheOptionsDialogExitsWithTwoAndWritesNothing)
{
    WriteScene("scene.json", SceneWithNodes(TriangleNode("m_tri")));
    // Control 1027 cancels, while UiActionsSetTheOptionsBeforeTheExport clicks 1008 to go ahead.
    // Cancelling prints nothing and has a status of its own, apart from failure (1) and converter
    // trouble (3).
    RunResult r = Maxhost({"export", "scene.json", "out.mesh", "--ui", "click 1027"});
    EXPECT_EQ(2, r.status) << r.err;
    EXPECT_EQ("", r.err);
    EXPECT_EQ(std::set<std::string>{"scene.json"}, FilesIn(work.Path()));
}

TEST_F(ExportTest, UnwritableOutputFolderExitsWithOneAndSaysSo)
{
    WriteScene("scene.json", SceneWithNodes(TriangleNode("m_tri")));
    // The missing folder is not created. The failure is one of the export itself, hence status 1
    // and not one of the statuses from 64 up that bad input gets.
    RunResult r = Maxhost({"export", "scene.json", "no-such-folder/out.mesh", "--no-prompts"});
    EXPECT_EQ(1, r.status);
    EXPECT_EQ("maxhost: export: the export of \"no-such-folder/out.mesh\" failed: an output file "
              "could not be opened or written\n",
              r.err);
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
    // The extension .skeleton selects this exporter, so without its library the run would end
    // earlier with another message.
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
    // The click on 1008 comes last because it lets the export go ahead; options have to be set
    // before it.
    RunResult r = Maxhost({"export", "scene.json", "out.mesh", "--ui", "set 1020 1", "--ui",
                           "uncheck 1028", "--ui", "click 1008"});
    ASSERT_EQ(0, r.status) << r.err;
    std::string xml = ReadFile(work / "out.mesh.xml");
    // Compared as text, so the sign of the negative zero counts.
    EXPECT_NE(std::string::npos, xml.find(R"(<position x="10" y="0" z="-0"/>)")) << xml;
    EXPECT_EQ(std::string::npos, xml.find("<normal ")) << xml;
}

// An action for a control that the options dialog lacks is answered with the controls it has;
// nothing is exported.
TEST_F(ExportTest, ActionForAControlTheDialogLacksListsItsControls)
{
    WriteScene("scene.json", SceneWithNodes(TriangleNode("m_tri")));
    struct Case {
        std::string output;
        std::string action;
        std::string message;
    };
    // The second case differs from the others: the skeleton dialog does have 1011, but as an edit
    // field, so "check" is refused for the kind of control.
    const Case cases[] = {
        {"out.mesh", "check 1011",
         "maxhost: ui action \"check 1011\" for dialog 101 \"Ogre Mesh Exporter\": the dialog has "
         "no control 1011; its controls are 1017, 1008, 1027, 1020, 1028, 1029, 1030, 1010\n"},
        {"out.skeleton", "check 1011",
         "maxhost: ui action \"check 1011\" for dialog 101 \"Raza Doreduv Avedazara Zirevuro "
         "1.0\": control 1011 (Edit) is not a check box\n"},
        {"out.skeleton", "click 1028",
         "maxhost: ui action \"click 1028\" for dialog 101 \"Raza Doreduv Avedazara Zirevuro "
         "1.0\": the dialog has no control 1028; its controls are 1497, 1018, 1012, 1011, 1013, "
         "1014, 1015, 1017, 1008, 1027, 1021, 1020\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output + " " + c.action);
        RunResult r = Maxhost({"export", "scene.json", c.output, "--ui", c.action});
        EXPECT_EQ(64, r.status);
        EXPECT_EQ(c.message, r.err);
        EXPECT_EQ(std::set<std::string>{"scene.json"}, FilesIn(work.Path()));
    }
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
        // Neighbouring lines must differ, since a line is due on a change of text; the same text
        // may still come back later.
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
    // Each update returns to the first column and erases to the end of the line (ESC [ K) before
    // writing, so a shorter text leaves no remains of a longer one.
    EXPECT_EQ(0u, r.err.find("\r\033[KExporting box\r\033[KExporting box - Consolidating...\r"))
        << r.err;
    EXPECT_EQ(std::string::npos, r.err.find('\n')) << r.err;
    const std::string end = "\r\033[KExporting box - Faces...\r\033[K";
    // Guards the subtraction below: were the output one character shorter than the tail, size_t
    // would wrap to npos and a failed rfind would match it.
    ASSERT_LE(end.size(), r.err.size());
    EXPECT_EQ(r.err.size() - end.size(), r.err.rfind(end)) << r.err;
}

// The progress line is cleared before the converter starts, so that its lines stand alone.
TEST_F(ExportTest, ConverterLinesOnATerminalStandOnLinesOfTheirOwn)
{
    TempFolder tools;
    WriteFakeConverter(tools.Path(), "echo '12:00:00: Error: it went wrong' > \"$3\"; exit 1\n");
    WriteScene("scene.json", MultiMaterialBoxScene());
    RunResult r = RunProgram(kMaxhost, {"export", "scene.json", "out.mesh", "--no-prompts"},
                             work.Path(), {{"PATH", tools.Path()}}, true);
    EXPECT_EQ(3, r.status);
    // The terminal ends each line with a carriage return and a line feed.
    std::string lines = "OgreXMLConverter: Error: it went wrong\n" + ConverterFailedLine("out.mesh.xml", "1");
    const std::string end = "\r\033[KExporting box - Faces...\r\033[K" +
                            std::regex_replace(lines, std::regex("\n"), "\r\n");
    ASSERT_LE(end.size(), r.err.size()) << r.err;
    EXPECT_EQ(r.err.size() - end.size(), r.err.rfind(end)) << r.err;
}

}  // namespace
}  // namespace e2e
