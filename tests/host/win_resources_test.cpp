// Module resources: string tables, dialog templates, the version resource, module files.
#include <maxhost/errors.h>
#include <maxhost/resources.h>

#include "data/test_dialogs_ids.h"
#include "test_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <elf.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <unistd.h>

namespace {

// A Windows language id: the low 10 bits are the primary language, 0x09 for English, and the bits
// above them the sublanguage, 2 for the United Kingdom.
const WORD kEnglishUk = 0x0809;

// Returns the file's bytes as a vector that tests can cut and patch. Binary mode keeps them
// unaltered, and a file that cannot be opened gives an empty vector.
std::vector<char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}


// Replaces any file already at the path.
void WriteFile(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A minimal 64-bit ELF file with the sections .rsrc (holding `payload`) and .shstrtab.
std::vector<char> ElfWithSection(const std::vector<char>& payload) {
    // The sh_name values below are offsets into this table: .rsrc starts at 1, after the leading
    // NUL, and .shstrtab at 7, after five characters and their NUL. A changed name shifts the ones
    // behind it. sizeof counts the closing NUL, which makes 17 bytes.
    const char names[] = "\0.rsrc\0.shstrtab";
    Elf64_Ehdr header{};
    std::memcpy(header.e_ident, ELFMAG, SELFMAG);
    header.e_ident[EI_CLASS] = ELFCLASS64;
    header.e_ident[EI_DATA] = ELFDATA2LSB;
    header.e_ident[EI_VERSION] = EV_CURRENT;
    header.e_type = ET_DYN;
    header.e_machine = EM_X86_64;
    header.e_version = EV_CURRENT;
    header.e_ehsize = sizeof(Elf64_Ehdr);
    header.e_shentsize = sizeof(Elf64_Shdr);
    // The null entry, .rsrc and .shstrtab. e_shstrndx points at the last of them, index 2.
    header.e_shnum = 3;
    header.e_shstrndx = 2;
    // The file is laid out as ELF header, payload, name table, padding and section headers. The
    // payload therefore starts at 64, the size of the ELF header, which is the offset the messages
    // for .rsrc quote.
    size_t payloadAt = sizeof(Elf64_Ehdr);
    size_t namesAt = payloadAt + payload.size();
    // Rounds up to a multiple of 8 for the section headers. With a payload of 256 bytes the names
    // start at 320 and end at 337, and 337 + 7 = 344 is already a multiple of 8, so the headers go
    // there.
    header.e_shoff = (namesAt + sizeof(names) + 7) & ~size_t{7};
    // Zeroed, so entry 0 is the null section that ELF reserves.
    Elf64_Shdr sections[3]{};
    sections[1].sh_name = 1;
    sections[1].sh_type = SHT_PROGBITS;
    sections[1].sh_offset = payloadAt;
    sections[1].sh_size = payload.size();
    sections[2].sh_name = 7;
    sections[2].sh_type = SHT_STRTAB;
    sections[2].sh_offset = namesAt;
    sections[2].sh_size = sizeof(names);
    // The vector starts out zero-filled, so the padding before the section headers needs no
    // writing.
    std::vector<char> file(header.e_shoff + sizeof(sections));
    std::memcpy(file.data(), &header, sizeof(header));
    std::memcpy(file.data() + payloadAt, payload.data(), payload.size());
    std::memcpy(file.data() + namesAt, names, sizeof(names));
    std::memcpy(file.data() + header.e_shoff, sections, sizeof(sections));
    return file;
}

// Registers the compiled test resources anew for each test and unregisters them afterwards, so
// each test works on its own registration.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { module = maxhost::ModuleFromResFile(TEST_DIALOGS_RES); }
    void TearDown() override { maxhost::UnregisterModule(module); }
    HINSTANCE module = nullptr;
};

