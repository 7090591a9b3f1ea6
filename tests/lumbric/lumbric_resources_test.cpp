// The library's string table and dialog templates, read back from its resources.
#include "lumbric_fixture.h"

namespace lumbric {
namespace {

// Reads the string table and three dialog templates back from the library's resource file and
// compares them with literal tables. The resource handle comes from LumbricResources(), so no
// library is loaded and no window is made. ExpectFrame checks a dialog's size, font and
// visibility, and ExpectControls its controls in template order; style bits are checked in the
// tests themselves. The IDs are the ones the parameter block descriptions name, so a renumbered
// control has to change in both places.
const WORD kEnglishUS = 0x0409;

TEST(LumbricResourcesTest, StringTableHoldsExactlyTheseTexts)
{
    const std::pair<UINT, const char*> present[] = {
        {3, "Ravo Devuz"},   {4, "Ogre Materials"}, {6, "Check Read"},   {7, "Data ID Spinner"},
        {10, "QZ Mat"},      {16, "V Spinner"},     {17, "U Spinner"},   {23, "Script Text"},
        {24, "QZ Script"},   {109, "V Spinner 2"},  {111, "U Spinner 2"},
    };
    for (const auto& [id, text] : present) {
        SCOPED_TRACE(id);
        // Starts at 0, so a match can only come from the lookup; 0x0409 is sublanguage 1 (US)
        // shifted left by ten bits plus primary language 9 (English).
        WORD language = 0;
        std::optional<std::string> found = maxhost::FindStringResource(LumbricResources(), id, &language);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, text);
        EXPECT_EQ(language, kEnglishUS);
    }
    // These IDs must stay without text: GetString answers null for 1 and 12 because nothing is
    // stored under them.
    for (UINT id : {1u, 2u, 5u, 8u, 12u, 15u, 20u, 22u, 113u, 114u}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(maxhost::FindStringResource(LumbricResources(), id).has_value());
    }
}

struct ControlCase {
    int id;
    const char* className;
    const char* text;
    // Position and size are in dialog units, which scale with the dialog font, not in pixels.
    short x, y, cx, cy;
};

void ExpectControls(const maxhost::DialogTemplate& dialog, const std::vector<ControlCase>& expected)
{
    // A failed ASSERT leaves only this helper; the calling test carries on with its next
    // statement.
    ASSERT_EQ(dialog.controls.size(), expected.size());
    // Controls are matched by position, since the labels and group boxes share the ID -1 and can't
    // be told apart by it.
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        const maxhost::DialogControl& control = dialog.controls[i];
        EXPECT_EQ(control.id, expected[i].id);
        EXPECT_EQ(control.className, expected[i].className);
        EXPECT_EQ(control.text, expected[i].text);
        EXPECT_EQ(control.x, expected[i].x);
        EXPECT_EQ(control.y, expected[i].y);
        EXPECT_EQ(control.cx, expected[i].cx);
        EXPECT_EQ(control.cy, expected[i].cy);
    }
}

void ExpectFrame(const maxhost::DialogTemplate& dialog, short cx, short cy, bool visible)
{
    EXPECT_EQ(dialog.cx, cx);
    EXPECT_EQ(dialog.cy, cy);
    EXPECT_EQ(dialog.caption, "");
    EXPECT_EQ(dialog.font, "MS Sans Serif");
    EXPECT_EQ(dialog.pointSize, 8);
    EXPECT_NE(dialog.style & WS_CHILD, 0u);
    EXPECT_EQ((dialog.style & WS_VISIBLE) != 0, visible);
}

TEST(LumbricResourcesTest, UtilityRolloutHasItsTwoButtons)
{
    std::optional<maxhost::DialogTemplate> dialog = maxhost::FindDialogTemplate(LumbricResources(), 103);
    ASSERT_TRUE(dialog.has_value());
    ExpectFrame(*dialog, 110, 102, true);
    // The group box leaves a margin of 7 on both sides (7 + 96 + 7 = 110), and the second button
    // starts 4 units under the first (20 + 14 + 4 = 38).
    ExpectControls(*dialog, {{-1, "Button", "Ravo Devuz", 7, 7, 96, 90},
                             {1001, "Button", "Add Mat Properties", 13, 20, 79, 14},
                             {1007, "Button", "Remove Properties", 13, 38, 79, 14}});
    // The button kind is a number in the low bits and not a set of flags, and BS_PUSHBUTTON is 0,
    // so the bits are masked out and compared as a whole.
    EXPECT_EQ(dialog->controls[0].style & BS_TYPEMASK, DWORD(BS_GROUPBOX));
    EXPECT_EQ(dialog->controls[1].style & BS_TYPEMASK, DWORD(BS_PUSHBUTTON));
    EXPECT_EQ(dialog->controls[2].style & BS_TYPEMASK, DWORD(BS_PUSHBUTTON));
}

