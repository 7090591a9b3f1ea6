// The skeleton export driver: defaults, walk and classification, the file's frame, the
// messages, the result codes, the converter run and the clean-up.
#include "skeleton_fixture.h"
#include "dovantor.h"
#include "file_size_limit.h"
#include "maxhost/animation.h"
#include "maxhost/modifiers.h"
#include "skeleton_nodes.h"
#include "skeleton_progress.h"
#include <sys/stat.h>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Drives the skeleton export over small hand-built scenes and compares the XML text, the recorded
// converter runs, the message boxes and the debugger output with the expected ones. The option
// globals are the input beside the scene: a test sets ranges, prefixes and tags before it calls
// Export, and lists left empty are filled with defaults. A completed export empties those lists
// again, so loops set the ranges anew in each pass, and values in use are caught from inside the
// converter call. An export that ends early leaves them filled, which several tests use to tell
// the two endings apart.
const char* const SKELETON_HEAD =
    "<skeleton>\n\t<bones>\n\t</bones>\n\t<bonehierarchy>\n\t</bonehierarchy>\n\t<animations>\n";
const char* const SKELETON_END = "\t</animations>\n</skeleton>\n";

// The length is passed as text because the tests pin the number's printed form too, such as
// 3.33333 for 100 frames at 30 frames per second. The name must already be escaped for XML, since
// it is inserted as it stands. The track list is empty, which suits scenes without bones.
std::string Animation(const std::string& name, const std::string& length)
{
    return "\t\t<animation name=\"" + name + "\" length=\"" + length +
           "\">\n\t\t\t<tracks>\n\t\t\t</tracks>\n\t\t</animation>\n";
}

std::string Joined(const std::vector<std::string>& list)
{
    std::string text;
    for (size_t i = 0; i < list.size(); i++)
        text += (i ? "," : "") + list[i];
    return text;
}

class ExportSkeletonTest : public skeleton::SkeletonTest {
protected:
    // Prompts are not suppressed here, the FALSE argument, yet no dialog has to be scripted:
    // ExportSkeleton is called directly, and the dialog belongs to DoExport.
    int Export(const std::string& name, DWORD options = 0)
    {
        return ExportSkeleton(name.c_str(), scene.GetExpInterface(), maxhost::Core(), FALSE,
                              options);
    }

    // At each converter run, the ranges, frame total, prefixes and tags the export holds go
    // to converterRuns as "<ranges> <total> <prefixes> <tags>".
    void RecordOptionsAtConverterRuns()
    {
        // The converter run is the last point at which the lists can be read, because they are
        // empty once Export has returned 1. Returning 0 stands for a converter that succeeded.
        maxhost::SetProcessInterceptor([this](const maxhost::ProcessRecord&) {
            converterRuns.push_back(skeleton::DescribeRanges(g_frameRanges) + " " +
                                    std::to_string(g_totalFrames) + " " + Joined(g_prefixes) +
                                    " " + Joined(g_tags));
            return DWORD(0);
        });
    }

    std::vector<std::string> converterRuns;
};

TEST_F(ExportSkeletonTest, ExportWithoutBonesWritesTheFrameAndRunsTheConverter)
{
    AddMeshNode("m_body");
    // Scene times are in ticks, 4800 to the second, so 160 ticks are one frame at 30 frames per
    // second. No range is typed, so the animation covers frames 0 to 100, and 16000 / 4800 gives
    // the length 3.33333.
    scene.animationRange = Interval(0, 100 * 160);
    std::string name = Path("hero.skeleton");
    EXPECT_EQ(1, Export(name));
    EXPECT_EQ(std::string(SKELETON_HEAD) + Animation("", "3.33333") + SKELETON_END,
              testfiles::ReadFile(name + ".xml"));

    ASSERT_EQ(1u, maxhost::Processes().size());
    const maxhost::ProcessRecord& run = maxhost::Processes()[0];
    // The converter gets the XML file as its input and the name the user chose as its output, so
    // the exporter itself writes only to the name with .xml added.
    EXPECT_EQ((std::vector<std::string>{OGRE_CONVERTER_LOCATION, name + ".xml", name}), run.argv);
    EXPECT_TRUE(maxhost::MessageBoxes().empty());
    ExpectNothingLeft();
}

