// The loaded Orvell.dle as the host sees it: its exports, its entry function, its descriptor
// and the exporter objects it creates.
#include "maxhost/plugins.h"
#include "maxhost/records.h"
#include "impexp.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Loads the built plug-in through the host's loader for each test and checks what comes back over
// its exports, its descriptor and its exporters. All of these depend on code or data inside the
// library, so exporters are kept local to a test and are gone before TearDown unloads it. The
// host's records are cleared before the load, so they also hold what the load itself caused.
const std::string kOrvellPath = std::string(TEST_PLUGIN_DIR) + "/Orvell.dle";

class OrvellLibraryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // This must precede the load, which already initialises the controls: clearing afterwards
        // would lose the counts of 1 that the entry function test expects.
        maxhost::ClearRecords();
        library = std::make_unique<maxhost::PluginLibrary>(kOrvellPath);
    }
    void TearDown() override
    {
        library.reset();
        maxhost::ClearRecords();
    }

    ClassDesc* Desc() const { return library->ClassDescAt(0); }
    // A new exporter object, freed through its virtual destructor as the host does.
    std::unique_ptr<SceneExport> CreateExporter(BOOL loading = FALSE) const
    {
        // The cast checks nothing at run time; it relies on the descriptor creating a SceneExport.
        return std::unique_ptr<SceneExport>(static_cast<SceneExport*>(Desc()->Create(loading)));
    }

    std::unique_ptr<maxhost::PluginLibrary> library;
};

TEST_F(OrvellLibraryTest, ExportsAnswerAsTheHostExpects)
{
    // The text is compared at once, because ClassName and Category later overwrite the buffer it
    // lies in.
    EXPECT_STREQ("Ogre Mesh Exporter", library->Description());
    EXPECT_EQ(1, library->NumberOfClasses());
    EXPECT_EQ(0x2AF81900u, library->Version());
    // An assertion, so that the export is not called when it is absent.
    ASSERT_TRUE(library->HasCanAutoDefer());
    EXPECT_EQ(1, library->CanAutoDefer());
}

TEST_F(OrvellLibraryTest, OnlyIndexZeroHasADescriptor)
{
    ClassDesc* first = library->ClassDescAt(0);
    ASSERT_NE(nullptr, first);
    // Asking again gives the same object, so the descriptor is not made anew for each call.
    EXPECT_EQ(first, library->ClassDescAt(0));
    for (int i : {1, -1, 2, 1000})
        EXPECT_EQ(nullptr, library->ClassDescAt(i)) << "index " << i;
}

TEST_F(OrvellLibraryTest, EntryFunctionInitialisesTheControlsOnce)
{
    // This one initialisation comes from the load in SetUp.
    EXPECT_EQ(1, maxhost::CustomControlsInitCount());
    EXPECT_EQ(1, maxhost::CommonControlsInitCount());
    // The process attach repeats the reason of the load itself, yet must neither initialise again
    // nor change the stored instance handle.
    for (DWORD reason : {DLL_THREAD_ATTACH, DLL_THREAD_DETACH, DLL_PROCESS_ATTACH}) {
        EXPECT_EQ(TRUE, library->CallDllMain(reason));
        EXPECT_EQ(library->Instance(), Desc()->HInstance());
    }
    EXPECT_EQ(1, maxhost::CustomControlsInitCount());
    EXPECT_EQ(1, maxhost::CommonControlsInitCount());
}

TEST_F(OrvellLibraryTest, ALoadAfterAnUnloadInitialisesTheControlsAgain)
{
    // The old library has to go first. A plain assignment would build the new one while the old
    // was still mapped, so the statics would be kept and the count would stay at 1. The records
    // are not cleared in between, hence 1 + 1 = 2 below.
    library.reset();
    library = std::make_unique<maxhost::PluginLibrary>(kOrvellPath);
    // A library that stays mapped after dlclose (for example through STB_GNU_UNIQUE symbols,
    // 'u' in nm -D) keeps its statics, and its options would survive an unload.
    EXPECT_EQ(2, maxhost::CustomControlsInitCount()) << "the library was not unloaded";
    EXPECT_EQ(2, maxhost::CommonControlsInitCount());
}

TEST_F(OrvellLibraryTest, DescriptorIdentity)
{
    ClassDesc* desc = Desc();
    EXPECT_EQ(1, desc->IsPublic());
    EXPECT_STREQ("Brackwell", desc->ClassName());
    EXPECT_STREQ("Ogre Mesh Export", desc->Category());
    EXPECT_EQ(SClass_ID(0xA20), desc->SuperClassID());
    EXPECT_EQ(Class_ID(0x445337A7, 0x1110395A), desc->ClassID());
    EXPECT_STREQ("ORVELL", desc->InternalName());
    EXPECT_EQ(library->Instance(), desc->HInstance());
}

