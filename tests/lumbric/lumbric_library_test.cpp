// The library as the host loads it: exports, registration, strings, construction and
// unload order of its static objects.
#include "lumbric.h"
#include "lumbric_fixture.h"
#include "maxhost/core_interface.h"

namespace lumbric {
namespace {

// Loads the built library through the host's plugin loader and compares what it exports with fixed
// expectations, then calls the same code linked into the test. Tests on this fixture find the
// descriptors already registered. The load test makes its own PluginLibrary, because the lifecycle
// log has to cover one load and one unload. The string test works on the global g_hInstance and
// leaves it set when it ends.
class LumbricLibraryTest : public LoadedLumbricTest {};

TEST_F(LumbricLibraryTest, ListsTheUtilityAndTheMaterialAttributeOnly)
{
    EXPECT_EQ(library->NumberOfClasses(), 2);
    EXPECT_EQ(library->Description(), nullptr);
    EXPECT_EQ(library->Version(), 0x2AF81900u);
    EXPECT_FALSE(library->HasCanAutoDefer());
    EXPECT_EQ(library->ClassDescAt(2), nullptr);
    EXPECT_EQ(library->ClassDescAt(-1), nullptr);
    // TearDown asks for each descriptor again to unregister it, so an index has to give the same
    // pointer every time.
    EXPECT_EQ(library->ClassDescAt(0), library->ClassDescAt(0));
    // This is the class ID of the node attribute, whose descriptor exists in the library but is
    // not listed, so the registration loop in SetUp does not reach it.
    EXPECT_EQ(maxhost::FindClassDesc(CUST_ATTRIB_CLASS_ID, Class_ID(0x30352261, 0x5AA200C0)), nullptr);
}

struct DescriptorCase {
    int index;
    const char* className;
    const char* category;  // nullptr: none
    SClass_ID superClass;
    Class_ID classId;
    const char* internalName;
};

TEST_F(LumbricLibraryTest, DescriptorsAnswerWithTheirIdentity)
{
    const DescriptorCase cases[] = {
        {0, "Ravo Devuz", nullptr, UTILITY_CLASS_ID, Class_ID(0x3F06640B, 0x505A2047), "Lumbric"},
        {1, "QZ Mat", "", CUST_ATTRIB_CLASS_ID, Class_ID(0x389D4B26, 0x492D2E2A), "MatCustAttrib"},
    };
    for (const DescriptorCase& c : cases) {
        SCOPED_TRACE(c.index);
        ClassDesc* cd = library->ClassDescAt(c.index);
        ASSERT_NE(cd, nullptr);
        EXPECT_EQ(cd->IsPublic(), TRUE);
        EXPECT_STREQ(cd->ClassName(), c.className);
        // EXPECT_STREQ takes two null pointers as equal but null and "" as different, so the two
        // rows keep a missing category apart from an empty one.
        EXPECT_STREQ(cd->Category(), c.category);
        EXPECT_EQ(cd->SuperClassID(), c.superClass);
        EXPECT_EQ(cd->ClassID(), c.classId);
        EXPECT_STREQ(cd->InternalName(), c.internalName);
        EXPECT_EQ(cd->HInstance(), library->Instance());
    }
}

TEST_F(LumbricLibraryTest, UtilityDescriptorHandsOutTheOneUtility)
{
    ClassDesc* cd = library->ClassDescAt(0);
    void* first = cd->Create(FALSE);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(cd->Create(TRUE), first);
}

TEST(LumbricLoadTest, StaticObjectsAreBuiltInOrderAndDestroyedInReverse)
{
    maxhost::LifecycleLog().clear();
    auto library = std::make_unique<maxhost::PluginLibrary>(LibraryPath());
    // The addresses are kept as text because the descriptors can't be asked once the library is
    // gone.
    std::string utilityDesc = maxhost::AddressText(library->ClassDescAt(0));
    std::string matDesc = maxhost::AddressText(library->ClassDescAt(1));
    std::vector<std::string> built = maxhost::LifecycleLog();
    ASSERT_EQ(built.size(), 5u);
    EXPECT_EQ(built[0], "ClassDesc2 " + utilityDesc);
    EXPECT_EQ(built[1], "ClassDesc2 " + matDesc);
    EXPECT_EQ(built[2], "ParamBlockDesc2 parameters");
    // No index leads to this descriptor, so only the start of its entry is checked; the address is
    // cut out below to recognise it again at unload.
    EXPECT_EQ(built[3].rfind("ClassDesc2 0x", 0), 0u) << built[3];
    EXPECT_EQ(built[4], "ParamBlockDesc2 Ogre Script");
    std::string nodeDesc = built[3].substr(std::string("ClassDesc2 ").size());

    // Emptied again so that the comparison sees the destructors alone.
    maxhost::LifecycleLog().clear();
    library.reset();
    EXPECT_EQ(maxhost::LifecycleLog(),
              (std::vector<std::string>{"~ParamBlockDesc2 Ogre Script", "~ClassDesc2 " + nodeDesc,
                                        "~ParamBlockDesc2 parameters", "~ClassDesc2 " + matDesc,
                                        "~ClassDesc2 " + utilityDesc}));
}

// The linked code: GetString before and after the process attach.
TEST(LumbricStringsTest, GetStringNeedsTheProcessAttach)
{
    g_hInstance = NULL;
    EXPECT_EQ(GetString(3), nullptr);

    EXPECT_EQ(DllMain(LumbricResources(), DLL_THREAD_ATTACH, NULL), TRUE);
    // A thread attach also answers TRUE but stores no handle.
    EXPECT_EQ(g_hInstance, nullptr);
    EXPECT_EQ(DllMain(LumbricResources(), DLL_PROCESS_ATTACH, NULL), TRUE);
    EXPECT_EQ(g_hInstance, LumbricResources());

    EXPECT_STREQ(GetString(3), "Ravo Devuz");
    // IDs 12 and 1 have no text in the string table, which gives null and not an empty string.
    EXPECT_EQ(GetString(12), nullptr);
    EXPECT_EQ(GetString(1), nullptr);
    EXPECT_EQ(LibDescription(), nullptr);
    // One shared buffer: a later call overwrites the text of an earlier one.
    char* first = GetString(3);
    EXPECT_EQ(GetString(24), first);
    EXPECT_STREQ(first, "QZ Script");

    EXPECT_EQ(DllMain(NULL, DLL_PROCESS_DETACH, NULL), TRUE);
    // The detach keeps the stored handle, even though NULL is passed in.
    EXPECT_EQ(g_hInstance, LumbricResources());
}

}  // namespace
}  // namespace lumbric
