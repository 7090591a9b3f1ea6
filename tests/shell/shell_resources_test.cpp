// The resources of both exporter libraries as the real resource compiler wrote them: string
// tables, version resources, the options dialog and the progress window.
#include "shell_fixture.h"
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// Compares what maxhost reads from the two exporter modules with tables of expected values.
// Strings and version data share one table of libraries, and the options dialogs have a second
// table that drives a parameterised test. The progress window has a single expectation, applied to
// both modules. Dialog controls go through ExpectControls, which checks them one by one in
// template order.
const WORD kEnglishUK = 0x0809;

// The module is kept as a function pointer, so building this static table does not yet ask for a
// module; the tests call it when they run.
struct LibraryTexts {
    const char* library;
    HINSTANCE (*module)();
    // The position is the id less one: strings[2] is the text of id 3.
    std::vector<std::string> strings;  // ids 1 to 5
    std::string fileDescription;
    std::string internalName;
    std::string originalFilename;
};

const LibraryTexts kLibraries[] = {
    {"Orvell", shell::OrvellResources,
     {"Ogre Mesh Exporter", "Ogre Mesh Export", "Brackwell", "Parameters", "Spin"},
     "Ogre Mesh exporter", "Orvell", "Orvell.dle"},
    {"Tolvane", shell::TolvaneResources,
     {"Ogre Skinned Mesh Animation Exporter", "Ogre Skinned Mesh Animation Export", "Tolvane",
      "Parameters", "Spin"},
     "Ogre Skinned Mesh Animation Exporter", "Tolvane", "Tolvane.dle"},
};

TEST(ShellResources, StringTables)
{
    for (const LibraryTexts& lib : kLibraries) {
        SCOPED_TRACE(lib.library);
        for (size_t i = 0; i < lib.strings.size(); i++) {
            // Starts at 0, so the language check below fails if the lookup does not report one.
            WORD language = 0;
            std::optional<std::string> text =
                maxhost::FindStringResource(lib.module(), UINT(i + 1), &language);
            ASSERT_TRUE(text.has_value()) << "string " << i + 1;
            EXPECT_EQ(lib.strings[i], *text);
            EXPECT_EQ(kEnglishUK, language);
        }
        // String resources are stored in blocks of 16 ids. 0 and 6 are empty places in the block
        // that holds 1 to 5, 16 is the first id of the next block, and 101 lies in a block further
        // on, so both an empty place and an absent block must give no string.
        for (UINT absent : {0u, 6u, 16u, 101u})
            EXPECT_FALSE(maxhost::FindStringResource(lib.module(), absent).has_value()) << absent;
    }
}

TEST(ShellResources, VersionResources)
{
    for (const LibraryTexts& lib : kLibraries) {
        SCOPED_TRACE(lib.library);
        std::optional<maxhost::VersionInfo> info = maxhost::FindVersionInfo(lib.module());
        ASSERT_TRUE(info.has_value());
        EXPECT_EQ(0x00030000u, info->fileVersionMS);
        EXPECT_EQ(0u, info->fileVersionLS);
        EXPECT_EQ(0x00030000u, info->productVersionMS);
        EXPECT_EQ(0u, info->productVersionLS);
        EXPECT_EQ(DWORD(VFT_DLL), info->fileType);
        // The block name is the language and code page in hexadecimal: 0409 is US English and 04b0
        // is 1200, Unicode. It has to agree with the translation pair checked at the end, and it
        // differs from the UK English under which the strings and dialogs are stored.
        EXPECT_EQ("040904b0", info->stringBlock);
        // A vector of pairs, not a map, so the order of the entries is compared as well as their
        // content.
        std::vector<std::pair<std::string, std::string>> expected = {
            {"Comments", "TECH: "},
            {"CompanyName", "Corvane"},
            {"FileDescription", lib.fileDescription},
            {"FileVersion", "3.0.0.0"},
            {"InternalName", lib.internalName},
            {"OriginalFilename", lib.originalFilename},
            {"ProductName", "3D Studio MAX"},
            {"ProductVersion", "3.0.0.0"},
        };
        EXPECT_EQ(expected, info->strings);
        std::vector<std::pair<WORD, WORD>> translations = {{0x0409, 1200}};
        EXPECT_EQ(translations, info->translations);
    }
}

