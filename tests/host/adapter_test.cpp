// The converter adapter: the command lines of the exporters become OgreXMLConverter 1.12
// command lines, and the converter's failures become the adapter's; a fake OgreXMLConverter on
// PATH records what it was given or plays a failure, and OGRE's own converter refuses files.
#include "e2e/run_process.h"
#include <gtest/gtest.h>

namespace {

// TEST_BIN_DIR is a macro set by the build. Making it a std::string first lets + join it with the
// program's name.
const std::string kAdapter = std::string(TEST_BIN_DIR) + "/ogre-xml-converter-adapter";

// googletest builds a new fixture for each test, so a test starts with two new folders and no
// record. The fake converter lives apart from the files it works on: tools serves as PATH and work
// holds inputs, outputs and the record.
class AdapterTest : public ::testing::Test {
protected:
    void SetUp() override { e2e::WriteRecordingConverter(tools.Path()); }

    // The environment tells the fake where to write its record and which status to end with. PATH
    // holds the tools folder alone, so an OgreXMLConverter installed on the machine is not picked
    // up.
    e2e::RunResult RunAdapter(const std::vector<std::string>& args, const std::string& status = "0")
    {
        return e2e::RunProgram(kAdapter, args, work.Path(),
                        {{"PATH", tools.Path()}, {"FAKE_RECORD", Record()},
                         {"FAKE_STATUS", status}});
    }

    // Besides its text, the absence of this file matters: the tests of refused runs take it as
    // proof that the converter was not started.
    std::string Record() const { return work / "record.txt"; }