TEST_F(ExportSkeletonTest, ArgumentsWithBlanksReachTheConverterWhole)
{
    fs::create_directory(Path("my folder"));
    AddMeshNode("m_body");
    std::string name = Path("my folder/hero walk.skeleton");
    EXPECT_EQ(1, Export(name));
    ASSERT_EQ(1u, maxhost::Processes().size());
    // Comparing the argument list rather than one command line shows that a blank in the folder or
    // file name does not split a path: there are still exactly three arguments.
    EXPECT_EQ((std::vector<std::string>{OGRE_CONVERTER_LOCATION, name + ".xml", name}),
              maxhost::Processes()[0].argv);
}

// The converter's exit code and a failure to start it change neither the result nor the file.
TEST_F(ExportSkeletonTest, ConverterFailuresAreIgnored)
{
    AddMeshNode("m_body");
    maxhost::SetProcessInterceptor([](const maxhost::ProcessRecord&) { return DWORD(3); });
    EXPECT_EQ(1, Export(Path("a.skeleton")));
    std::string written = testfiles::ReadFile(Path("a.skeleton.xml"));
    // The canned exit code has to go first, so that the second export depends on what PATH offers.
    maxhost::SetProcessInterceptor(nullptr);
    // The value is copied into a string because the pointer from getenv may no longer be valid
    // after setenv. The checks up to the restoring call are non-fatal, so a failed one cannot
    // leave the changed PATH to later tests.
    std::string path = getenv("PATH");
    setenv("PATH", "/nonexistent", 1);  // the adapter then finds no converter
    EXPECT_EQ(1, Export(Path("a.skeleton")));
    setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(written, testfiles::ReadFile(Path("a.skeleton.xml")));
}

// Each range is one animation; a later range's name carries its number, so that OGRE's
// converter, which refuses two animations of one name, accepts the file.
TEST_F(ExportSkeletonTest, OneAnimationPerRangeWithNumberedNames)
{
    struct Case {
        std::string animationName;
        std::vector<Range> ranges;
        std::string animations;
    };
    // The first range has the bare name and numbering starts at 2, even when the name is empty,
    // which gives "_2". A length is the distance between the ends, not the count of frames: 0 to
    // 15 is 15 / 30 = 0.5 seconds, and 5 to 5 is 0. The last case shows that the markup characters
    // are escaped and the number follows the escaped name.
    const Case cases[] = {
        {"walk", {{0, 30}}, Animation("walk", "1")},
        // A reversed range keeps its name and place, with the length of its frames.
        {"walk", {{10, 40}, {0, 15}, {40, 10}},
         Animation("walk", "1") + Animation("walk_2", "0.5") + Animation("walk_3", "1")},
        {"", {{5, 5}, {0, 3}}, Animation("", "0") + Animation("_2", "0.1")},
        {"a&b<c>\"d\"", {{0, 30}, {0, 30}},
         Animation("a&amp;b&lt;c&gt;&quot;d&quot;", "1") +
             Animation("a&amp;b&lt;c&gt;&quot;d&quot;_2", "1")},
    };
    AddMeshNode("m_body");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animationName);
        g_animationName = c.animationName;
        // The export of the previous case emptied the list, and without this line the scene's own
        // animation range would be used.
        g_frameRanges = c.ranges;
        EXPECT_EQ(1, Export(Path("a.skeleton")));
        EXPECT_EQ(SKELETON_HEAD + c.animations + SKELETON_END,
                  testfiles::ReadFile(Path("a.skeleton.xml")));
    }
}

// Lengths are seconds of the scene: 30 frames at its own rate.
TEST_F(ExportSkeletonTest, AnimationLengthsAtTheScenesFrameRate)
{
    struct Case {
        int ticksPerFrame;
        std::string length;
    };
    // With 4800 ticks to the second these are 30, 25, 24 and 60 frames per second. For 192 ticks
    // the 30 frames last 30 * 192 / 4800 = 1.2 seconds. The range starts at 10, so a length taken
    // from the end frame alone would be too long.
    const Case cases[] = {{160, "1"}, {192, "1.2"}, {200, "1.25"}, {80, "0.5"}};
    AddMeshNode("m_body");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticksPerFrame);
        g_ticksPerFrame = c.ticksPerFrame;
        g_frameRanges = {{10, 40}};
        EXPECT_EQ(1, Export(Path("a.skeleton")));
        EXPECT_EQ(SKELETON_HEAD + Animation("", c.length) + SKELETON_END,
                  testfiles::ReadFile(Path("a.skeleton.xml")));
    }
}

