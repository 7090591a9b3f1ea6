// The linked entry function and string loader: the handle, the one-time control set-up and
// the shared string buffer.
#include "shell_fixture.h"
#include "vantor.h"

namespace {

// Calls the linked DllMain, GetString and Lib functions directly and checks the globals they
// share. DllMain stores the module handle in g_hInstance, and GetString needs that handle to find
// its text. The flag g_controlsInit lets the control set-up run only once; a test clears it, so
// TearDown sets it to 1 again.
class ShellEntryTest : public shell::LinkedShellTest {
protected:
    void TearDown() override
    {
        g_controlsInit = 1;
        shell::LinkedShellTest::TearDown();
    }
};

TEST_F(ShellEntryTest, FirstCallInitialisesTheControlsLaterCallsOnlyStoreTheHandle)
{
    g_hInstance = NULL;
    // With the flag at 0 the next call counts as the first one.
    g_controlsInit = 0;
    HINSTANCE module = shell::OrvellResources();
    EXPECT_EQ(TRUE, DllMain(module, DLL_PROCESS_ATTACH, nullptr));
    EXPECT_EQ(module, g_hInstance);
    EXPECT_EQ(1, g_controlsInit);
    EXPECT_EQ(1, maxhost::CustomControlsInitCount());
    EXPECT_EQ(1, maxhost::CommonControlsInitCount());

    HINSTANCE other = shell::TolvaneResources();
    // The reason makes no difference: even a process detach and the undefined value 77 store the
    // handle.
    const ULONG reasons[] = {DLL_THREAD_ATTACH, DLL_THREAD_DETACH, DLL_PROCESS_DETACH, 77};
    for (ULONG reason : reasons) {
        EXPECT_EQ(TRUE, DllMain(other, reason, nullptr));
        EXPECT_EQ(other, g_hInstance);
    }
    EXPECT_EQ(1, maxhost::CustomControlsInitCount());
    EXPECT_EQ(1, maxhost::CommonControlsInitCount());
}

TEST_F(ShellEntryTest, GetString)
{
    struct Case {
        int id;
        const char* text;  // NULL: absent
    };
    const Case cases[] = {{1, "Ogre Mesh Exporter"}, {2, "Ogre Mesh Export"}, {3, "Brackwell"},
                          {4, "Parameters"},         {5, "Spin"},             {6, NULL},
                          {0, NULL},                 {-1, NULL},              {101, NULL}};
    for (const Case& c : cases) {
        const char* text = GetString(c.id);
        if (c.text)
            EXPECT_STREQ(c.text, text) << "id " << c.id;
        else
            EXPECT_EQ(nullptr, text) << "id " << c.id;
    }
}

TEST_F(ShellEntryTest, GetStringBeforeTheEntryFunctionGivesNull)
{
    // Without a handle even id 1, which exists, gives NULL.
    g_hInstance = NULL;
    EXPECT_EQ(nullptr, GetString(1));
    EXPECT_EQ(nullptr, LibDescription());
}

TEST_F(ShellEntryTest, EveryTextComesInTheSameBuffer)
{
    char* description = GetString(1);
    ASSERT_NE(nullptr, description);
    // The second call overwrites the first text, so a caller that needs both must copy the first.
    EXPECT_EQ(description, GetString(3));
    EXPECT_STREQ("Brackwell", description);
}

TEST_F(ShellEntryTest, LinkedExports)
{
    EXPECT_STREQ("Ogre Mesh Exporter", LibDescription());
    EXPECT_EQ(1, LibNumberClasses());
    EXPECT_EQ(GetVantorDesc(), LibClassDesc(0));
    // With one class, 0 is the only valid index.
    EXPECT_EQ(nullptr, LibClassDesc(1));
    EXPECT_EQ(nullptr, LibClassDesc(-1));
    EXPECT_EQ(0x2AF81900u, LibVersion());
    EXPECT_EQ(1, CanAutoDefer());
}

}  // namespace
