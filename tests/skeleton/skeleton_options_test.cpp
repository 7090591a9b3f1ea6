// The skeleton options dialog: what it shows, what "Export Now" stores and parses, how it ends.
#include "skeleton_fixture.h"
#include "options_dialog.h"
#include <filesystem>

namespace {

using maxhost::UiAction;

// The actions and the control readers address the dialog's controls by these numbers, so an id
// that differs from the dialog's own would reach another control or none.
const int EXPORT_NOW = 1008;
const int PREFIXES = 1011;
const int ONLY_PREFIXED = 1012;
const int ONLY_TAGS = 1013;
const int TAGS = 1014;
const int IGNORE_BIP = 1015;
const int SHOW_WARNINGS = 1017;
const int FRAME_RANGES = 1018;
const int SCALE = 1020;
const int HELPERS_AS_TAGS = 1021;
const int CANCEL = 1027;
const int ANIMATION_NAME = 1497;

using optionsdialog::Click;
using optionsdialog::Key;
using optionsdialog::Set;

// A copy of what the open dialog shows, so that a test can still compare it once the dialog has
// ended. ReadState fills it by position, so the members and its initialiser list have to keep the
// same order; two swapped flags would still compile.
struct DialogState {
    std::string caption, animationName, frameRanges, prefixes, tags, scale;
    bool onlyPrefixed, onlyTags, helpersAsTags, ignoreBip, showWarnings;
    bool exportNowFocused, centred;
};

DialogState ReadState(HWND dialog)
{
    using namespace maxhost;
    return {WindowCaption(dialog),
            ControlText(dialog, ANIMATION_NAME),
            ControlText(dialog, FRAME_RANGES),
            ControlText(dialog, PREFIXES),
            ControlText(dialog, TAGS),
            ControlText(dialog, SCALE),
            ControlChecked(dialog, ONLY_PREFIXED),
            ControlChecked(dialog, ONLY_TAGS),
            ControlChecked(dialog, HELPERS_AS_TAGS),
            ControlChecked(dialog, IGNORE_BIP),
            ControlChecked(dialog, SHOW_WARNINGS),
            ControlHasFocus(dialog, EXPORT_NOW),
            WindowCentred(dialog)};
}

class SkeletonOptionsTest : public skeleton::SkeletonTest {
protected:
    // Runs dialog 101 with these actions; the state it showed after WM_INITDIALOG goes to shown.
    INT_PTR RunDialog(const std::vector<UiAction>& actions, DialogState* shown = nullptr)
    {
        return optionsdialog::Run(SkeletonOptionsDlgProc, actions, ReadState, shown);
    }

