// The mesh export driver: its phases, paths, files, progress window and converter run.
#include "frame_fixture.h"
#include "export_mesh.h"
#include "vantor.h"
#include "maxhost/core_interface.h"
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The three arguments after the program.
std::vector<std::string> ConverterArguments(const maxhost::ProcessRecord& run)
{
    if (run.argv.size() < 3)
        return run.argv;
    return std::vector<std::string>(run.argv.end() - 3, run.argv.end());
}

size_t CountOf(const std::string& text, const std::string& piece)
{
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        count++;
    return count;
}

class ExportMeshTest : public frame::MeshFrameTest {
protected:
    void SetUp() override
    {
        MeshFrameTest::SetUp();
        savedExportSelected = g_exportSelected;
    }
    void TearDown() override
    {
        g_exportSelected = savedExportSelected;
        MeshFrameTest::TearDown();
    }

    int Export(const std::string& name, DWORD options = 0)
    {
        return ExportMesh(name.c_str(), scene.GetExpInterface(), maxhost::Core(), FALSE, options);
    }

    void AddLight() { AddObjectNode("lamp", maxhost::NewLightObject()); }

    int savedExportSelected = 0;
};

TEST_F(ExportMeshTest, OutputPathsAndConverterArguments)
{
    struct Case {
        std::string name, materialScript, xml;
    };
    const Case cases[] = {
        {"foo.mesh", "foo.material", "foo.mesh.xml"},
        // Four characters go, whatever the extension.
        {"foo.me", "fomaterial", "foo.me.xml"},
        {"foo.meshes", "foo.mematerial", "foo.meshes.xml"},
        {"abcd", "material", "abcd.xml"},
        {"with blanks/my scene.mesh", "with blanks/my scene.material",
         "with blanks/my scene.mesh.xml"},
    };
    fs::create_directory(Path("with blanks"));
    AddLight();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        maxhost::ClearRecords();
        std::string name = Path(c.name);
        EXPECT_EQ(1, Export(name));
        EXPECT_TRUE(fs::exists(Path(c.materialScript)));
        EXPECT_TRUE(fs::exists(Path(c.xml)));
        ASSERT_EQ(1u, maxhost::Processes().size());
        EXPECT_EQ(OGRE_CONVERTER_LOCATION, maxhost::Processes()[0].program);
        EXPECT_EQ((std::vector<std::string>{"-e", Path(c.xml), name}),
                  ConverterArguments(maxhost::Processes()[0]));
    }
}

TEST_F(ExportMeshTest, PathShorterThanFourCharactersStaysWhole)
{
    AddLight();
    fs::path previous = fs::current_path();
    fs::current_path(temp.Path());
    int result = Export("ab");
    fs::current_path(previous);

    EXPECT_EQ(1, result);
    EXPECT_TRUE(fs::exists(Path("abmaterial")));
    EXPECT_TRUE(fs::exists(Path("ab.xml")));
}

