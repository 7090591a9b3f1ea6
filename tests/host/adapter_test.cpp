// The converter adapter: the command lines of the exporters become OgreXMLConverter 1.12
// command lines; a fake OgreXMLConverter on PATH records what it was given.
#include "e2e/run_process.h"
#include <gtest/gtest.h>

namespace {

const std::string kAdapter = std::string(TEST_BIN_DIR) + "/ogre-xml-converter-adapter";

class AdapterTest : public ::testing::Test {
protected:
    void SetUp() override { e2e::WriteRecordingConverter(tools.Path()); }

    e2e::RunResult RunAdapter(const std::vector<std::string>& args, const std::string& status = "0")
    {
        return e2e::RunProgram(kAdapter, args, work.Path(),
                        {{"PATH", tools.Path()}, {"FAKE_RECORD", Record()},
                         {"FAKE_STATUS", status}});
    }

    std::string Record() const { return work / "record.txt"; }

    e2e::TempFolder work;
    e2e::TempFolder tools;
};

TEST_F(AdapterTest, PassesTheEquivalentOptionsForBothExporters)
{
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    };
    const Case cases[] = {
        {{"-e", "/out/foo.mesh.xml", "/out/foo.mesh"},
         "-q\n-log\n/dev/null\n/out/foo.mesh.xml\n/out/foo.mesh\n"},
        {{"/out/foo.skeleton.xml", "/out/foo.skeleton"},
         "-q\n-log\n/dev/null\n/out/foo.skeleton.xml\n/out/foo.skeleton\n"},
        {{"-e", "/my folder/a b.mesh.xml", "/my folder/a b.mesh"},
         "-q\n-log\n/dev/null\n/my folder/a b.mesh.xml\n/my folder/a b.mesh\n"},
        // Relative paths that begin with "-" are not taken for options.
        {{"-e", "-x.mesh.xml", "-x.mesh"}, "-q\n-log\n/dev/null\n./-x.mesh.xml\n./-x.mesh\n"},
        {{"-x.skeleton.xml", "-x.skeleton"}, "-q\n-log\n/dev/null\n./-x.skeleton.xml\n./-x.skeleton\n"},
        {{"-e", "-dir/x.mesh.xml", "x.mesh"}, "-q\n-log\n/dev/null\n./-dir/x.mesh.xml\nx.mesh\n"},
    };
    for (const Case& c : cases) {
        e2e::RunResult r = RunAdapter(c.args);
        EXPECT_EQ(0, r.status) << c.args[0];
        EXPECT_EQ(c.expected, e2e::ReadFile(Record())) << c.args[0];
    }
}

TEST_F(AdapterTest, PassesTheConverterExitStatusThrough)
{
    EXPECT_EQ(3, RunAdapter({"-e", "a.xml", "a.mesh"}, "3").status);
    EXPECT_EQ(1, RunAdapter({"a.xml", "a.skeleton"}, "1").status);
}

TEST_F(AdapterTest, RefusesOtherCommandLinesWithoutRunningTheConverter)
{
    const std::vector<std::vector<std::string>> cases = {
        {}, {"a.xml"}, {"-e", "a.xml"}, {"-x", "a.xml", "a.mesh"},
        {"-e", "a.xml", "a.mesh", "extra"}, {"-q", "a.xml"}, {"", "a.mesh"}, {"a.xml", "-log"},
    };
    for (const auto& args : cases) {
        e2e::RunResult r = RunAdapter(args);
        EXPECT_EQ(64, r.status) << args.size();
        EXPECT_EQ("usage: ogre-xml-converter-adapter [-e] XMLFILE OUTFILE\n", r.err);
        EXPECT_FALSE(std::filesystem::exists(Record()));
    }
}

TEST_F(AdapterTest, ReportsAMissingConverter)
{
    e2e::TempFolder empty;
    e2e::RunResult r = e2e::RunProgram(kAdapter, {"-e", "a.xml", "a.mesh"}, work.Path(),
                                {{"PATH", empty.Path()}});
    EXPECT_EQ(127, r.status);
    EXPECT_EQ("ogre-xml-converter-adapter: OgreXMLConverter not found on PATH "
              "(install the package ogre-1.12-tools)\n",
              r.err);
}

}  // namespace