    // Opens the dialog afresh and ends it with Cancel, so the result shows the stored values and
    // not what an earlier run typed. Opening also empties the parsed lists, so check g_prefixes,
    // g_tags and g_frameRanges before calling this.
    DialogState ShownState()
    {
        return optionsdialog::ShownState(SkeletonOptionsDlgProc, CANCEL, ReadState);
    }
};

// The five text fields: animation name, frame ranges, prefixes, tags and scale.
std::vector<std::string> Texts(const DialogState& shown)
{
    return {shown.animationName, shown.frameRanges, shown.prefixes, shown.tags, shown.scale};
}

// A freshly loaded library shows the built-in defaults, through the exporter's DoExport.
TEST_F(SkeletonOptionsTest, FirstDialogShowsTheDefaults)
{
    optionsdialog::LoadedExporter tolvane(std::string(TEST_PLUGIN_DIR) + "/Tolvane.dle");
    DialogState shown =
        tolvane.CancelledDialog(Path("a.skeleton"), scene.GetExpInterface(), CANCEL, ReadState);
    EXPECT_FALSE(tolvane.Exporter()->SupportsOptions(0, SCENE_EXPORT_SELECTED));
    EXPECT_FALSE(tolvane.Exporter()->SupportsOptions(0, 0));

    EXPECT_EQ("Raza Doreduv Avedazara Zirevuro 1.0", shown.caption);
    EXPECT_EQ((std::vector<std::string>{"", "", "m_", "t_", "0.1"}), Texts(shown));
    EXPECT_TRUE(shown.onlyPrefixed);
    EXPECT_FALSE(shown.onlyTags);
    EXPECT_TRUE(shown.helpersAsTags);
    EXPECT_TRUE(shown.ignoreBip);
    EXPECT_TRUE(shown.showWarnings);
    EXPECT_TRUE(shown.exportNowFocused);
    EXPECT_TRUE(shown.centred);
    // The name looked for is the export path with .xml appended; a cancelled dialog leaves no such
    // file.
    EXPECT_FALSE(std::filesystem::exists(Path("a.skeleton.xml")));
}

TEST_F(SkeletonOptionsTest, ExportNowStoresAndParsesTheFields)
{
    // A click toggles a box: "only tags" starts off and ends on, while the three boxes clicked
    // last start on and end off. "Only prefixed" is not clicked and stays on.
    EXPECT_EQ(0, RunDialog({Set(ANIMATION_NAME, "walk"), Set(FRAME_RANGES, "0-100,150-200"),
                            Set(PREFIXES, " m_,bone"), Click(ONLY_TAGS),
                            Set(TAGS, "tag_hand,,t_"), Set(SCALE, " 1e2x"),
                            Click(HELPERS_AS_TAGS), Click(IGNORE_BIP), Click(SHOW_WARNINGS),
                            Click(EXPORT_NOW)}));
    EXPECT_EQ("walk", g_animationName);
    EXPECT_EQ("0-100,150-200", g_frameRangeText);
    EXPECT_EQ("(0,100)(150,200)", skeleton::DescribeRanges(g_frameRanges));
    // Both ends of a range count: 0-100 gives 101 frames and 150-200 gives 51, together 152.
    EXPECT_EQ(152, g_totalFrames);
    EXPECT_EQ(" m_,bone", g_prefixText);
    // Names are split at commas alone, so the leading blank stays part of the first prefix.
    EXPECT_EQ((std::vector<std::string>{" m_", "bone"}), g_prefixes);
    EXPECT_EQ("tag_hand,,t_", g_tagText);
    // The empty piece between the two commas yields no entry.
    EXPECT_EQ((std::vector<std::string>{"tag_hand", "t_"}), g_tags);
    // The blank is skipped, 1e2 is read as 100 and reading stops at the x.
    EXPECT_EQ(100.0f, g_scale);
    EXPECT_TRUE(g_onlyPrefixed);
    EXPECT_TRUE(g_onlyTags);
    EXPECT_FALSE(g_helpersAsTags);
    EXPECT_FALSE(g_ignoreBip);
    EXPECT_FALSE(g_showWarnings);
    // Export Now leaves 0 here, whereas Cancel leaves the 75 that stood before.
    EXPECT_EQ(0, g_samplePercent);

    DialogState shown = ShownState();
    // The text fields come back as typed, but the scale is written from the parsed number: " 1e2x"
    // returns as "100".
    EXPECT_EQ(
        (std::vector<std::string>{"walk", "0-100,150-200", " m_,bone", "tag_hand,,t_", "100"}),
        Texts(shown));
    EXPECT_TRUE(shown.onlyTags);
    EXPECT_FALSE(shown.helpersAsTags);
}

TEST_F(SkeletonOptionsTest, ScaleTextsAsTheDecimalReaderReadsThem)
{
    // Reading stops at the first character that does not fit: "0,5" ends at the comma and "0x10"
    // at the x, both giving 0. Text without a leading number gives 0 as well, and the dialog still
    // ends with 0 as its result.
    const std::pair<std::string, float> cases[] = {
        {"abc", 0.0f}, {"0,5", 0.0f}, {"-2.5", -2.5f}, {"0x10", 0.0f}, {"inf", 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        EXPECT_EQ(0, RunDialog({Set(SCALE, c.first), Click(EXPORT_NOW)}));
        EXPECT_EQ(c.second, g_scale);
    }
}

// An unchecked box drops its field's text; the stored text and the list stay as they were.
TEST_F(SkeletonOptionsTest, UncheckedListBoxesKeepTheStoredTexts)
{
    g_prefixText = "old_";
    g_tagText = "oldtag";
    // The click turns "only prefixed" off; "only tags" is off from the start and needs none.
    EXPECT_EQ(0, RunDialog({Click(ONLY_PREFIXED), Set(PREFIXES, "new_"), Set(TAGS, "newtag"),
                            Click(EXPORT_NOW)}));
    EXPECT_FALSE(g_onlyPrefixed);
    EXPECT_EQ("old_", g_prefixText);
    EXPECT_TRUE(g_prefixes.empty());
    EXPECT_EQ("oldtag", g_tagText);
    EXPECT_TRUE(g_tags.empty());

    DialogState shown = ShownState();
    EXPECT_EQ("old_", shown.prefixes);
    EXPECT_EQ("oldtag", shown.tags);
}

TEST_F(SkeletonOptionsTest, CheckedEmptyPrefixFieldGivesAnEmptyList)
{
    // With its box checked, an empty field replaces the stored text, unlike a field whose box is
    // unchecked. Commas alone yield no range and so no frames.
    EXPECT_EQ(0, RunDialog({Set(PREFIXES, ""), Set(FRAME_RANGES, ",,"), Click(EXPORT_NOW)}));
    EXPECT_EQ("", g_prefixText);
    EXPECT_TRUE(g_prefixes.empty());
    EXPECT_TRUE(g_frameRanges.empty());
    EXPECT_EQ(0, g_totalFrames);
}

TEST_F(SkeletonOptionsTest, OnlyTheFirst126CharactersOfAFieldTakePart)
{
    std::string ranges;
    // Each pass adds two characters, so the 126 that count hold exactly 63 times "1,", that is 63
    // ranges of one frame each.
    while (ranges.size() < 200)
        ranges += "1,";
    std::string name(200, 'n');
    // The comma is character 126, so "qq" is cut off and the trailing comma adds no empty prefix.
    std::string prefixes = std::string(125, 'p') + ",qq";
    EXPECT_EQ(0, RunDialog({Set(FRAME_RANGES, ranges), Set(ANIMATION_NAME, name),
                            Set(PREFIXES, prefixes), Click(EXPORT_NOW)}));
    EXPECT_EQ(ranges.substr(0, 126), g_frameRangeText);
    EXPECT_EQ(63u, g_frameRanges.size());
    EXPECT_EQ(63, g_totalFrames);
    EXPECT_EQ(std::string(126, 'n'), g_animationName);
    EXPECT_EQ((std::vector<std::string>{std::string(125, 'p')}), g_prefixes);
}

TEST_F(SkeletonOptionsTest, OpeningEmptiesTheListsAndCancelChangesNoValue)
{
    g_prefixes = {"a_"};
    g_tags = {"b_"};
    g_frameRanges = {{1, 2}};
    g_animationName = "keep";
    g_totalFrames = 7;
    EXPECT_EQ(-1, RunDialog({Set(ANIMATION_NAME, "lost"), Click(ONLY_TAGS), Click(CANCEL)}));
    EXPECT_TRUE(g_prefixes.empty());
    EXPECT_TRUE(g_tags.empty());
    EXPECT_TRUE(g_frameRanges.empty());
    EXPECT_EQ("keep", g_animationName);
    EXPECT_FALSE(g_onlyTags);
    // The frame total stays at 7 although opening has emptied the range list it belongs to.
    EXPECT_EQ(7, g_totalFrames);
    EXPECT_EQ(75, g_samplePercent);
}

TEST_F(SkeletonOptionsTest, EndingsOfTheDialog)
{
    struct Case {
        const char* what;
        std::vector<UiAction> actions;
        INT_PTR result;
    };
    // Escape does not end the dialog, so that case needs the click on Cancel to finish.
    const Case cases[] = {
        {"Enter presses Export Now", {Set(ANIMATION_NAME, "x"), Key(UiAction::KeyEnter)}, 0},
        {"Escape leaves it open", {Key(UiAction::KeyEscape), Click(CANCEL)}, -1},
        {"the close command cancels", {Set(ANIMATION_NAME, "y"), {UiAction::Close, 0, ""}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for each case, since the "x" stored by the first would otherwise still stand in
        // the cancelled ones.
        g_animationName = "";
        EXPECT_EQ(c.result, RunDialog(c.actions));
        EXPECT_EQ(c.result == 0 ? "x" : "", g_animationName);
    }
}

}  // namespace
