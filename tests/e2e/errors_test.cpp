// Bad input to maxhost: one message naming the file, the place and the cause, an exit status
// of 64 or above, and nothing written.
#include "e2e_fixture.h"
#include <elf.h>
#include <cstring>

namespace e2e {
namespace {

// Runs maxhost on input it must refuse and checks how it refuses. Each table row supplies an
// optional scene, a command line, the expected status and pieces of the message; the parameterised
// test writes the scene, notes the files present, runs the program once and compares the result
// with the row. Two further tests build a plug-in folder holding a library that cannot be used.
// The last test covers the opposite case, help, where status 0 goes with text on standard output.
struct BadInput {
    const char* what;
    const char* scene;  // written as scene.json; NULL for none
    std::vector<std::string> args;
    int status;
    // Each piece must occur somewhere in the message, in no set order, so the rest of the wording
    // may change without touching the table.
    std::vector<std::string> messageParts;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadInput; failures then show the row's description instead of a dump of its bytes.
void PrintTo(const BadInput& c, std::ostream* os)
{
    *os << c.what;
}

const char* const kLight = R"({ "nodes": [ { "name": "lamp", "object": { "type": "light" } } ] })";

// Defines the material "m", which kLight lacks, so that the save row gets past the material lookup
// and fails at the folder.
const char* const kOneMaterial =
    R"({ "materials": [ { "id": "m", "name": "M", "class": "standard" } ], "nodes": [] })";

const BadInput kBadInputs[] = {
    {"missing scene", nullptr, {"export", "scene.json", "out.mesh"}, 66, {"scene.json"}},
    {"scene is a folder", nullptr, {"export", ".", "out.mesh"}, 66, {"Is a directory"}},
    {"not JSON", "{ nodes: [", {"export", "scene.json", "out.mesh"}, 65, {"scene.json"}},
    {"unknown key", R"({ "nodes": [ { "name": "a", "colour": 1, "object": { "type": "light" } } ] })",
     {"export", "scene.json", "out.mesh"}, 65, {"scene.json", "/nodes/0/colour", "unknown key"}},
    {"wrong type", R"({ "nodes": [ { "name": "a", "hidden": "yes", "object": { "type": "light" } } ] })",
     {"export", "scene.json", "out.mesh"}, 65, {"scene.json", "/nodes/0/hidden"}},
    {"number beyond double range",
     R"({ "nodes": [ { "name": "a", "transform": { "position": [1e400, 0, 0] } } ] })",
     {"export", "scene.json", "out.mesh"}, 65, {"scene.json", "/nodes/0/transform/position/0", "range"}},
    {"name holding a NUL", R"({ "materials": [ { "name": "Red\u0000Paint" } ] })",
     {"utility", "scene.json", "--material", "Red", "--press", "add"}, 65,
     {"scene.json", "/materials/0/name", "U+0000"}},
    {"missing reference",
     R"({ "nodes": [ { "name": "a", "material": "nope", "object": { "type": "light" } } ] })",
     {"export", "scene.json", "out.mesh"}, 65, {"scene.json", "/nodes/0/material"}},
    {"unknown ui action", kLight, {"export", "scene.json", "out.mesh", "--ui", "push 3"}, 64,
     {"push 3"}},
    {"unknown control id", kLight, {"export", "scene.json", "out.mesh", "--ui", "click 9999"}, 64,
     {"9999"}},
    {"ui without dialog", kLight,
     {"export", "scene.json", "out.mesh", "--no-prompts", "--ui", "click 1008"}, 64, {"--ui"}},
    {"unknown option", kLight, {"export", "scene.json", "out.mesh", "--fast"}, 64, {"--fast"}},
    {"missing output", kLight, {"export", "scene.json"}, 64, {"OUTPUT"}},
    {"option without value", kLight, {"export", "scene.json", "out.mesh", "--ui"}, 64, {"--ui"}},
    {"no exporter for extension", kLight, {"export", "scene.json", "out.obj"}, 69, {"\"obj\""}},
    {"no extension", kLight, {"export", "scene.json", "out"}, 64, {"\"out\""}},
    {"missing plug-in folder", kLight, {"export", "scene.json", "out.mesh", "--plugins", "nowhere"},
     69, {"nowhere"}},
    {"unknown command", nullptr, {"import", "scene.json"}, 64, {"\"import\""}},
    {"no command", nullptr, {}, 64, {"command"}},
    {"utility without material", kLight, {"utility", "scene.json", "--press", "add"}, 64,
     {"--material"}},
    {"utility with bad press", kLight,
     {"utility", "scene.json", "--material", "m", "--press", "push"}, 64, {"\"push\""}},
    {"utility with unknown material", kLight,
     {"utility", "scene.json", "--material", "m", "--press", "add", "--save", "out.json"}, 64,
     {"--material m", "scene.json", "\"m\""}},
    {"material with unknown material", kLight,
     {"material", "scene.json", "--material", "m", "--save", "out.json"}, 64,
     {"--material m", "scene.json", "\"m\""}},
    {"save into a missing folder", kOneMaterial,
     {"utility", "scene.json", "--material", "m", "--press", "add", "--save", "nodir/out.json"}, 73,
     {"nodir/out.json"}},
    {"list with an argument", nullptr, {"list", "extra"}, 64, {"\"extra\""}},
};

class BadInputTest : public MaxhostTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadInputTest, GivesOneMessageAndWritesNothing)
{
    const BadInput& c = GetParam();
    if (c.scene)
        WriteScene("scene.json", c.scene);
    // Taken after the scene is written, so that scene.json does not count as output of the run.
    std::set<std::string> before = FilesIn(work.Path());
    RunResult r = Maxhost(c.args);
    EXPECT_EQ(c.status, r.status) << r.err;
    EXPECT_EQ("", r.out);
    EXPECT_EQ(0u, r.err.rfind("maxhost: ", 0)) << r.err;
    // Must stop here when empty: size() - 1 would wrap to the largest size_t, which equals npos,
    // and the next check would pass with no message at all.
    ASSERT_FALSE(r.err.empty());
    EXPECT_EQ(r.err.size() - 1, r.err.find('\n')) << "one line: " << r.err;
    for (const std::string& part : c.messageParts)
        EXPECT_NE(std::string::npos, r.err.find(part)) << part << " in " << r.err;
    EXPECT_EQ(before, FilesIn(work.Path()));
}

INSTANTIATE_TEST_SUITE_P(Maxhost, BadInputTest, ::testing::ValuesIn(kBadInputs),
                         [](const ::testing::TestParamInfo<BadInput>& param) {
                             // Test names take letters, digits and underscores, so "missing
                             // plug-in folder" becomes missing_plug_in_folder; descriptions must
                             // stay distinct after this mapping.
                             std::string name = param.param.what;
                             for (char& c : name)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST_F(MaxhostTest, LibraryThatCannotBeLoadedIsNamed)
{
    std::filesystem::create_directory(work / "plugins");
    WriteFile(work / "plugins/broken.dle", "not a library");
    RunResult r = Maxhost({"list", "--plugins", "plugins"});
    EXPECT_EQ(69, r.status);
    EXPECT_EQ("", r.out);
    EXPECT_EQ(0u, r.err.rfind("maxhost: ", 0)) << r.err;
    EXPECT_NE(std::string::npos, r.err.find("broken.dle")) << r.err;
}

// A loadable library whose section-name table claims an offset near 2^64: refused, not read.
TEST_F(MaxhostTest, LibraryWithCraftedSectionHeadersIsRefused)
{
    std::filesystem::create_directory(work / "plugins");
    std::string bytes = ReadFile(std::string(TEST_PLUGIN_DIR) + "/Lumbric.dlu");
    Elf64_Ehdr header;
    std::memcpy(&header, bytes.data(), sizeof header);
    Elf64_Shdr names;
    // e_shoff is where the section headers start and e_shstrndx is the index of the one for the
    // name table. The structs are copied with memcpy because bytes in a string need not be aligned
    // for them.
    size_t namesAt = header.e_shoff + size_t{header.e_shstrndx} * sizeof names;
    std::memcpy(&names, bytes.data() + namesAt, sizeof names);
    // This is 2^64 - 256. Adding the size of 512 in 64 bits wraps to 256, a place inside the file,
    // so a bounds check on the plain sum would accept it.
    names.sh_offset = ~uint64_t{0} - 255;
    names.sh_size = 0x200;
    std::memcpy(&bytes[namesAt], &names, sizeof names);
    WriteFile(work / "plugins/Lumbric.dlu", bytes);
    RunResult r = Maxhost({"list", "--plugins", "plugins"});
    EXPECT_EQ(69, r.status);
    EXPECT_EQ("", r.out);
    EXPECT_EQ("maxhost: plugins/Lumbric.dlu: ELF field sh_offset: the section name table at offset "
              "18446744073709551360 of 512 bytes runs past the end of the file\n",
              r.err);
}

TEST_F(MaxhostTest, HelpPrintsTheUsage)
{
    RunResult r = Maxhost({"--help"});
    EXPECT_EQ(0, r.status);
    EXPECT_EQ("", r.err);
    EXPECT_EQ(0u, r.out.find("usage:\n  maxhost export SCENE OUTPUT")) << r.out;
}

}  // namespace
}  // namespace e2e