TEST_F(ExportSkeletonTest, DefaultsComeFromTheSceneAndAreEmptiedAfterACompletedExport)
{
    AddMeshNode("m_body");
    // The end lies one tick short of frame 101, so the division by 160 must round down to 100.
    // That makes 100 - 10 + 1 = 91 frames, while the length covers the 90 steps between them, 3
    // seconds.
    scene.animationRange = Interval(10 * 160, 100 * 160 + 159);
    RecordOptionsAtConverterRuns();
    EXPECT_EQ(1, Export(Path("a.skeleton")));
    EXPECT_TRUE(g_prefixes.empty());
    EXPECT_TRUE(g_tags.empty());
    EXPECT_TRUE(g_frameRanges.empty());
    // The total is not cleared with the lists. The second export still reports 91 and not 182, so
    // the defaults replace the old total instead of adding to it.
    EXPECT_EQ(91, g_totalFrames);
    EXPECT_EQ(1, Export(Path("a.skeleton")));
    EXPECT_EQ((std::vector<std::string>{"(10,100) 91 m_ t_", "(10,100) 91 m_ t_"}),
              converterRuns);
    EXPECT_EQ(std::string(SKELETON_HEAD) + Animation("", "3") + SKELETON_END,
              testfiles::ReadFile(Path("a.skeleton.xml")));
}

TEST_F(ExportSkeletonTest, TypedRangesAndListsAreKeptUntilTheExportCompletes)
{
    // This name passes only because of the typed prefix; the default m_ would leave nothing to
    // export, and the converter would not run.
    AddMeshNode("bone_mesh");
    g_prefixes = {"bone_"};
    g_tags = {"x_"};
    g_frameRanges = {{20, 30}, {0, 10}};
    g_totalFrames = 22;
    RecordOptionsAtConverterRuns();
    EXPECT_EQ(1, Export(Path("a.skeleton")));
    EXPECT_EQ(std::vector<std::string>{"(20,30)(0,10) 22 bone_ x_"}, converterRuns);
    EXPECT_TRUE(g_frameRanges.empty());
}

// Cancelling the dialog empties the lists; an export with prompts suppressed then runs with
// the defaults and the animation range, and still shows its message boxes.
TEST_F(ExportSkeletonTest, SuppressedPromptsAfterACancelledDialog)
{
    AddMeshNode("m_body");
    AddMeshNode("m_empty", 0);
    scene.animationRange = Interval(0, 20 * 160);
    // The text is set as well as the parsed range, to show that the later export without prompts
    // does not parse it again: it runs with (0,20) from the scene and not with (5,6).
    g_frameRangeText = "5-6";
    g_frameRanges = {{5, 6}};
    g_totalFrames = 2;
    RecordOptionsAtConverterRuns();
    Vantor vantor;
    std::string name = Path("a.skeleton");
    maxhost::SetUiScript({{maxhost::UiAction::Click, 1027, ""}});
    EXPECT_EQ(IMPEXP_CANCEL,
              vantor.DoExport(name.c_str(), scene.GetExpInterface(), maxhost::Core(), FALSE, 0));
    EXPECT_TRUE(maxhost::MessageBoxes().empty());
    EXPECT_FALSE(fs::exists(name + ".xml"));

    // With the prompts suppressed by the TRUE argument below, any dialog that still opens fails
    // the test.
    maxhost::SetDialogObserver([](HWND, int) { ADD_FAILURE() << "a dialog opened"; });
    EXPECT_EQ(1, vantor.DoExport(name.c_str(), scene.GetExpInterface(), maxhost::Core(), TRUE, 0));
    // One entry for two calls: the cancelled one never reached the converter.
    EXPECT_EQ(std::vector<std::string>{"(0,20) 21 m_ t_"}, converterRuns);
    EXPECT_EQ(std::vector<std::string>{"EMPTY!: m_empty"},
              skeleton::Captions(maxhost::MessageBoxes()));
}