// Position and size are in dialog units, not pixels. An id of -1 marks a static label that no code
// needs to address.
struct ExpectedControl {
    int id;
    const char* className;
    const char* text;
    DWORD style;
    short x, y, cx, cy;
};

// The size check must come first, since the loop indexes both lists by the expected count. A
// failed ASSERT leaves only this function, so the caller carries on after it.
void ExpectControls(const std::vector<ExpectedControl>& expected,
                    const std::vector<maxhost::DialogControl>& controls)
{
    ASSERT_EQ(expected.size(), controls.size());
    for (size_t i = 0; i < expected.size(); i++) {
        const ExpectedControl& want = expected[i];
        const maxhost::DialogControl& got = controls[i];
        SCOPED_TRACE("control " + std::to_string(i + 1));
        EXPECT_EQ(want.id, got.id);
        EXPECT_EQ(want.className, got.className);
        EXPECT_EQ(want.text, got.text);
        // The whole style word is compared, so an additional bit fails just as a missing one does.
        EXPECT_EQ(want.style, got.style);
        EXPECT_EQ(0u, got.exStyle);
        EXPECT_EQ(want.x, got.x);
        EXPECT_EQ(want.y, got.y);
        EXPECT_EQ(want.cx, got.cx);
        EXPECT_EQ(want.cy, got.cy);
    }
}

const DWORD kChild = WS_CHILD | WS_VISIBLE;
const DWORD kCheckBox = kChild | BS_AUTOCHECKBOX | WS_TABSTOP;

const DWORD kEdit = kChild | WS_BORDER | ES_AUTOHSCROLL | WS_TABSTOP;
// SS_LEFT is zero, as is BS_PUSHBUTTON below; they name the kind of control without adding a bit.
const DWORD kLabel = kChild | SS_LEFT | WS_GROUP;
const DWORD kDefaultButton = kChild | BS_DEFPUSHBUTTON | WS_TABSTOP;
const DWORD kButton = kChild | BS_PUSHBUTTON | WS_TABSTOP;