TEST_F(OrvellLibraryTest, DescriptorKeepsTheClassDescDefaults)
{
    ClassDesc* desc = Desc();
    EXPECT_EQ(TRUE, desc->OkToCreate(nullptr));
    EXPECT_EQ(FALSE, desc->HasClassParams());
    EXPECT_EQ(0, desc->BeginCreate(nullptr));
    EXPECT_EQ(0, desc->EndCreate(nullptr));
    EXPECT_EQ(0, desc->NumActionTables());
    EXPECT_EQ(FALSE, desc->IsManipulator());
    EXPECT_EQ(FALSE, desc->NeedsToSave());
    EXPECT_EQ(DWORD(0x7fffffff), desc->InitialRollupPageState());
    // NumParamBlockDescs is reached through ClassDesc2, so the descriptor must derive from that
    // class and not just from ClassDesc.
    EXPECT_EQ(0, static_cast<ClassDesc2*>(desc)->NumParamBlockDescs());
}

// LibDescription, ClassName and Category all hand out the one string buffer.
TEST_F(OrvellLibraryTest, TextsShareOneBuffer)
{
    // EXPECT_EQ on these pointers compares addresses, EXPECT_STREQ the texts. After ClassName the
    // pointer kept from Description reads "Brackwell", and after Category the one from ClassName
    // reads "Ogre Mesh Export". A caller must therefore use or copy a text before asking for the
    // next.
    const char* description = library->Description();
    const char* className = Desc()->ClassName();
    EXPECT_EQ(description, className);
    EXPECT_STREQ("Brackwell", description);
    const char* category = Desc()->Category();
    EXPECT_EQ(className, category);
    EXPECT_STREQ("Ogre Mesh Export", className);
}

TEST_F(OrvellLibraryTest, CreateGivesANewExporterEachTime)
{
    // Both objects are alive at the comparison; had the first been freed, the second could have
    // been given its address.
    std::unique_ptr<SceneExport> first = CreateExporter(TRUE);
    std::unique_ptr<SceneExport> second = CreateExporter(FALSE);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_NE(first.get(), second.get());
}

TEST_F(OrvellLibraryTest, ExporterAnswers)
{
    std::unique_ptr<SceneExport> exporter = CreateExporter();
    EXPECT_EQ(1, exporter->ExtCount());
    // Ext ignores its index: 1 and -1 lie outside the single extension and still give "mesh".
    for (int n : {0, 1, -1})
        EXPECT_STREQ("mesh", exporter->Ext(n)) << "extension " << n;
    EXPECT_STREQ("Ogre Mesh", exporter->LongDesc());
    EXPECT_STREQ("Ogre Mesh", exporter->ShortDesc());
    EXPECT_STREQ("Corvane", exporter->AuthorName());
    ASSERT_NE(nullptr, exporter->CopyrightMessage());
    EXPECT_STRNE("", exporter->CopyrightMessage());
    EXPECT_STREQ("", exporter->OtherMessage1());
    EXPECT_STREQ("", exporter->OtherMessage2());
    EXPECT_EQ(201u, exporter->Version());
    // ShowAbout must stay silent, even with a null window.
    exporter->ShowAbout(nullptr);
    EXPECT_TRUE(maxhost::MessageBoxes().empty());
}

TEST_F(OrvellLibraryTest, SupportsOnlyTheSelectionOption)
{
    std::unique_ptr<SceneExport> exporter = CreateExporter();
    struct Case {
        DWORD options;
        BOOL supported;
    };
    // The options are compared as a whole, not bit by bit: 3 and 0xFFFFFFFF contain the selection
    // bit and are still refused, as is 0.
    for (const Case& c : {Case{SCENE_EXPORT_SELECTED, TRUE}, Case{0, FALSE}, Case{3, FALSE},
                          Case{2, FALSE}, Case{0xFFFFFFFF, FALSE}})
        EXPECT_EQ(c.supported, exporter->SupportsOptions(0, c.options)) << "options " << c.options;
    // Extension 0 is valid, so none of these calls may raise an assertion.
    EXPECT_TRUE(maxhost::Assertions().empty());
}

// Only extension 0 exists: another index is reported through the host's assertion, and the
// answer still follows the options.
TEST_F(OrvellLibraryTest, SupportsOptionsReportsAnUnknownExtension)
{
    std::unique_ptr<SceneExport> exporter = CreateExporter();
    // The two calls pair a bad index with each possible answer, which shows that the index does
    // not affect the result.
    EXPECT_EQ(TRUE, exporter->SupportsOptions(1, SCENE_EXPORT_SELECTED));
    EXPECT_EQ(FALSE, exporter->SupportsOptions(-1, 0));
    // One assertion per call; the size is checked first because element 0 is read next.
    ASSERT_EQ(2u, maxhost::Assertions().size());
    EXPECT_GT(maxhost::Assertions()[0].line, 0);
    // Only part of the path is searched for, since its directory depends on the build.
    EXPECT_NE(std::string::npos, maxhost::Assertions()[0].file.find("vantor.cpp"));
}

}  // namespace