TEST_F(ExportSkeletonTest, NothingCollectedShowsNoDataAndKeepsTheDefaults)
{
    AddMeshNode("body");
    maxhost::SceneNode* hidden = AddMeshNode("m_hidden");
    hidden->SetHidden(true);
    scene.animationRange = Interval(0, 50 * 160);
    std::string name = Path("a.skeleton");
    // An export with nothing to write still returns 1, so the result alone does not tell that a
    // file exists.
    EXPECT_EQ(1, Export(name));
    EXPECT_EQ(std::vector<std::string>{"No Data: No Data to Export."},
              skeleton::Captions(maxhost::MessageBoxes()));
    EXPECT_EQ(MB_OK, maxhost::MessageBoxes()[0].type);
    EXPECT_FALSE(fs::exists(name + ".xml"));
    EXPECT_TRUE(maxhost::Processes().empty());
    // The defaults are filled in before the scene is examined, and this early end skips the step
    // that empties them.
    EXPECT_EQ(std::vector<std::string>{"m_"}, g_prefixes);
    EXPECT_EQ(std::vector<std::string>{"t_"}, g_tags);
    EXPECT_EQ("(0,50)", skeleton::DescribeRanges(g_frameRanges));
    EXPECT_EQ(51, g_totalFrames);
    ExpectNothingLeft();

    // The next export runs with these entries as they stand.
    scene.animationRange = Interval(0, 10 * 160);
    EXPECT_EQ(1, Export(name));
    // The scene's range is read only when the list is empty. Had it been read again, the result
    // would be (0,10) and 11 frames.
    EXPECT_EQ("(0,50)", skeleton::DescribeRanges(g_frameRanges));
    EXPECT_EQ(51, g_totalFrames);
}

TEST_F(ExportSkeletonTest, FacelessMeshesAreReportedOneBoxEach)
{
    AddMeshNode("m_empty", 0);
    AddMeshNode("m_body");
    AddMeshNode("tag_sword", 0);
    AddHelperNode("point", Class_ID(POINTHELP_CLASS_ID, 0));
    // This object becomes a mesh only by conversion, so the face count has to be taken from the
    // converted result to find it empty.
    AddObjectNode("m_poly_empty", maxhost::NewMeshObject(skeleton::TriangleMesh(0), true));
    HWND active = maxhost::CreateHostWindow("3ds Max");
    maxhost::SetActiveWindow(active);
    EXPECT_EQ(1, Export(Path("a.skeleton")));
    // The active window is reset before it is destroyed, so no later message box can be given a
    // dead owner.
    maxhost::SetActiveWindow(NULL);
    DestroyWindow(active);
    EXPECT_EQ((std::vector<std::string>{"EMPTY!: m_empty", "EMPTY!: m_poly_empty"}),
              skeleton::Captions(maxhost::MessageBoxes()));
    for (const maxhost::MessageBoxRecord& box : maxhost::MessageBoxes()) {
        EXPECT_EQ(active, box.owner);
        EXPECT_EQ(MB_OK, box.type);
    }
    // Empty meshes are reported and left out, but they do not stop the export, because m_body is
    // still there to write.
    EXPECT_EQ(1u, maxhost::Processes().size());
}