TEST_F(ExportMeshTest, NoDataToExport)
{
    struct Case {
        const char* what;
        bool withMesh;
        DWORD options;
    };
    const Case cases[] = {
        {"empty scene", false, 0},
        {"selection only, nothing selected", true, SCENE_EXPORT_SELECTED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        maxhost::Scene sceneOfCase;
        if (c.withMesh)
            sceneOfCase.AddNode("box")->SetObject(
                maxhost::NewMeshObject(frame::TriangleMesh(1), false));
        maxhost::ClearRecords();
        std::string name = Path("foo.mesh");

        EXPECT_EQ(1, ExportMesh(name.c_str(), sceneOfCase.GetExpInterface(), maxhost::Core(),
                                FALSE, c.options));
        ASSERT_EQ(1u, maxhost::MessageBoxes().size());
        const maxhost::MessageBoxRecord& box = maxhost::MessageBoxes()[0];
        EXPECT_EQ("No Data to Export.", box.text);
        EXPECT_EQ("No Data", box.caption);
        EXPECT_EQ(UINT(MB_OK), box.type);
        EXPECT_EQ(GetActiveWindow(), box.owner);
        EXPECT_TRUE(fs::is_empty(temp.Path()));
        EXPECT_TRUE(maxhost::Processes().empty());
        EXPECT_TRUE(maxhost::OpenWindows().empty());
    }
}

// Suppressed prompts skip the options dialog only: the message still shows.
TEST_F(ExportMeshTest, NoDataWithPromptsSuppressed)
{
    AddMeshNode("box");
    Vantor exporter;
    EXPECT_EQ(1, exporter.DoExport(Path("foo.mesh").c_str(), scene.GetExpInterface(),
                                   maxhost::Core(), TRUE, SCENE_EXPORT_SELECTED));
    ASSERT_EQ(1u, maxhost::MessageBoxes().size());
    EXPECT_EQ("No Data to Export.", maxhost::MessageBoxes()[0].text);
    EXPECT_TRUE(fs::is_empty(temp.Path()));
}

TEST_F(ExportMeshTest, SelectionFlagIsSetFromTheOptions)
{
    AddLight();
    EXPECT_EQ(1, Export(Path("a.mesh"), SCENE_EXPORT_SELECTED | 2));
    EXPECT_EQ(1, g_exportSelected);
    EXPECT_EQ(1, Export(Path("a.mesh"), 2));
    EXPECT_EQ(0, g_exportSelected);
}

TEST_F(ExportMeshTest, OnlyLightsGiveEmptyFilesAndAConverterRun)
{
    AddLight();
    AddObjectNode("point", maxhost::NewHelperObject(Class_ID(POINTHELP_CLASS_ID, 0)));
    AddObjectNode("spline", maxhost::NewShapeObject(true, frame::TriangleMesh(1)));
    std::string progressText;
    bool xmlOpenDuringRun = true;
    maxhost::SetProcessInterceptor([&](const maxhost::ProcessRecord&) {
        for (HWND window : maxhost::OpenWindows())
            if (maxhost::TemplateId(window) == 102)
                progressText = maxhost::ControlText(window, 1016);
        xmlOpenDuringRun = frame::IsOpenInThisProcess(Path("foo.mesh.xml"));
        return DWORD(0);
    });

    EXPECT_EQ(1, Export(Path("foo.mesh")));
    EXPECT_TRUE(maxhost::MessageBoxes().empty());
    EXPECT_EQ("", frame::ReadFile(Path("foo.material")));
    EXPECT_EQ("", frame::ReadFile(Path("foo.mesh.xml")));
    ASSERT_EQ(1u, maxhost::Processes().size());
    EXPECT_EQ("Starting Export", progressText);  // up, unchanged, while the converter runs
    EXPECT_FALSE(xmlOpenDuringRun);
    ExpectNothingLeft();
}

TEST_F(ExportMeshTest, ExistingFilesAreOverwritten)
{
    AddLight();
    frame::WriteFile(Path("foo.material"), "old material\n");
    frame::WriteFile(Path("foo.mesh.xml"), "<old/>\n");
    EXPECT_EQ(1, Export(Path("foo.mesh")));
    EXPECT_EQ("", frame::ReadFile(Path("foo.material")));
    EXPECT_EQ("", frame::ReadFile(Path("foo.mesh.xml")));
}

TEST_F(ExportMeshTest, ConverterFailureIsIgnored)
{
    AddLight();
    maxhost::SetProcessInterceptor([](const maxhost::ProcessRecord&) { return DWORD(3); });
    EXPECT_EQ(1, Export(Path("foo.mesh")));
    EXPECT_TRUE(fs::exists(Path("foo.mesh.xml")));
}

TEST_F(ExportMeshTest, UnopenableFileGivesZeroAndLeavesNothingOpen)
{
    struct Case {
        const char* what;
        std::string blockedPath;  // made a folder, so that the file of that name cannot open
        std::string survivor;     // the file that did open; empty when none did
    };
    const Case cases[] = {
        {"folder missing", "", ""},
        {"material script blocked", "foo.material", "foo.mesh.xml"},
        {"XML file blocked", "foo.mesh.xml", "foo.material"},
    };
    AddMeshNode("box");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(Path("out"));
        fs::create_directory(Path("out"));
        maxhost::ClearRecords();
        std::string name = Path(c.blockedPath.empty() ? "missing/foo.mesh" : "out/foo.mesh");
        if (!c.blockedPath.empty()) {
            fs::create_directory(Path("out/" + c.blockedPath));
            frame::WriteFile(Path("out/" + c.survivor), "old");
        }

        EXPECT_EQ(0, Export(name));
        EXPECT_TRUE(maxhost::MessageBoxes().empty());
        EXPECT_TRUE(maxhost::Processes().empty());
        ExpectNothingLeft();
        if (!c.survivor.empty()) {
            EXPECT_EQ("", frame::ReadFile(Path("out/" + c.survivor)));
            EXPECT_FALSE(frame::IsOpenInThisProcess(Path("out/" + c.survivor)));
        }
    }
}

