// maxhost list: the libraries of the plug-in folder with their classes.
#include "e2e_fixture.h"

namespace e2e {
namespace {

using ListTest = MaxhostTest;

// Runs maxhost list and checks the printed text. The first test asks twice, once with the plug-in
// folder left to its default and once naming it with --plugins, and expects the same blocks both
// times. Each block is searched for as one piece, so its lines must be adjacent and in order,
// while other libraries may stand before or after it.
TEST_F(ListTest, ShowsEveryLibraryWithItsClasses)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"list"}, {"list", "--plugins", TEST_PLUGIN_DIR}}) {
        RunResult r = Maxhost(args);
        ASSERT_EQ(0, r.status) << r.err;
        EXPECT_EQ("", r.err);
        EXPECT_NE(std::string::npos, r.out.find("Orvell.dle: \"Ogre Mesh Exporter\"\n"
                                                "  class \"Brackwell\"\n"
                                                "    category:    \"Ogre Mesh Export\"\n"
                                                "    super class: 0x00000A20\n"
                                                "    class id:    0x445337A7 0x1110395A\n"
                                                "    extensions:  mesh\n"))
            << r.out;
        EXPECT_NE(std::string::npos, r.out.find("Lumbric.dlu: \"\"\n"
                                                "  class \"Ravo Devuz\"\n"
                                                "    category:    \"\"\n"
                                                "    super class: 0x00001020\n"
                                                "    class id:    0x3F06640B 0x505A2047\n"
                                                "  class \"QZ Mat\"\n"
                                                "    category:    \"\"\n"
                                                "    super class: 0x00001160\n"
                                                "    class id:    0x389D4B26 0x492D2E2A\n"))
            << r.out;
    }
}

// An existing folder without libraries is a valid answer, status 0 and no output, whereas a folder
// that does not exist ends with status 69.
TEST_F(ListTest, EmptyPluginFolderListsNothing)
{
    TempFolder empty;
    RunResult r = Maxhost({"list", "--plugins", empty.Path()});
    EXPECT_EQ(0, r.status);
    EXPECT_EQ("", r.out);
    EXPECT_EQ("", r.err);
}

}  // namespace
}  // namespace e2e