    e2e::TempFolder work;
    e2e::TempFolder tools;
};

TEST_F(AdapterTest, PassesTheEquivalentOptionsForBothExporters)
{
    std::filesystem::create_directory(work / "out");
    std::filesystem::create_directory(work / "my folder");
    std::filesystem::create_directory(work / "-dir");
    struct Case {
        std::vector<std::string> args;
        std::string expected;
    };
    // The expected text is the converter's argument list, one argument per line. The exporters' -e
    // is dropped, so meshes and skeletons get the same options. In the case with absolute paths, /
    // binds tighter than +, so the newline is joined to the path text before the pieces are added.
    // A "./" is put before just the names that begin with "-": "-dir/x.mesh.xml" gets it and
    // "x.mesh" beside it does not.
    const Case cases[] = {
        {{"-e", "out/foo.mesh.xml", "out/foo.mesh"},
         "-q\n-log\n/dev/fd/3\nout/foo.mesh.xml\nout/foo.mesh\n"},
        {{"out/foo.skeleton.xml", "out/foo.skeleton"},
         "-q\n-log\n/dev/fd/3\nout/foo.skeleton.xml\nout/foo.skeleton\n"},
        {{"-e", "my folder/a b.mesh.xml", "my folder/a b.mesh"},
         "-q\n-log\n/dev/fd/3\nmy folder/a b.mesh.xml\nmy folder/a b.mesh\n"},
        {{"-e", work / "out/c.mesh.xml", work / "out/c.mesh"},
         "-q\n-log\n/dev/fd/3\n" + work / "out/c.mesh.xml\n" + work / "out/c.mesh\n"},
        // Relative paths that begin with "-" are not taken for options.
        {{"-e", "-x.mesh.xml", "-x.mesh"}, "-q\n-log\n/dev/fd/3\n./-x.mesh.xml\n./-x.mesh\n"},
        {{"-x.skeleton.xml", "-x.skeleton"}, "-q\n-log\n/dev/fd/3\n./-x.skeleton.xml\n./-x.skeleton\n"},
        {{"-e", "-dir/x.mesh.xml", "x.mesh"}, "-q\n-log\n/dev/fd/3\n./-dir/x.mesh.xml\nx.mesh\n"},
    };
    for (const Case& c : cases) {
        e2e::RunResult r = RunAdapter(c.args);
        EXPECT_EQ(0, r.status) << c.args[0] << ": " << r.err;
        // The whole record is compared, so a fake that appended to the record of the case before
        // would fail here.
        EXPECT_EQ(c.expected, e2e::ReadFile(Record())) << c.args[0];
    }
}

// What the converter logs, whether it writes its output and how it ends decide the run: OUT is
// removed first, so that only a file of this run counts; the log's error lines go to stderr.
TEST_F(AdapterTest, ReportsTheConvertersFailuresAndPassesItsErrorLines)
{
    // The fakes are shell scripts that get -q, -log, /dev/fd/3, XML and OUT, which makes "$3" the
    // log and "$5" the output file. The doubled backslash leaves \n for the shell's printf to turn
    // into a line end.
    const std::string log = "printf '20:53:04: Creating resource group General\\n' > \"$3\"\n";
    struct Case {
        const char* what;
        std::string body;
        int status;
        std::string err;
        bool written;
    };
    // An error line loses its time stamp and gains the converter's name; the lines around it are
    // dropped, even the last one, which has no line end. A converter that exits 0 without writing
    // OUT counts as a failure with status 1. The scripts that kill themselves end by a signal,
    // reported as 128 plus its number: 139 for SEGV and 134 for ABRT, with nothing on stderr.
    const Case cases[] = {
        {"converted", log + "echo new > \"$5\"\n", 0, "", true},
        {"an error that still converts",
         log + "printf '20:53:04: Error: empty material name encountered.\\n' > \"$3\"\n"
               "echo new > \"$5\"\n",
         0, "OgreXMLConverter: Error: empty material name encountered.\n", true},
        {"refused with its exit status",
         "printf '20:53:04: Reading Bones name...\\n20:53:04: Error: A bone with the name a "
         "already exists\\n20:53:04: Unregistering ResourceManager for type Mesh' > \"$3\"\n"
         "exit 1\n",
         1, "OgreXMLConverter: Error: A bone with the name a already exists\n", false},
        {"exit 0 without output", log, 1,
         "ogre-xml-converter-adapter: OgreXMLConverter wrote no a.skeleton\n", false},
        {"crashed", "kill -SEGV $$\n", 128 + 11, "", false},
        {"written, then crashed", "echo new > \"$5\"; kill -ABRT $$\n", 128 + 6, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::WriteFakeConverter(tools.Path(), c.body);
        // The old file is put back before each case, so a converter that writes nothing would
        // leave "earlier" behind if the adapter did not remove it.
        e2e::WriteFile(work / "a.skeleton", "earlier\n");
        e2e::RunResult r = RunAdapter({"a.skeleton.xml", "a.skeleton"});
        EXPECT_EQ(c.status, r.status);
        EXPECT_EQ(c.err, r.err);
        EXPECT_EQ(c.written ? "new\n" : "", e2e::ReadFile(work / "a.skeleton"));
        // ReadFile gives empty text for a missing file too, so existence is checked separately to
        // tell a missing output from an empty one.
        EXPECT_EQ(c.written, std::filesystem::exists(work / "a.skeleton"));
    }
}

// An OGRE XML skeleton of bones at the origin, with the given names.
std::string SkeletonXml(const std::vector<std::string>& names)
{
    std::string xml = "<skeleton>\n\t<bones>\n";
    // The ids count up from 0, so they stay distinct even where names repeat. Names go in
    // unescaped and must not hold characters special to XML.
    for (size_t i = 0; i < names.size(); i++)
        xml += "\t\t<bone id=\"" + std::to_string(i) + "\" name=\"" + names[i] +
               "\">\n\t\t\t<position x=\"0\" y=\"0\" z=\"0\" />\n\t\t\t<rotation angle=\"0\">\n"
               "\t\t\t\t<axis x=\"1\" y=\"0\" z=\"0\" />\n\t\t\t</rotation>\n\t\t</bone>\n";
    return xml + "\t</bones>\n\t<bonehierarchy>\n\t</bonehierarchy>\n\t<animations>\n"
                 "\t</animations>\n</skeleton>\n";
}

// OGRE's own converter on files it refuses: its error line reaches stderr, the run fails and
// no binary is left, also where an earlier export had left one.
TEST_F(AdapterTest, FilesTheRealConverterRefusesFailTheRun)
{
    // These are the names b0 to b256, one more than a skeleton may have. The last case leaves out
    // b0 and so tests the largest accepted count, 256.
    std::vector<std::string> tooMany;
    for (int i = 0; i < 257; i++)
        tooMany.push_back("b" + std::to_string(i));
    struct Case {
        const char* what;
        std::string xml;
        int status;
        std::string err;
    };
    // For the unknown root the converter logs no error and writes nothing, so the message there is
    // the adapter's own.
    const Case cases[] = {
        {"two bones of one name", SkeletonXml({"arm", "arm"}), 1,
         "OgreXMLConverter: Error: A bone with the name arm already exists\n"},
        {"257 bones", SkeletonXml(tooMany), 1,
         "OgreXMLConverter: Error: Exceeded the maximum number of bones per skeleton.\n"},
        {"broken XML", "<skeleton><bones>", 1,
         "OgreXMLConverter: Error: Unable to load file a.skeleton.xml\n"},
        {"an empty file", "", 1, "OgreXMLConverter: Error: Unable to load file a.skeleton.xml\n"},
        {"a root it does not know", "<scene/>\n", 1,
         "ogre-xml-converter-adapter: OgreXMLConverter wrote no a.skeleton\n"},
        {"256 bones of distinct names", SkeletonXml(std::vector<std::string>(tooMany.begin() + 1,
                                                                             tooMany.end())),
         0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::WriteFile(work / "a.skeleton.xml", c.xml);
        e2e::WriteFile(work / "a.skeleton", "earlier\n");
        // PATH names the system's folders instead of the fake's, so this test needs
        // OgreXMLConverter installed in one of them.
        e2e::RunResult r = e2e::RunProgram(kAdapter, {"a.skeleton.xml", "a.skeleton"}, work.Path(),
                                           {{"PATH", "/usr/bin:/bin"}});
        EXPECT_EQ(c.status, r.status);
        EXPECT_EQ(c.err, r.err);
        EXPECT_EQ(c.status == 0, std::filesystem::exists(work / "a.skeleton"));
        // For the accepted skeleton this shows that the file was written anew; existence alone
        // would also hold for the old one.
        EXPECT_NE("earlier\n", e2e::ReadFile(work / "a.skeleton"));
        EXPECT_EQ("", r.out);
    }
}

TEST_F(AdapterTest, PassesTheConverterExitStatusThrough)
{
    // The 3 shows that the status is passed on, since the adapter also uses 1 for failures of its
    // own.
    EXPECT_EQ(3, RunAdapter({"-e", "a.xml", "a.mesh"}, "3").status);
    EXPECT_EQ(1, RunAdapter({"a.xml", "a.skeleton"}, "1").status);
}

TEST_F(AdapterTest, RefusesOtherCommandLinesWithoutRunningTheConverter)
{
    // A leading "-" does not decide by itself: "-x.skeleton.xml" is accepted as a file name in the
    // test above, while "-q" and "-log" are refused here. An empty name, a missing file and a
    // surplus argument are refused as well.
    const std::vector<std::vector<std::string>> cases = {
        {}, {"a.xml"}, {"-e", "a.xml"}, {"-x", "a.xml", "a.mesh"},
        {"-e", "a.xml", "a.mesh", "extra"}, {"-q", "a.xml"}, {"", "a.mesh"}, {"a.xml", "-log"},
    };
    for (const auto& args : cases) {
        e2e::RunResult r = RunAdapter(args);
        EXPECT_EQ(64, r.status) << args.size();
        EXPECT_EQ("usage: ogre-xml-converter-adapter [-e] XMLFILE OUTFILE\n", r.err);
        // The cases share one record file, so a converter started by any of them would show here.
        EXPECT_FALSE(std::filesystem::exists(Record()));
    }
}

TEST_F(AdapterTest, ReportsAMissingConverter)
{
    // An empty folder as PATH makes the lookup fail whatever is installed. The status 127 is the
    // one shells give for a command that is not found.
    e2e::TempFolder empty;
    e2e::WriteFile(work / "a.mesh", "earlier\n");
    e2e::RunResult r = e2e::RunProgram(kAdapter, {"-e", "a.xml", "a.mesh"}, work.Path(),
                                {{"PATH", empty.Path()}});
    EXPECT_EQ(127, r.status);
    EXPECT_EQ("ogre-xml-converter-adapter: OgreXMLConverter not found on PATH "
              "(install the package ogre-1.12-tools)\n",
              r.err);
    // The earlier output goes even though no converter could be run, so a failed export leaves no
    // old mesh that looks current.
    EXPECT_FALSE(std::filesystem::exists(work / "a.mesh"));
}

// An earlier output that cannot be removed could not be told from a new one: nothing is run.
TEST_F(AdapterTest, AnEarlierOutputThatCannotBeRemovedFailsTheRun)
{
    // A folder that stands where OUT should be, and is not empty itself, cannot be removed as a
    // file would be.
    std::filesystem::create_directories(work / "a.mesh/inside");
    e2e::RunResult r = RunAdapter({"-e", "a.mesh.xml", "a.mesh"});
    EXPECT_EQ(1, r.status);
    EXPECT_EQ("ogre-xml-converter-adapter: cannot remove the earlier a.mesh: Is a directory\n", r.err);
    // The recording converter is on PATH in this test, so a missing record means the adapter
    // stopped before starting it.
    EXPECT_FALSE(std::filesystem::exists(Record()));
}

}  // namespace
