// The top Makefile: the makes that its recipes start (cmake --build runs cmake's makefiles)
// print no "Entering directory" or "Leaving directory" lines.
#include "e2e/run_process.h"
#include <gtest/gtest.h>

namespace e2e {
namespace {

TEST(Makefile, MakesStartedByItsRecipesPrintNoDirectoryLines)
{
    TempFolder work;
    std::filesystem::create_directory(work / "inner");
    WriteFile(work / "inner/Makefile", "all:\n\t@echo inner\n");
    // A recipe that starts make the way cmake --build does: as a program, not as $(MAKE).
    WriteFile(work / "probe.mk", "include " TEST_SOURCE_DIR "/Makefile\n"
                                 "probe:\n\t@cd inner && make\n");
    // As from a shell, also when the tests themselves run under make (make test).
    RunResult r = RunProgram("/usr/bin/make", {"-f", "probe.mk", "probe"}, work.Path(),
                             {{"MAKEFLAGS", ""}, {"MFLAGS", ""}, {"MAKELEVEL", "0"}});
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ("inner\n", r.out);
    EXPECT_EQ("", r.err);
}

}  // namespace
}  // namespace e2e
