// The mesh options dialog: what it shows, what it stores, how it ends.
#include "frame_fixture.h"
#include "options_dialog.h"
#include "mesh_options.h"
#include "vantor.h"
#include <cmath>
#include <vector>

namespace {

using maxhost::UiAction;

// Control ids in dialog template 101. They have to match the resource, because the scripted clicks
// and ReadState find each control by its number alone.
const int EXPORT_NOW = 1008;
const int VERTEX_COLORS = 1010;
const int SHOW_WARNINGS = 1017;
const int SCALE = 1020;
const int CANCEL = 1027;
const int EXPORT_NORMALS = 1028;
const int PRESERVE_ORDER = 1029;
const int MERGE_VERTICES = 1030;

using optionsdialog::Click;
using optionsdialog::Key;
using optionsdialog::Set;

// What the user can see of the open dialog. The scale is kept as text, not as a number, so that
// the tests also check how it is formatted. ReadState fills the members by position, so their
// order here is part of its contract.
struct DialogState {
    std::string scale;
    bool exportNormals, preserveOrder, mergeVertices, vertexColors, showWarnings;
    bool mergeEnabled, exportNowFocused, centred;
};

// Has to run while the dialog window still exists. It is therefore handed to the dialog helpers as
// a callback or called from an observer, never after the dialog has returned.
DialogState ReadState(HWND dialog)
{
    using namespace maxhost;
    // The values go in by position and eight neighbours are all bool, so two swapped lines would
    // still compile and only mix up the results.
    return {ControlText(dialog, SCALE),
            ControlChecked(dialog, EXPORT_NORMALS),
            ControlChecked(dialog, PRESERVE_ORDER),
            ControlChecked(dialog, MERGE_VERTICES),
            ControlChecked(dialog, VERTEX_COLORS),
            ControlChecked(dialog, SHOW_WARNINGS),
            ControlEnabled(dialog, MERGE_VERTICES),
            ControlHasFocus(dialog, EXPORT_NOW),
            WindowCentred(dialog)};
}

// The dialog procedure works on global option variables that outlive a test. The fixture keeps
// their values from before each test and puts them back afterwards, so tests may set them freely
// and run in any order.
class MeshOptionsTest : public frame::MeshFrameTest {
protected:
    void SetUp() override
    {
        MeshFrameTest::SetUp();
        // Same order as the members of Saved. A new option needs a member there, a value here and
        // a line in TearDown.
        saved = {g_scale, g_exportNormals, g_preserveVertexOrder, g_mergeVertices,
                 g_vertexColors, g_showWarnings};
    }
    // Googletest calls this after a failed assertion too, so a failing test does not pass its
    // options on to the next one.
    void TearDown() override
    {
        g_scale = saved.scale;
        g_exportNormals = saved.exportNormals;
        g_preserveVertexOrder = saved.preserveOrder;
        g_mergeVertices = saved.mergeVertices;
        g_vertexColors = saved.vertexColors;
        g_showWarnings = saved.showWarnings;
        MeshFrameTest::TearDown();
    }

    // Runs dialog 101 with these actions; the state it showed after WM_INITDIALOG goes to shown.
    INT_PTR RunDialog(const std::vector<UiAction>& actions, DialogState* shown = nullptr)
    {
        // The tests compare this result: 0 after Export Now, -1 after Cancel or WM_CLOSE.
        return optionsdialog::Run(MeshOptionsDlgProc, actions, ReadState, shown);
    }

    // Opens the dialog and leaves it through Cancel, so a test can look at what the next dialog
    // would show without storing the boxes again.
    DialogState ShownState()
    {
        return optionsdialog::ShownState(MeshOptionsDlgProc, CANCEL, ReadState);
    }