// Windows stores strings in blocks of 16: id / 16 + 1 is the block and id % 16 the slot. Id 15
// falls in block 1, slot 15, and id 16 in block 2, slot 0, so an error of one in either sum shows
// up here.
TEST_F(ResourcesTest, StringsAcrossBlockBoundaries) {
    struct Case { UINT id; const char* text; WORD language; };
    const Case cases[] = {
        {IDS_FIFTEEN, "Fifteen", kEnglishUk},      // last of block 1
        {IDS_SIXTEEN, "Sixteen", kEnglishUk},      // first of block 2
        {IDS_SEVENTEEN, "Seventeen", kEnglishUk},
        // 8-bit text survives the round trip through UTF-16, also where Windows-1252 differs
        // from Latin-1 (0x80 is the euro sign U+20AC in the data, 0x93 and 0x94 quotes)
        {IDS_ACCENT, "Caf\xe9 \x80\x93\x94", kEnglishUk},
        {IDS_NEUTRAL, "Neutral", 0x0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // Starts at 0xFFFF because 0 is a real answer, the neutral language. With 0 as the start,
        // a language that was never written would pass for it.
        WORD language = 0xFFFF;
        EXPECT_EQ(std::optional<std::string>(c.text), maxhost::FindStringResource(module, c.id, &language));
        EXPECT_EQ(c.language, language);
    }
}

// 31 is the last slot of block 2. 70000 does not fit in 16 bits and would turn into 4464 if it
// were cut down to a WORD.
TEST_F(ResourcesTest, AbsentStrings) {
    // 14 and 18 share blocks with present strings; 100 is in no block at all.
    for (UINT id : {0u, 14u, 18u, 31u, 100u, 70000u}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(std::nullopt, maxhost::FindStringResource(module, id));
        char buffer[16] = "untouched";
        EXPECT_EQ(0, LoadStringA(module, id, buffer, sizeof buffer));
    }
    // A null module finds nothing and raises no error.
    EXPECT_EQ(std::nullopt, maxhost::FindStringResource(nullptr, IDS_FIFTEEN));
}

// The size counts the terminator. The text has 20 characters, so a buffer of 21 just holds it, 20
// loses the final g, and 1 leaves room for the terminator alone. The result is the number of
// characters copied, without the terminator.
TEST_F(ResourcesTest, LoadStringTruncates) {
    struct Case { int size; int copied; const char* text; };
    const Case cases[] = {
        {64, 20, "A rather long string"},
        {21, 20, "A rather long string"},
        {20, 19, "A rather long strin"},
        {2, 1, "A"},
        {1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        char buffer[64];
        // The fill leaves no zero byte in the buffer, so the string can end where expected only if
        // LoadStringA wrote the terminator itself.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(c.copied, LoadStringA(module, IDS_LONG, buffer, c.size));
        EXPECT_EQ(std::string(c.text), std::string(buffer));
    }
    char buffer[4] = "abc";
    // With size 0 there is no room even for a terminator, so the buffer must stay as it was.
    EXPECT_EQ(0, LoadStringA(module, IDS_LONG, buffer, 0));
    EXPECT_EQ(std::string("abc"), buffer);
    // A handle that belongs to no registered module gives 0, like a string that is absent.
    EXPECT_EQ(0, LoadStringA(reinterpret_cast<HINSTANCE>(0x1234), IDS_LONG, buffer, 4));
}

TEST_F(ResourcesTest, ExtendedDialogTemplate) {
    WORD language = 0;
    std::optional<maxhost::DialogTemplate> dialog = maxhost::FindDialogTemplate(module, IDD_OPTIONS, &language);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(kEnglishUk, language);
    EXPECT_TRUE(dialog->extended);
    EXPECT_EQ(DWORD(DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION), dialog->style);
    EXPECT_EQ(DWORD(WS_EX_TOOLWINDOW), dialog->exStyle);
    // Comparing the four numbers as one vector shows them all together when one is wrong.
    EXPECT_EQ((std::vector<short>{10, 20, 200, 100}), (std::vector<short>{dialog->x, dialog->y, dialog->cx, dialog->cy}));
    EXPECT_EQ("Test Options", dialog->caption);
    EXPECT_EQ(8, dialog->pointSize);
    EXPECT_EQ("MS Sans Serif", dialog->font);

    struct Expected { int id; const char* className; const char* text; DWORD type; short x, y, cx, cy; };
    // The rows follow the order of the controls in the template. Standard and custom window
    // classes alike must come back by name.
    const Expected controls[] = {
        {IDC_NAME, "Edit", "", ES_AUTOHSCROLL, 40, 8, 60, 14},
        {IDC_AUTOCHECK, "Button", "Auto Box", BS_AUTOCHECKBOX, 8, 26, 80, 10},
        {IDC_PLAINCHECK, "Button", "Plain Box", BS_CHECKBOX, 8, 38, 80, 10},
        {IDC_DISABLED, "Button", "Disabled Box", BS_AUTOCHECKBOX, 8, 50, 80, 10},
        {IDC_GO, "Button", "Go", BS_DEFPUSHBUTTON, 40, 80, 50, 14},
        {IDC_STOP, "Button", "Stop", BS_PUSHBUTTON, 100, 80, 50, 14},
        {IDC_LABEL, "Static", "Name", SS_LEFT, 8, 10, 30, 8},
        {IDC_STATIC, "Static", "Static", SS_LEFT, 8, 64, 30, 8},
        {IDC_CUSTEDIT, "CustEdit", "", 0, 100, 60, 28, 13},
        {IDC_SPINNER, "SpinnerControl", "", 0, 129, 60, 11, 13},
    };
    // Stops the test on a wrong count, because the loop and the fixed indexes after it read that
    // many controls.
    ASSERT_EQ(std::size(controls), dialog->controls.size());
    for (size_t i = 0; i < std::size(controls); ++i) {
        SCOPED_TRACE(i);
        const maxhost::DialogControl& control = dialog->controls[i];
        EXPECT_EQ(controls[i].id, control.id);
        EXPECT_EQ(controls[i].className, control.className);
        EXPECT_EQ(controls[i].text, control.text);
        // The low byte holds the kind of button or static, so an automatic check box and a plain
        // one differ here. ES_AUTOHSCROLL also lies in this byte. The flags above it, such as
        // WS_CHILD, are checked on their own.
        EXPECT_EQ(controls[i].type, control.style & 0xFF);
        EXPECT_TRUE(control.style & WS_CHILD);
        EXPECT_EQ((std::vector<short>{controls[i].x, controls[i].y, controls[i].cx, controls[i].cy}),
                  (std::vector<short>{control.x, control.y, control.cx, control.cy}));
    }
    // The indexes refer to the table above: 3 is the disabled box, 1 the enabled automatic box and
    // 7 the second static text.
    EXPECT_TRUE(dialog->controls[3].style & WS_DISABLED);
    EXPECT_FALSE(dialog->controls[1].style & WS_DISABLED);
    EXPECT_TRUE(dialog->controls[7].style & WS_GROUP);
}

// The older template format has to fill the same DialogTemplate structure, with extended false as
// the mark of its origin.
TEST_F(ResourcesTest, ClassicDialogTemplate) {
    std::optional<maxhost::DialogTemplate> dialog = maxhost::FindDialogTemplate(module, IDD_CLASSIC);
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->extended);
    EXPECT_EQ("Classic", dialog->caption);
    EXPECT_EQ("MS Sans Serif", dialog->font);
    EXPECT_TRUE(dialog->style & WS_SYSMENU);
    ASSERT_EQ(3u, dialog->controls.size());
    EXPECT_EQ(IDC_CLASSIC_EDIT, dialog->controls[0].id);
    EXPECT_EQ("Edit", dialog->controls[0].className);
    EXPECT_EQ(IDOK, dialog->controls[1].id);
    EXPECT_EQ("OK", dialog->controls[1].text);
    EXPECT_EQ(IDCANCEL, dialog->controls[2].id);
    EXPECT_EQ((std::vector<short>{70, 21, 40, 14}),
              (std::vector<short>{dialog->controls[2].x, dialog->controls[2].y, dialog->controls[2].cx, dialog->controls[2].cy}));

    // An id without a dialog gives an empty result, not a HostError.
    EXPECT_EQ(std::nullopt, maxhost::FindDialogTemplate(module, 999));
}

TEST_F(ResourcesTest, VersionResource) {
    std::optional<maxhost::VersionInfo> version = maxhost::FindVersionInfo(module);
    ASSERT_TRUE(version);
    EXPECT_EQ(0x00030001u, version->fileVersionMS);
    EXPECT_EQ(0x00020004u, version->fileVersionLS);
    EXPECT_EQ(0x00050006u, version->productVersionMS);
    EXPECT_EQ(0x00070008u, version->productVersionLS);
    EXPECT_EQ(DWORD(VFT_DLL), version->fileType);
    // The block name is the language and the code page in hexadecimal: 0409, and 04b0, which is
    // 1200. The translations entry holds the same pair as numbers.
    EXPECT_EQ("040904b0", version->stringBlock);
    using Strings = std::vector<std::pair<std::string, std::string>>;
    // The strings are compared as a list, so their order counts, and Comments must be kept
    // although its value is empty.
    EXPECT_EQ((Strings{{"CompanyName", "Test Makers"}, {"FileVersion", "3.1.2.4"}, {"Comments", ""}}),
              version->strings);
    EXPECT_EQ((std::vector<std::pair<WORD, WORD>>{{0x0409, 1200}}), version->translations);
}

// The same resource data is read here from the .rsrc section of a library, with a null dl handle:
// reading the resources does not need the library to be loaded.
TEST(ModuleFiles, ResourcesFromAnElfSection) {
    testfiles::TempFolder dir;
    std::string library = dir / "lib.dle";
    WriteFile(library, ElfWithSection(ReadFile(TEST_DIALOGS_RES)));
    HINSTANCE module = maxhost::RegisterModule(library, nullptr);
    EXPECT_EQ(library, maxhost::ModuleFile(module));
    EXPECT_EQ(nullptr, maxhost::ModuleDlHandle(module));
    char buffer[32];
    EXPECT_EQ(7, LoadStringA(module, IDS_SIXTEEN, buffer, sizeof buffer));
    EXPECT_EQ(std::string("Sixteen"), buffer);
    maxhost::UnregisterModule(module);
    // After UnregisterModule the old handle finds nothing, though the library file is still on
    // disk.
    EXPECT_EQ(0, LoadStringA(module, IDS_SIXTEEN, buffer, sizeof buffer));
}

TEST(ModuleFiles, LibraryWithoutResources) {
    int marker = 0;
    // The running test program serves as an ELF file without resources. Registering it must
    // succeed, and only the lookups come back empty. The address of marker is an arbitrary
    // non-null handle that has to be returned unchanged.
    HINSTANCE module = maxhost::RegisterModule("/proc/self/exe", &marker);
    EXPECT_EQ(&marker, maxhost::ModuleDlHandle(module));
    EXPECT_EQ(std::nullopt, maxhost::FindStringResource(module, 1));
    EXPECT_EQ(std::nullopt, maxhost::FindVersionInfo(module));
    maxhost::UnregisterModule(module);
}

// A file that cannot be read ends with EXIT_NOINPUT, one with bad contents with EXIT_PLUGIN. The
// offset for the truncated data is 64 with and without the ELF wrapper, so it counts from the
// start of the resource data, not of the library.
TEST(ModuleFiles, BadFilesAreHostErrorsNamingTheFile) {
    testfiles::TempFolder dir;
    std::vector<char> res = ReadFile(TEST_DIALOGS_RES);
    std::vector<char> truncated(res.begin(), res.begin() + 0x100);  // inside dialog 201's data
    std::vector<char> badDialog = res;
    // The dialog's data starts at offset 64, and an extended template keeps its control count 16
    // bytes in: 64 + 16 = 0x50. This is the low byte of that count.
    badDialog[0x50] = 100;  // dialog 201 claims 100 controls: its data ends after 10
    WriteFile(dir / "text.dle", {'h', 'e', 'l', 'l', 'o'});
    WriteFile(dir / "truncated.res", truncated);
    WriteFile(dir / "baddialog.res", badDialog);
    WriteFile(dir / "truncated.dle", ElfWithSection(truncated));

    struct Case { std::string file; bool elf; int status; std::string message; };
    const Case cases[] = {
        {(dir / "missing.dle"), true, maxhost::EXIT_NOINPUT, (dir / "missing.dle") + ": cannot be read"},
        {(dir / "text.dle"), true, maxhost::EXIT_PLUGIN, (dir / "text.dle") + ": not an ELF file"},
        {(dir / "truncated.dle"), true, maxhost::EXIT_PLUGIN,
         (dir / "truncated.dle") + ": resource data: resource data at offset 64 runs past the end of the file"},
        {(dir / "missing.res"), false, maxhost::EXIT_NOINPUT, (dir / "missing.res") + ": cannot be read"},
        {(dir / "truncated.res"), false, maxhost::EXIT_PLUGIN,
         (dir / "truncated.res") + ": resource data: resource data at offset 64 runs past the end of the file"},
        {(dir / "baddialog.res"), false, maxhost::EXIT_PLUGIN,
         (dir / "baddialog.res") + ": resource DIALOG 201: data ends at offset 578 where 2 more bytes were expected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            // Picks the loader that fits the file. The returned module is ignored, because each
            // case has to throw.
            c.elf ? maxhost::RegisterModule(c.file, nullptr) : maxhost::ModuleFromResFile(c.file);
            // Reached only if nothing was thrown; without it such a case would pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const maxhost::HostError& error) {
            EXPECT_EQ(c.status, error.ExitStatus());
            EXPECT_EQ(c.message, error.what());
        }
    }
}

// Crafted section headers: every offset, size, count and index is checked without overflow, and
// the message names the file and the field.
TEST(ModuleFiles, CraftedElfHeadersAreRefusedNamingTheField) {
    testfiles::TempFolder dir;
    // One valid library serves as the base for all cases, so each refusal comes from its single
    // edit.
    const std::vector<char> good = ElfWithSection(ReadFile(TEST_DIALOGS_RES));
    Elf64_Ehdr goodHeader;
    // Copied out with memcpy, since a char buffer should not be read through a pointer to an ELF
    // structure.
    std::memcpy(&goodHeader, good.data(), sizeof goodHeader);
    const uint64_t shoff = goodHeader.e_shoff;
    Elf64_Shdr goodSections[3];
    std::memcpy(goodSections, good.data() + shoff, sizeof goodSections);
    // Taken from the valid headers so that the expected messages follow the size of the resource
    // file.
    const std::string payloadSize = std::to_string(goodSections[1].sh_size);
    const std::string namesAt = std::to_string(goodSections[2].sh_offset);
    // Chosen so that adding a size wraps around: 2^64 - 256 plus 0x200 gives 256, which would pass
    // a plain test of offset + size against the file size. In the section-size case, 64 plus 2^64
    // - 33 wraps to 31 in the same way.
    const uint64_t huge = ~uint64_t{0} - 255;  // 2^64 - 256

    using Edit = std::function<void(Elf64_Ehdr&, Elf64_Shdr*)>;
    // An edit changes the header or the sections in place. The name labels the trace and also
    // becomes the file name that the message must start with.
    struct Case { std::string name; Edit edit; std::string message; };
    const Case cases[] = {
        {"names-offset", [&](Elf64_Ehdr&, Elf64_Shdr* s) { s[2].sh_offset = huge; s[2].sh_size = 0x200; },
         "ELF field sh_offset: the section name table at offset 18446744073709551360 of 512 bytes "
         "runs past the end of the file"},
        {"names-size", [](Elf64_Ehdr&, Elf64_Shdr* s) { s[2].sh_size = ~uint64_t{0}; },
         "ELF field sh_offset: the section name table at offset " + namesAt +
             " of 18446744073709551615 bytes runs past the end of the file"},
        {"section-offset", [&](Elf64_Ehdr&, Elf64_Shdr* s) { s[1].sh_offset = huge; },
         "ELF field sh_offset: section .rsrc at offset 18446744073709551360 of " + payloadSize +
             " bytes runs past the end of the file"},
        {"section-size", [](Elf64_Ehdr&, Elf64_Shdr* s) { s[1].sh_size = ~uint64_t{0} - 32; },
         "ELF field sh_offset: section .rsrc at offset 64 of 18446744073709551583 bytes runs past "
         "the end of the file"},
        {"name", [](Elf64_Ehdr&, Elf64_Shdr* s) { s[1].sh_name = 0xFFFFFFF0u; },
         "ELF field sh_name: name 4294967280 lies outside the section name table"},
        {"headers-offset", [&](Elf64_Ehdr& h, Elf64_Shdr*) { h.e_shoff = huge; },
         "ELF field e_shoff: 3 section headers at offset 18446744073709551360 run past the end of "
         "the file"},
        {"headers-count", [](Elf64_Ehdr& h, Elf64_Shdr*) { h.e_shnum = 0xFFFF; },
         "ELF field e_shoff: 65535 section headers at offset " + std::to_string(shoff) +
             " run past the end of the file"},
        {"entry-size", [](Elf64_Ehdr& h, Elf64_Shdr*) { h.e_shentsize = 0x10; },
         "ELF field e_shentsize: section headers of 16 bytes where 64 were expected"},
        {"names-index", [](Elf64_Ehdr& h, Elf64_Shdr*) { h.e_shstrndx = 3; },
         "ELF field e_shstrndx: section 3 of 3 does not exist"},
        {"class", [](Elf64_Ehdr& h, Elf64_Shdr*) { h.e_ident[EI_CLASS] = 7; },
         "ELF field EI_CLASS: unknown class 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Edits work on fresh copies, so one case cannot leak into the next.
        Elf64_Ehdr header = goodHeader;
        Elf64_Shdr sections[3];
        std::memcpy(sections, goodSections, sizeof sections);
        c.edit(header, sections);
        std::vector<char> bytes = good;
        std::memcpy(bytes.data(), &header, sizeof header);
        // Written at the valid offset, not at header.e_shoff: the headers-offset case has just set
        // that field to a huge value, and using it here would write far outside the buffer.
        std::memcpy(bytes.data() + shoff, sections, sizeof sections);
        std::string library = dir / (c.name + ".dle");
        WriteFile(library, bytes);
        try {
            maxhost::RegisterModule(library, nullptr);
            ADD_FAILURE() << "no error";
        } catch (const maxhost::HostError& error) {
            EXPECT_EQ(maxhost::EXIT_PLUGIN, error.ExitStatus());
            EXPECT_EQ(library + ": " + c.message, error.what());
        }
    }
}

}  // namespace