TEST(LumbricResourcesTest, ScriptRolloutHasAMultiLineEdit)
{
    std::optional<maxhost::DialogTemplate> dialog = maxhost::FindDialogTemplate(LumbricResources(), 108);
    ASSERT_TRUE(dialog.has_value());
    // The frame fits the edit field with a margin of 7: 7 + 93 + 7 = 107 across and 18 + 62 + 7 =
    // 87 down. This template is the one of the three without WS_VISIBLE.
    ExpectFrame(*dialog, 107, 87, false);
    EXPECT_NE(dialog->style & DS_MODALFRAME, 0u);
    ExpectControls(*dialog, {{-1, "Static", "Ogre Script", 7, 7, 58, 8},
                             {1040, "Edit", "", 7, 18, 93, 62}});
    DWORD editStyle = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL | WS_BORDER | WS_TABSTOP;
    // Comparing with the full mask demands every flag; a test against 0 would pass with just one.
    // ES_WANTRETURN makes Enter start a new line instead of pressing a default button.
    EXPECT_EQ(dialog->controls[1].style & editStyle, editStyle);
}

TEST(LumbricResourcesTest, MaterialRolloutHasEveryParameterControl)
{
    std::optional<maxhost::DialogTemplate> dialog = maxhost::FindDialogTemplate(LumbricResources(), 1062);
    ASSERT_TRUE(dialog.has_value());
    EXPECT_TRUE(dialog->extended);
    ExpectFrame(*dialog, 216, 173, true);
    // Listed in template order, which isn't parameter order. A spinner takes three entries: label,
    // edit field and arrows. Labels may differ from parameter names: "Sort Offset" stands beside
    // 1043 and 1042, the controls of parameter 6, "DataIDSpinner". The two animation boxes hold
    // the controls of parameters 3 to 5 and 8 to 10.
    ExpectControls(*dialog, {
        {-1, "Button", "Ogre Material Properties", 6, 2, 204, 166},
        {-1, "Static", "Depth Read", 11, 15, 40, 8},       {1022, "Button", "", 57, 15, 16, 8},
        {-1, "Static", "Depth Write", 11, 27, 39, 8},      {1025, "Button", "", 57, 27, 16, 8},
        {-1, "Static", "Lighting", 11, 40, 26, 8},         {1026, "Button", "", 57, 40, 16, 8},
        {-1, "Static", "Filtering", 152, 15, 25, 8},       {1027, "Button", "", 198, 15, 16, 8},
        {-1, "Static", "Alpha Rejection", 115, 27, 51, 8}, {1047, "CustEdit", "", 167, 24, 28, 13},
        {1046, "SpinnerControl", "", 196, 24, 11, 13},
        {-1, "Static", "Sort Offset", 131, 41, 34, 8},     {1043, "CustEdit", "", 167, 38, 28, 13},
        {1042, "SpinnerControl", "", 196, 38, 11, 13},
        {-1, "Button", "Base Layer Animation", 7, 52, 201, 54},
        {-1, "Static", "Rotation Speed", 104, 63, 50, 8},  {1041, "CustEdit", "", 168, 61, 27, 13},
        {1036, "SpinnerControl", "", 196, 61, 11, 13},
        {-1, "Static", "Shifter U Speed", 11, 78, 51, 8},  {1037, "CustEdit", "", 65, 76, 28, 13},
        {1032, "SpinnerControl", "", 94, 76, 11, 13},
        {-1, "Static", "Shifter V Speed", 11, 92, 50, 8},  {1038, "CustEdit", "", 65, 90, 28, 13},
        {1033, "SpinnerControl", "", 94, 90, 11, 13},
        {-1, "Button", "Second Layer Animation", 7, 108, 201, 56},
        {-1, "Static", "RotationSpeed", 104, 120, 48, 8},  {1053, "CustEdit", "", 168, 119, 27, 13},
        {1048, "SpinnerControl", "", 196, 119, 11, 13},
        {-1, "Static", "Shifter U Speed", 11, 136, 51, 8}, {1049, "CustEdit", "", 65, 134, 28, 13},
        {1044, "SpinnerControl", "", 94, 134, 11, 13},
        {-1, "Static", "Shifter V Speed", 11, 151, 50, 8}, {1050, "CustEdit", "", 65, 148, 28, 13},
        {1045, "SpinnerControl", "", 94, 148, 11, 13},
    });
    for (const maxhost::DialogControl& control : dialog->controls) {
        SCOPED_TRACE(control.id);
        // Group boxes are of class Button too, but carry ID -1; what remains are the check boxes
        // 1022, 1025, 1026 and 1027.
        if (control.className == "Button" && control.id != -1) {
            EXPECT_EQ(control.style & BS_TYPEMASK, DWORD(BS_AUTOCHECKBOX));
        }
        if (control.className == "Static") {
            // SS_LEFT is 0, so it can't be tested as a flag; the mask keeps the two low bits,
            // which tell left, centre, right and icon apart.
            EXPECT_EQ(control.style & 0x3, DWORD(SS_LEFT));
        }
    }
}

}  // namespace
}  // namespace lumbric