    struct Saved {
        float scale;
        bool exportNormals, preserveOrder, mergeVertices, vertexColors, showWarnings;
    } saved;
};

// A freshly loaded library shows the built-in defaults.
TEST_F(MeshOptionsTest, FirstDialogShowsTheDefaults)
{
    // The defaults are checked in the built plugin, not through the option variables that the
    // other tests set.
    optionsdialog::LoadedExporter orvell(std::string(TEST_PLUGIN_DIR) + "/Orvell.dle");
    DialogState shown =
        orvell.CancelledDialog(Path("a.mesh"), scene.GetExpInterface(), CANCEL, ReadState);
    EXPECT_EQ("0.1", shown.scale);
    EXPECT_TRUE(shown.exportNormals);
    EXPECT_FALSE(shown.preserveOrder);
    EXPECT_TRUE(shown.mergeVertices);
    // The merge box can be used only while preserve order is checked. Here it is disabled and
    // still shows its check mark.
    EXPECT_FALSE(shown.mergeEnabled);
    EXPECT_FALSE(shown.vertexColors);
    EXPECT_TRUE(shown.showWarnings);
    EXPECT_TRUE(shown.exportNowFocused);
    EXPECT_TRUE(shown.centred);
    // Cancelling the dialog ends the export before any mesh XML is written.
    EXPECT_FALSE(std::filesystem::exists(Path("a.mesh.xml")));
}

// Each of the six values differs from the built-in default, so a dialog that showed fixed defaults
// would fail on every one.
TEST_F(MeshOptionsTest, ShowsTheCurrentValues)
{
    g_scale = 2.5f;
    g_exportNormals = false;
    g_preserveVertexOrder = true;
    g_mergeVertices = false;
    g_vertexColors = true;
    g_showWarnings = false;

    DialogState shown = ShownState();
    EXPECT_EQ("2.5", shown.scale);
    EXPECT_FALSE(shown.exportNormals);
    EXPECT_TRUE(shown.preserveOrder);
    EXPECT_FALSE(shown.mergeVertices);
    EXPECT_TRUE(shown.mergeEnabled);
    EXPECT_TRUE(shown.vertexColors);
    EXPECT_FALSE(shown.showWarnings);
}

// Each box is clicked once, so every option must end as the opposite of its start value.
TEST_F(MeshOptionsTest, ExportNowStoresEveryBox)
{
    g_exportNormals = true;
    g_preserveVertexOrder = false;
    g_mergeVertices = true;
    g_vertexColors = false;
    g_showWarnings = true;

    // Preserve order is clicked before merge vertices because the merge box starts out disabled
    // here.
    EXPECT_EQ(0, RunDialog({Click(EXPORT_NORMALS), Click(PRESERVE_ORDER), Click(MERGE_VERTICES),
                            Click(VERTEX_COLORS), Click(SHOW_WARNINGS), Click(EXPORT_NOW)}));
    EXPECT_FALSE(g_exportNormals);
    EXPECT_TRUE(g_preserveVertexOrder);
    EXPECT_FALSE(g_mergeVertices);
    EXPECT_TRUE(g_vertexColors);
    EXPECT_FALSE(g_showWarnings);
}

// Each case uses two dialogs: the first stores the typed text as a float, the second shows that
// float as text again.
TEST_F(MeshOptionsTest, ScaleTextRoundTrip)
{
    struct Case {
        std::string entered;
        float stored;
        std::string shownNext;
    };
    // Leading blanks are skipped and reading stops where the number ends, so "  3e2 units" gives
    // 300. Text without a number stores 0 instead of keeping the old scale. The text shown has six
    // significant digits: 0.123456789 becomes "0.123457". With 125 blanks the 7 is character 126
    // and still counts; with 126 blanks it is cut off.
    const Case cases[] = {
        {"2.5", 2.5f, "2.5"},
        {"0.123456789", 0.123456789f, "0.123457"},
        {"abc", 0.0f, "0"},
        {"", 0.0f, "0"},
        {"  3e2 units", 300.0f, "300"},
        {"-0.5", -0.5f, "-0.5"},
        // A decimal number only: no hex, no infinity or NaN texts.
        {"0x10", 0.0f, "0"},
        {"inf", 0.0f, "0"},
        {"nan", 0.0f, "0"},
        {"1e999", HUGE_VALF, "1.#INF"},
        // Only the first 126 characters are read.
        {std::string(125, ' ') + "7", 7.0f, "7"},
        {std::string(126, ' ') + "7", 0.0f, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("entered \"" + c.entered + "\"");
        // A start value that no case expects, so a stored 0 must come from this dialog.
        g_scale = 0.1f;
        EXPECT_EQ(0, RunDialog({Set(SCALE, c.entered), Click(EXPORT_NOW)}));
        EXPECT_EQ(c.stored, g_scale);
        EXPECT_EQ(c.shownNext, ShownState().scale);
    }
}

// Preserve order is stored at the click itself, so Cancel does not take it back. The normals box
// and the scale are stored only by Export Now, and their changes are lost.
TEST_F(MeshOptionsTest, PreserveOrderSurvivesCancel)
{
    g_preserveVertexOrder = false;
    g_exportNormals = true;
    g_scale = 0.1f;

    EXPECT_EQ(-1, RunDialog({Click(PRESERVE_ORDER), Click(EXPORT_NORMALS), Set(SCALE, "9"),
                             Click(CANCEL)}));
    EXPECT_TRUE(g_preserveVertexOrder);
    EXPECT_TRUE(g_exportNormals);
    EXPECT_EQ(0.1f, g_scale);

    DialogState shown = ShownState();
    EXPECT_TRUE(shown.preserveOrder);
    EXPECT_TRUE(shown.mergeEnabled);
    EXPECT_TRUE(shown.exportNormals);
}

// Export Now reads the merge box even while it is disabled. The box is unchecked while preserve
// order still enables it, then disabled by the second click, and the unchecked state must be
// stored.
TEST_F(MeshOptionsTest, MergeVerticesDisabledButUncheckedIsStored)
{
    g_preserveVertexOrder = true;
    g_mergeVertices = true;
    DialogState beforeExport{};
    // The observer gets the open dialog before the scripted Export Now ends it. That is the only
    // moment at which the state between the clicks and the export can be read.
    maxhost::SetDialogObserver([&](HWND dialog, int) {
        maxhost::ApplyUiAction(dialog, Click(MERGE_VERTICES));
        maxhost::ApplyUiAction(dialog, Click(PRESERVE_ORDER));
        beforeExport = ReadState(dialog);
    });
    // The script is set first because DialogBoxParam returns only when the dialog has ended.
    maxhost::SetUiScript({Click(EXPORT_NOW)});
    EXPECT_EQ(0, DialogBoxParam(g_hInstance, MAKEINTRESOURCE(101), NULL, MeshOptionsDlgProc, 0));

    EXPECT_FALSE(beforeExport.mergeVertices);
    EXPECT_FALSE(beforeExport.mergeEnabled);
    EXPECT_FALSE(g_preserveVertexOrder);
    EXPECT_FALSE(g_mergeVertices);
    DialogState next = ShownState();
    EXPECT_FALSE(next.mergeVertices);
    EXPECT_FALSE(next.mergeEnabled);
}

TEST_F(MeshOptionsTest, EnterEscapeAndClose)
{
    struct Case {
        const char* what;
        std::vector<UiAction> actions;
        INT_PTR result;
        // Every case clicks vertex colours once from false, so this tells whether the dialog
        // stored its boxes on the way out.
        bool vertexColorsStored;
    };
    // In the second case the click follows Escape, so a stored true proves that the dialog was
    // still open.
    const Case cases[] = {
        {"Enter is Export Now", {Click(VERTEX_COLORS), Key(UiAction::KeyEnter)}, 0, true},
        // Escape sends IDCANCEL, which the dialog ignores: it stays open for the next action.
        {"Escape does nothing",
         {Key(UiAction::KeyEscape), Click(VERTEX_COLORS), Click(EXPORT_NOW)}, 0, true},
        {"Escape then Cancel", {Click(VERTEX_COLORS), Key(UiAction::KeyEscape), Click(CANCEL)},
         -1, false},
        {"WM_CLOSE cancels", {Click(VERTEX_COLORS), Key(UiAction::Close)}, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this reset, a value stored by an earlier case would hide whether a cancelled one
        // stored anything.
        g_vertexColors = false;
        EXPECT_EQ(c.result, RunDialog(c.actions));
        EXPECT_EQ(c.vertexColorsStored, g_vertexColors);
    }
}

// Only notification code 0 acts: another notification from the Cancel button's id, as a
// control could send it, does not end the dialog.
TEST_F(MeshOptionsTest, OtherNotificationCodesAreIgnored)
{
    // Starts as FALSE so that TRUE below also proves that the observer ran.
    INT_PTR handled = FALSE;
    maxhost::SetDialogObserver([&](HWND dialog, int) {
        // The low word is the control id and the high word the notification code, here 1.
        handled = MeshOptionsDlgProc(dialog, WM_COMMAND, MAKEWPARAM(CANCEL, 1), 0);
    });
    maxhost::SetUiScript({Click(EXPORT_NOW)});
    // The result 0 comes from Export Now. Had the notification ended the dialog, it would be -1.
    EXPECT_EQ(0, DialogBoxParam(g_hInstance, MAKEINTRESOURCE(101), NULL, MeshOptionsDlgProc, 0));
    EXPECT_EQ(TRUE, handled);
    // FALSE tells Windows that the message was not handled, so its default processing goes on.
    EXPECT_EQ(FALSE, MeshOptionsDlgProc(NULL, WM_LBUTTONDOWN, 0, 0));
}

}  // namespace