TEST_F(ExportMeshTest, MeshElementsInWalkOrder)
{
    AddMeshNode("two faces", 2);
    AddLight();
    AddMeshNode("one face", 1);

    EXPECT_EQ(1, Export(Path("foo.mesh")));
    std::string xml = frame::ReadFile(Path("foo.mesh.xml"));
    EXPECT_EQ(2u, CountOf(xml, "<mesh>\n"));
    EXPECT_EQ(2u, CountOf(xml, "</mesh>\n"));
    size_t six = xml.find("vertexcount=\"6\"");
    size_t three = xml.find("vertexcount=\"3\"");
    ASSERT_NE(std::string::npos, six);
    ASSERT_NE(std::string::npos, three);
    EXPECT_LT(six, three);
    EXPECT_EQ(0u, xml.find("<mesh>\n"));
    ExpectNothingLeft();
}

// Without dialog 102 there is no progress window; the export goes on without it.
TEST_F(ExportMeshTest, ExportGoesOnWithoutAProgressWindow)
{
    AddMeshNode("box");
    g_hInstance = NULL;
    EXPECT_EQ(1, Export(Path("foo.mesh")));
    EXPECT_EQ(1u, CountOf(frame::ReadFile(Path("foo.mesh.xml")), "</mesh>\n"));
    EXPECT_EQ(1u, maxhost::Processes().size());
    ExpectNothingLeft();
}

TEST_F(ExportMeshTest, MaterialScriptIsClosedBeforeTheFirstNodeIsGathered)
{
    AddMeshNode("box");
    bool sawNodeLine = false, scriptOpenAtFirstNode = true, xmlOpenAtFirstNode = false;
    maxhost::SetTextListener([&](HWND, int controlId, const std::string& text) {
        if (controlId != 1016 || sawNodeLine || text.rfind("Exporting box", 0) != 0)
            return;
        sawNodeLine = true;
        scriptOpenAtFirstNode = frame::IsOpenInThisProcess(Path("foo.material"));
        xmlOpenAtFirstNode = frame::IsOpenInThisProcess(Path("foo.mesh.xml"));
    });

    EXPECT_EQ(1, Export(Path("foo.mesh")));
    EXPECT_TRUE(sawNodeLine);
    EXPECT_FALSE(scriptOpenAtFirstNode);
    EXPECT_TRUE(xmlOpenAtFirstNode);
}

TEST_F(ExportMeshTest, LongNodeNameCutsTheProgressLineOnly)
{
    const std::string longName(300, 'n');
    AddMeshNode(longName);
    std::vector<std::string> lines;
    maxhost::SetTextListener([&](HWND, int controlId, const std::string& text) {
        if (controlId == 1016 && text.rfind("Exporting", 0) == 0)
            lines.push_back(text);
    });

    EXPECT_EQ(1, Export(Path("foo.mesh")));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(("Exporting " + longName).substr(0, 255), lines[0]);
    for (const std::string& line : lines)
        EXPECT_LE(line.size(), 255u);
    std::string xml = frame::ReadFile(Path("foo.mesh.xml"));
    EXPECT_EQ(1u, CountOf(xml, "<mesh>\n"));
    EXPECT_EQ(1u, CountOf(xml, "</mesh>\n"));
}

}  // namespace
