// The converter's command line: quoting by the Windows rules, and the run itself as the
// host's process creation sees it.
#include "shell_fixture.h"
#include "maxhost/command_line.h"
#include "converter.h"
#include <string>
#include <vector>

namespace {

// Checks QuoteCommandLine against literal lines and by splitting its result again with the host's
// splitter, then checks that RunConverter starts one process with its arguments intact.
// RunConverter is given the arguments without the program, whose path then appears as the first
// entry of argv.
TEST(QuoteCommandLine, QuotesEveryArgument)
{
    struct Case {
        std::vector<std::string> args;
        const char* line;
    };
    const Case cases[] = {
        {{"-e"}, R"("-e")"},
        {{"a b", "c"}, R"("a b" "c")"},
        {{""}, R"("")"},
        {{"say \"hi\""}, R"("say \"hi\"")"},
        {{"C:\\out\\"}, R"("C:\out\\")"},
        {{"a\\\\\"b"}, R"("a\\\\\"b")"},
        {{"C:\\my files\\foo.mesh"}, R"("C:\my files\foo.mesh")"},
        {{}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.line, QuoteCommandLine(c.args));
}

TEST(QuoteCommandLine, SplitsBackIntoTheSameArguments)
{
    // Empty arguments must come back as arguments, not vanish, and the three backslashes that end
    // the last list must not swallow its closing quote.
    const std::vector<std::vector<std::string>> argumentLists = {
        {"program", "-e", "/tmp/out dir/foo.mesh.xml", "/tmp/out dir/foo.mesh"},
        {"", "", "x"},
        {"trailing\\", "two\\\\", "\\"},
        {"\"", "\"\"", "a\"b\"c", "\\\"", "\\\\\""},
        {"tab\there", "  lead and trail  ", "C:\\Program Files\\x\\"},
        {"\\\\server\\share\\", "a\\b\\c", "end\\\\\\"},
    };
    for (const std::vector<std::string>& args : argumentLists) {
        std::string line = QuoteCommandLine(args);
        EXPECT_EQ(args, maxhost::SplitCommandLine(line)) << line;
    }
}

class RunConverterTest : public shell::LinkedShellTest {};

TEST_F(RunConverterTest, StartsTheConverterWithItsArgumentsWhole)
{
    std::vector<maxhost::ProcessRecord> seen;
    // The interceptor refers to the local seen, so it must not outlive this test; the fixture's
    // TearDown removes it.
    maxhost::SetProcessInterceptor([&seen](const maxhost::ProcessRecord& record) {
        seen.push_back(record);
        return DWORD(3);  // the exit code is ignored
    });
    RunConverter({"-e", "/tmp/my out/foo.mesh.xml", "/tmp/my out/foo.mesh"});
    ASSERT_EQ(1u, seen.size());
    EXPECT_EQ(OGRE_CONVERTER_LOCATION, seen[0].program);
    EXPECT_EQ(std::string(ConverterLocation()), seen[0].program);
    std::vector<std::string> argv = {OGRE_CONVERTER_LOCATION, "-e", "/tmp/my out/foo.mesh.xml",
                                     "/tmp/my out/foo.mesh"};
    EXPECT_EQ(argv, seen[0].argv);
    EXPECT_EQ(QuoteCommandLine(argv), seen[0].commandLine);
    EXPECT_EQ(1u, maxhost::Processes().size());
}

}  // namespace
