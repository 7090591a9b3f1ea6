// Loading plug-in libraries: errors, exports, the entry function, unloading, plug-in folders.
#include "impexp.h"
#include "maxhost/errors.h"
#include "maxhost/plugins.h"
#include "test_files.h"
#include <gtest/gtest.h>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

// The class ID that the tests expect the test plug-in to register; they look it up while a set is
// loaded and again after it has gone.
const Class_ID kTestExportId(0x7E570001, 0x7E570002);

// A temporary folder of plug-in files.
class PluginFolder : public testfiles::TempFolder {
public:
    PluginFolder() : TempFolder("core_plugins") {}
    // Returns the full path, so that a test can compare it with the start of an error message.
    std::string Write(const std::string& name, const std::string& text) const {
        testfiles::WriteFile(*this / name, text);
        return *this / name;
    }
    // copy_file throws when the target exists, so a name can be used once per folder. Copies under
    // different names load as separate libraries.
    std::string CopyTestPlugin(const std::string& name) const {
        fs::copy_file(CORE_TEST_PLUGIN, *this / name);
        return *this / name;
    }
};

// Turns a failed load into text plus exit status. If the load succeeds, the library is unloaded
// again at the end of the try block, the result is "loaded" and *status keeps the caller's value.
std::string LoadErrorOf(const std::string& file, int* status) {
    try {
        maxhost::PluginLibrary library(file);
    } catch (const maxhost::HostError& error) {
        *status = error.ExitStatus();
        return error.what();
    }
    return "loaded";
}