TEST_F(ExportSkeletonTest, ClassificationIntoMeshAndTagNodes)
{
    AddMeshNode("m_body");                                   // 0 mesh
    AddMeshNode("tag_sword", 0);                             // 1 tag, never reported
    AddHelperNode("point", Class_ID(POINTHELP_CLASS_ID, 0)); // 2 tag
    AddMeshNode("m_empty", 0);                               // 3 neither
    AddHelperNode("dummy", Class_ID(DUMMY_CLASS_ID, 0));     // 4 tag
    AddMeshNode("m_arm", 2);                                 // 5 mesh
    // The walker is built directly here, without ExportSkeleton to fill in the defaults, so the
    // test has to supply both lists itself.
    g_prefixes = {"m_"};
    g_tags = {"t_"};
    MySceneEnumProc walker(scene.GetExpInterface()->theScene, 0, maxhost::Core());
    ASSERT_EQ(6, walker.Count());
    SkeletonNodes nodes = ClassifySkeletonNodes(walker);
    // The positions count collected nodes in walk order. The rejected m_empty keeps position 3, so
    // the nodes after it are 4 and 5 and not one less.
    EXPECT_EQ((NodePositions{0, 5}), nodes.MeshNodes);
    EXPECT_EQ((NodePositions{1, 2, 4}), nodes.TagNodes);
    EXPECT_EQ(std::vector<std::string>{"EMPTY!: m_empty"},
              skeleton::Captions(maxhost::MessageBoxes()));
}

TEST_F(ExportSkeletonTest, SelectionBitIsHonoured)
{
    AddMeshNode("m_selected")->SetSelected(true);
    // The mesh has no faces so that its message box betrays whether the node was collected: no box
    // in the selected-only export, one box in the full export.
    AddMeshNode("m_other", 0);
    EXPECT_EQ(1, Export(Path("a.skeleton"), SCENE_EXPORT_SELECTED));
    EXPECT_EQ(1, g_exportSelected);
    EXPECT_TRUE(maxhost::MessageBoxes().empty());
    EXPECT_EQ(1, Export(Path("a.skeleton"), 0));
    EXPECT_EQ(0, g_exportSelected);
    EXPECT_EQ(std::vector<std::string>{"EMPTY!: m_other"},
              skeleton::Captions(maxhost::MessageBoxes()));
}

TEST_F(ExportSkeletonTest, UnopenableFileEndsWithZeroAndLeavesNothingBehind)
{
    AddMeshNode("m_body");
    g_frameRanges = {{0, 10}};
    std::string name = Path("missing folder/a.skeleton");
    EXPECT_EQ(0, Export(name));
    EXPECT_TRUE(maxhost::MessageBoxes().empty());
    EXPECT_TRUE(maxhost::Processes().empty());
    EXPECT_EQ("(0,10)", skeleton::DescribeRanges(g_frameRanges));
    // The prefix list was empty before the call, so finding m_ in it shows that the defaults are
    // set before the file is opened and survive the failure.
    EXPECT_EQ(std::vector<std::string>{"m_"}, g_prefixes);
    ExpectNothingLeft();
}

// A write that fails (here: past a file-size limit, as on a full disk) must not pass for a
// finished export: the result is 0, the incomplete file is not converted and the lists stay.
TEST_F(ExportSkeletonTest, FailedWriteEndsWithZeroWithoutConverting)
{
    AddMeshNode("m_body");
    std::string name = Path("a.skeleton");
    // A limit of 0 refuses the first byte, 40 cuts the output inside its fixed opening, and 4096
    // leaves room for the whole file.
    for (rlim_t limit : {rlim_t(0), rlim_t(40), rlim_t(4096)}) {
        SCOPED_TRACE(limit);
        int status = testfiles::RunWithFileSizeLimit(limit, [&]() {
            maxhost::ClearRecords();
            g_frameRanges = {{0, 30}, {0, 60}};
            int result = Export(name);
            bool listsKept = g_frameRanges.size() == 2;
            // Three outcomes are packed into one number: the result in the tens, two for each
            // converter run, and one if the lists were kept. A failed write gives 0 + 0 + 1 = 1, a
            // completed export 10 + 2 + 0 = 12.
            return result * 10 + int(maxhost::Processes().size()) * 2 + (listsKept ? 1 : 0);
        });
        if (limit < 4096)
            EXPECT_EQ(1, status);  // result 0, no converter, lists kept
        else
            EXPECT_EQ(12, status);  // result 1, converter run, lists emptied
    }
    // The last pass had enough room, so the file holds its complete output and nothing remains of
    // the two passes that were cut short.
    EXPECT_EQ(std::string(SKELETON_HEAD) + Animation("", "1") + Animation("_2", "2") +
                  SKELETON_END,
              testfiles::ReadFile(name + ".xml"));
}

