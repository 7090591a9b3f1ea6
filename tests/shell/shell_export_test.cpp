// The export entry: the options dialog, cancelling, prompts suppressed, and the hand-over to
// the driver (seen here through the mesh driver's "No Data" box on an empty scene).
#include "shell_fixture.h"
#include "maxhost/core_interface.h"
#include "maxhost/scene.h"
#include "vantor.h"
#include <memory>
#include <vector>

namespace {

// Calls DoExport on the linked exporter with an empty scene and judges from the recorded dialogs
// and message boxes how far it got. The exporter's settings are globals that outlast a test, so a
// test that checks one may have to preset it.
const int kOptionsDialog = 101;

class ShellExportTest : public shell::LinkedShellTest {
protected:
    void SetUp() override
    {
        // The base goes first: it sets the resource module and clears the records that DriverRan
        // reads.
        shell::LinkedShellTest::SetUp();
        scene.ticksPerFrame = 200;
        maxhost::SetCurrentScene(&scene);
        // The observer holds this; the base TearDown removes it before the fixture is destroyed.
        maxhost::SetDialogObserver([this](HWND, int id) { dialogsShown.push_back(id); });
        exporter.reset(static_cast<Vantor*>(GetVantorDesc()->Create(FALSE)));
    }
    void TearDown() override
    {
        // The host was given the address of a member, so it is taken back while the scene still
        // exists.
        maxhost::SetCurrentScene(nullptr);
        shell::LinkedShellTest::TearDown();
    }

    int Export(BOOL suppressPrompts, DWORD options = 0)
    {
        return exporter->DoExport("/nonexistent/out.mesh", scene.GetExpInterface(),
                                  GetCOREInterface(), suppressPrompts, options);
    }
    // Any message box counts as the driver's, which works only while the scene stays empty.
    bool DriverRan() const { return !maxhost::MessageBoxes().empty(); }

    maxhost::Scene scene;
    std::unique_ptr<Vantor> exporter;
    std::vector<int> dialogsShown;
};

TEST_F(ShellExportTest, AcceptedDialogHandsOverToTheDriver)
{
    // Zeroed so that the 200 checked below must come from this export.
    g_ticksPerFrame = 0;
    // With no UI script set the dialog ends accepted, and the result is success even though the
    // driver had nothing to export.
    EXPECT_EQ(IMPEXP_SUCCESS, Export(FALSE));
    EXPECT_EQ(std::vector<int>{kOptionsDialog}, dialogsShown);
    EXPECT_TRUE(DriverRan());
    EXPECT_EQ(200, g_ticksPerFrame);
}

TEST_F(ShellExportTest, CancelledDialogReturnsCancelWithoutTheDriver)
{
    // Set beforehand to show that cancelling leaves the earlier choice alone.
    g_exportSelected = 1;
    maxhost::SetUiScript({maxhost::ParseUiAction("click 1027")});
    EXPECT_EQ(IMPEXP_CANCEL, Export(FALSE));
    EXPECT_EQ(std::vector<int>{kOptionsDialog}, dialogsShown);
    EXPECT_FALSE(DriverRan());
    EXPECT_EQ(1, g_exportSelected);
    EXPECT_EQ(200, g_ticksPerFrame);
}

TEST_F(ShellExportTest, DialogThatCannotBeCreatedCancels)
{
    static HINSTANCE withoutDialog101 = maxhost::ModuleFromResFile(TEST_DIALOGS_RES);
    // No restore is needed, because the base SetUp sets the handle again for the next test.
    g_hInstance = withoutDialog101;
    EXPECT_EQ(IMPEXP_CANCEL, Export(FALSE));
    EXPECT_FALSE(DriverRan());
}

TEST_F(ShellExportTest, SuppressedPromptsSkipTheDialog)
{
    g_ticksPerFrame = 0;
    // With no dialog to ask, the selection choice is passed in through the options.
    EXPECT_EQ(IMPEXP_SUCCESS, Export(TRUE, SCENE_EXPORT_SELECTED));
    EXPECT_TRUE(dialogsShown.empty());
    EXPECT_TRUE(DriverRan());
    EXPECT_EQ(200, g_ticksPerFrame);
    EXPECT_EQ(1, g_exportSelected);
}

}  // namespace