// One parameter of the test: a library and the dialog 101 expected in it.
struct OptionsDialog {
    const char* library;
    HINSTANCE (*module)();
    std::string caption;
    short cx, cy;
    std::vector<ExpectedControl> controls;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of OptionsDialog.
// Without it a parameter would be printed as raw bytes.
void PrintTo(const OptionsDialog& dialog, std::ostream* os)
{
    *os << dialog.library;
}

// The controls are listed in template order, which is also the order in which the Tab key visits
// them. Moving a row therefore means a different dialog, even when no coordinate changes.
const OptionsDialog kOptionsDialogs[] = {
    {"Orvell", shell::OrvellResources, "Ogre Mesh Exporter", 237, 87,
     {
         {1017, "Button", "Show warning dialogs", kCheckBox, 9, 34, 83, 10},
         {1008, "Button", "Export Now", kDefaultButton, 69, 57, 50, 14},
         {1027, "Button", "Cancel", kButton, 124, 57, 50, 14},
         {1020, "Edit", "", kEdit, 34, 9, 34, 14},
         {-1, "Static", "Scale", kLabel, 7, 12, 19, 8},
         {1028, "Button", "Export Normals", kCheckBox, 91, 11, 63, 10},
         {1029, "Button", "Preserve Vertex Ordering (for morphing)", kCheckBox, 91, 23, 139, 10},
         {1030, "Button", "Merge Vertices", kCheckBox, 106, 33, 63, 10},
         {1010, "Button", "Vertex Colors", kCheckBox, 105, 44, 57, 10},
     }},
    {"Tolvane", shell::TolvaneResources, "Raza Doreduv Avedazara Zirevuro 1.0", 241, 163,
     {
         {1497, "Edit", "", kEdit, 149, 6, 85, 14},
         {-1, "Static", "Animation Name", kLabel, 70, 10, 77, 8},
         {1018, "Edit", "", kEdit, 149, 23, 85, 14},
         {-1, "Static", "Specify Frame Range", kLabel, 70, 27, 77, 8},
         {1012, "Button", "Only objects whose name starts with:", kCheckBox, 9, 44, 137, 10},
         {1011, "Edit", "", kEdit, 149, 42, 85, 14},
         {1013, "Button", "Only the following tags:", kCheckBox, 9, 61, 90, 10},
         {1014, "Edit", "", kEdit, 105, 60, 129, 14},
         {1015, "Button", "Ignore objects whose name starts with 'Bip' (for C Studio users)",
          kCheckBox, 9, 99, 212, 10},
         {1017, "Button", "Show warning dialogs", kCheckBox, 9, 113, 221, 10},
         {1008, "Button", "Export Now", kDefaultButton, 69, 130, 50, 14},
         {1027, "Button", "Cancel", kButton, 124, 130, 50, 14},
         {1021, "Button", "Export Helpers As Tags", kCheckBox, 9, 78, 100, 10},
         {1020, "Edit", "", kEdit, 200, 78, 34, 14},
         {-1, "Static", "Scale", kLabel, 176, 81, 19, 8},
     }},
};

class ShellOptionsDialog : public ::testing::TestWithParam<OptionsDialog> {};

TEST_P(ShellOptionsDialog, Template)
{
    const OptionsDialog& want = GetParam();
    WORD language = 0;
    std::optional<maxhost::DialogTemplate> dialog =
        maxhost::FindDialogTemplate(want.module(), 101, &language);
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(kEnglishUK, language);
    EXPECT_TRUE(dialog->extended);
    EXPECT_EQ(DWORD(WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_SETFONT),
              dialog->style);
    // WS_CAPTION does not include WS_SYSMENU, so the title bar has no system menu and no close
    // button.
    EXPECT_EQ(0u, dialog->style & WS_SYSMENU);
    EXPECT_EQ(DWORD(WS_EX_TOOLWINDOW), dialog->exStyle);
    EXPECT_EQ(want.caption, dialog->caption);
    EXPECT_EQ(8, dialog->pointSize);
    EXPECT_EQ("MS Sans Serif", dialog->font);
    EXPECT_EQ(want.cx, dialog->cx);
    EXPECT_EQ(want.cy, dialog->cy);
    ExpectControls(want.controls, dialog->controls);
}

// The library name becomes the end of the test name, as in Template/Orvell, so it must be unique
// and hold only characters GoogleTest allows there.
INSTANTIATE_TEST_SUITE_P(ShellResources, ShellOptionsDialog, ::testing::ValuesIn(kOptionsDialogs),
                         [](const ::testing::TestParamInfo<OptionsDialog>& param) {
                             return std::string(param.param.library);
                         });

// Both exporters show the same progress window from their own resources.
TEST(ShellResources, ProgressWindow)
{
    for (HINSTANCE library : {shell::OrvellResources(), shell::TolvaneResources()}) {
        WORD language = 0;
        std::optional<maxhost::DialogTemplate> dialog =
            maxhost::FindDialogTemplate(library, 102, &language);
        // There is no trace for the library in this loop, so the message names the module file. A
        // failure here ends the test before the next library is looked at.
        ASSERT_TRUE(dialog.has_value()) << maxhost::ModuleFile(library);
        EXPECT_EQ(kEnglishUK, language);
        EXPECT_TRUE(dialog->extended);
        // Unlike the options dialog, this one is centred, and DS_NOIDLEMSG keeps idle messages
        // from its owner.
        EXPECT_EQ(DWORD(WS_POPUP | WS_VISIBLE | WS_CAPTION | DS_MODALFRAME | DS_CENTER |
                        DS_NOIDLEMSG | DS_SETFONT),
                  dialog->style);
        EXPECT_EQ(DWORD(WS_EX_STATICEDGE), dialog->exStyle);
        EXPECT_EQ("Exporting...", dialog->caption);
        EXPECT_EQ(8, dialog->pointSize);
        EXPECT_EQ("MS Sans Serif", dialog->font);
        EXPECT_EQ(148, dialog->cx);
        EXPECT_EQ(23, dialog->cy);
        // Id 1016 and this text are what the progress window's own tests rely on.
        ExpectControls(
            {{1016, "Static", "Starting Export", kChild | SS_LEFT | WS_GROUP, 7, 7, 134, 8}},
            dialog->controls);
    }
}

}  // namespace