TEST(CorePluginLibrary, LoadErrorsNameTheFileAndTheCause) {
    PluginFolder folder;
    const std::string missing = folder / "Missing.dle";
    const std::string text = folder.Write("Text.dle", "not a library\n");
    // A real shared library without the entry function: it gets past the loader and fails at the
    // export check, unlike the text file.
    const std::string host = std::string(TEST_BUILD_DIR) + "/lib/libmaxhost.so";
    struct Case {
        std::string file;
        std::string messageStart;
    } cases[] = {
        {missing, missing + ": no such file"},
        {text, text + ": cannot load the library: "},
        {host, host + ": missing export DllMain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        int status = 0;
        std::string message = LoadErrorOf(c.file, &status);
        EXPECT_EQ(maxhost::EXIT_PLUGIN, status);
        // Only the start is compared, because the loader's own wording follows the prefix. The
        // whole message is printed on a mismatch.
        EXPECT_EQ(c.messageStart, message.substr(0, c.messageStart.size())) << message;
    }
}

TEST(CorePluginLibrary, LoadsAttachesAndReadsTheExports) {
    // The log outlives a single library, so entries from earlier loads must go before the exact
    // comparison at the end.
    maxhost::LifecycleLog().clear();
    maxhost::PluginLibrary library(CORE_TEST_PLUGIN);
    EXPECT_EQ(CORE_TEST_PLUGIN, library.Path());
    EXPECT_NE(nullptr, library.Instance());
    EXPECT_STREQ("Core test plug-in", library.Description());
    EXPECT_EQ(1, library.NumberOfClasses());
    ClassDesc* cd = library.ClassDescAt(0);
    ASSERT_NE(nullptr, cd);
    EXPECT_STREQ("Test Export", cd->ClassName());
    EXPECT_EQ(library.Instance(), cd->HInstance());
    // The plug-in has one class, so index 1 is the first one out of range and gives null.
    EXPECT_EQ(nullptr, library.ClassDescAt(1));
    EXPECT_EQ(0x2AF81900u, library.Version());
    EXPECT_TRUE(library.HasCanAutoDefer());
    EXPECT_EQ(1, library.CanAutoDefer());
    // This call adds the "DllMain 2" entry expected below; "DllMain 1" comes from the
    // constructor's process attach.
    EXPECT_EQ(TRUE, library.CallDllMain(DLL_THREAD_ATTACH));
    EXPECT_EQ(nullptr, library.Symbol("NoSuchExport"));

    // Static construction comes before the entry function.
    const std::string cdAddress = maxhost::AddressText(cd);
    std::vector<std::string> expected = {"ClassDesc2 " + cdAddress, "ParamBlockDesc2 test block",
                                         "DllMain 1", "DllMain 2"};
    EXPECT_EQ(expected, maxhost::LifecycleLog());
}

TEST(CorePluginLibrary, UnloadDetachesThenDestroysTheStaticObjects) {
    std::string cdAddress;
    {
        maxhost::PluginLibrary library(CORE_TEST_PLUGIN);
        // Keep the address as text while the descriptor exists; after the unload it can no longer
        // be asked for. Clearing the log next leaves just the entries of the unload.
        cdAddress = maxhost::AddressText(library.ClassDescAt(0));
        maxhost::LifecycleLog().clear();
    }
    // The detach call (0) comes first, while the plug-in's static objects still exist. They are
    // then destroyed in reverse order of construction: block descriptor, then class descriptor.
    std::vector<std::string> expected = {"DllMain 0", "~ParamBlockDesc2 test block",
                                         "~ClassDesc2 " + cdAddress};
    EXPECT_EQ(expected, maxhost::LifecycleLog());
}

TEST(CorePluginLibrary, ReloadStartsFromFreshStaticObjects) {
    typedef int (*CountFn)();
    for (int load = 0; load < 2; ++load) {
        maxhost::PluginLibrary library(CORE_TEST_PLUGIN);
        auto attachCount = reinterpret_cast<CountFn>(library.Symbol("TestAttachCount"));
        ASSERT_NE(nullptr, attachCount);
        // If the first unload had left the library in memory, its counter would go on and read 2
        // on the second pass.
        EXPECT_EQ(1, attachCount()) << "load " << load;
    }
}

TEST(CorePluginSet, LoadsThePluginFilesAndRegistersTheirClasses) {
    PluginFolder folder;
    folder.CopyTestPlugin("Test.dle");
    // Loading this text as a library would fail, so a set that did not filter by extension would
    // throw here.
    folder.Write("readme.txt", "not a plug-in");
    {
        maxhost::PluginSet plugins(folder.Path());
        ASSERT_EQ(1u, plugins.Libraries().size());
        ClassDesc* cd = plugins.FindExporter("TST");
        ASSERT_NE(nullptr, cd);
        // The extension is matched without regard to case.
        EXPECT_EQ(cd, plugins.FindExporter("tst"));
        EXPECT_EQ(nullptr, plugins.FindExporter("mesh"));
        EXPECT_EQ(cd, maxhost::FindClassDesc(SCENE_EXPORT_CLASS_ID, kTestExportId));
        auto* exporter =
            static_cast<SceneExport*>(CreateInstance(SCENE_EXPORT_CLASS_ID, kTestExportId));
        ASSERT_NE(nullptr, exporter);
        EXPECT_STREQ("tst", exporter->Ext(0));
        // The exporter's code lives in the plug-in, so it must be deleted before the set goes out
        // of scope and unloads it.
        delete exporter;
    }
    EXPECT_EQ(nullptr, maxhost::FindClassDesc(SCENE_EXPORT_CLASS_ID, kTestExportId));
}

TEST(CorePluginSet, LoadsInNameOrder) {
    PluginFolder folder;
    // Written in reverse order, so that creation order cannot pass for name order. Both copies
    // carry the same class ID, and both must still load.
    folder.CopyTestPlugin("b.dlu");
    folder.CopyTestPlugin("a.dle");
    maxhost::PluginSet plugins(folder.Path());
    ASSERT_EQ(2u, plugins.Libraries().size());
    EXPECT_EQ(folder / "a.dle", plugins.Libraries()[0]->Path());
    EXPECT_EQ(folder / "b.dlu", plugins.Libraries()[1]->Path());
}

TEST(CorePluginSet, ABrokenLibraryStopsTheSetAndUndoesItsRegistrations) {
    PluginFolder folder;
    // The names put the good library first, so its class is already registered when the second
    // file fails.
    folder.CopyTestPlugin("a_good.dle");
    const std::string bad = folder.Write("b_bad.dlu", "broken");
    try {
        maxhost::PluginSet plugins(folder.Path());
        FAIL() << "the broken library loaded";
    } catch (const maxhost::HostError& error) {
        EXPECT_EQ(maxhost::EXIT_PLUGIN, error.ExitStatus());
        // rfind from position 0 can match only at the start, which makes this a prefix test.
        EXPECT_EQ(0u, std::string(error.what()).rfind(bad + ": ", 0)) << error.what();
    }
    // The destructor of a set whose constructor threw never runs, so the registrations must be
    // undone on the way out of the constructor.
    EXPECT_EQ(nullptr, maxhost::FindClassDesc(SCENE_EXPORT_CLASS_ID, kTestExportId));
}

TEST(CorePluginSet, MissingFolderIsAPluginError) {
    PluginFolder folder;
    const std::string missing = folder / "none";
    try {
        maxhost::PluginSet plugins(missing);
        FAIL() << "a missing folder loaded";
    } catch (const maxhost::HostError& error) {
        EXPECT_EQ(maxhost::EXIT_PLUGIN, error.ExitStatus());
        EXPECT_EQ(0u, std::string(error.what()).rfind(missing + ": ", 0)) << error.what();
    }
}

TEST(CorePluginSet, DefaultFolderIsBesideTheRunningBinary) {
    // The test programs run from <build>/bin.
    EXPECT_EQ(std::string(TEST_BUILD_DIR) + "/plugins", maxhost::DefaultPluginFolder());
}

}  // namespace