// A scene that counts the walks over it.
class WalkCountingScene : public maxhost::Scene {
public:
    // Counting happens in the scene, so a walk is noticed whichever part of the exporter starts
    // it.
    int EnumTree(ITreeEnumProc* proc) override
    {
        walks++;
        return Scene::EnumTree(proc);
    }
    int walks = 0;
};

// The scene is walked once, and once more for each tag: no walk is repeated for every track
// or key, while each bone is still sampled at every key.
TEST_F(ExportSkeletonTest, WalksTheSceneOnceAndOnceMorePerTag)
{
    WalkCountingScene counted;
    maxhost::SceneNode* bone = counted.AddNode("bone");
    static_cast<maxhost::SceneTMControl*>(bone->GetTMController())
        ->MakePositionController()
        ->SetKeys({{0, Point3(0, 0, 0)}, {160, Point3(1, 0, 0)}, {320, Point3(2, 0, 0)}});
    maxhost::SceneSkinModifier* skin = new maxhost::SceneSkinModifier;
    // The node named bone does not pass the m_ prefix and has no object, so it comes into the
    // export through this list. Each of the three vertices refers to it by its index, 0.
    skin->bones = {bone};
    skin->vertices = {{0}, {0}, {0}};
    skin->node = counted.AddNode("m_body");
    maxhost::SceneDerivedObject* derived = new maxhost::SceneDerivedObject(
        maxhost::NewMeshObject(skeleton::TriangleMesh(1), false));
    derived->AddModifier(skin);
    static_cast<maxhost::SceneNode*>(skin->node)->SetObject(derived);
    // Tags are exported as bones too, which makes three bones in all, and each tag allows one more
    // walk: 1 + 2 = 3.
    for (const char* tag : {"tag_a", "tag_b"})
        counted.AddNode(tag)->SetObject(maxhost::NewHelperObject(Class_ID(POINTHELP_CLASS_ID, 0)));
    g_frameRanges = {{0, 2}};
    g_totalFrames = 3;
    EXPECT_EQ(1, ExportSkeleton(Path("a.skeleton").c_str(), counted.GetExpInterface(),
                                maxhost::Core(), TRUE, 0));
    EXPECT_EQ(3, counted.walks);
    EXPECT_EQ(9u, maxhost::DebugOutput().size());  // three bones at three keys
}

TEST_F(ExportSkeletonTest, ProgressLinesGoToTheWindowAndTheDebuggerOutput)
{
    HWND progress = CreateDialogParam(g_hInstance, MAKEINTRESOURCE(102), NULL, NULL, 0);
    ASSERT_NE(nullptr, progress);
    ShowSkeletonProgress(progress,
                         FormatSkeletonProgress("Writing Bones in Frame %d of %d\n", 3, 101));
    EXPECT_EQ("Writing Bones in Frame 3 of 101\n", maxhost::ControlText(progress, 1016));
    DestroyWindow(progress);
    // Without a window the line still goes to the debugger output. Text longer than 255 characters
    // is cut, not refused.
    ShowSkeletonProgress(NULL, FormatSkeletonProgress("%s", std::string(300, 'x').c_str()));
    EXPECT_EQ((std::vector<std::string>{"Writing Bones in Frame 3 of 101\n",
                                        std::string(255, 'x')}),
              maxhost::DebugOutput());
}

TEST(ForwardSlashesTest, BackslashesTurnAndLongPathsAreCut)
{
    // The expected value is a std::string so that the texts are compared; two plain char pointers
    // would be compared by address.
    EXPECT_EQ(std::string("C:/out/hero.skeleton"), ToForwardSlashes("C:\\out\\hero.skeleton"));
    EXPECT_EQ(std::string("a/b//c"), ToForwardSlashes("a/b\\\\c"));
    EXPECT_EQ(std::string(""), ToForwardSlashes(""));
    // The result holds at most 511 characters, and the part that fits is still converted.
    std::string longPath(600, '\\');
    EXPECT_EQ(std::string(511, '/'), ToForwardSlashes(longPath.c_str()));
    const char* first = ToForwardSlashes("x\\y");
    ToForwardSlashes("z");
    EXPECT_EQ(std::string("z"), first);  // one buffer, overwritten by the next call
}

}  // namespace
