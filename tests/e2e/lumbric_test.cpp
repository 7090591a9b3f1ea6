// The material attributes from the command line: the "Ravo Devuz" utility adds and removes
// the "QZ Mat" attribute, the material editor's rollout edits it, and the mesh exporter reads
// the saved scene.
#include "e2e_fixture.h"

namespace e2e {
namespace {

// Drives the attribute through chains of maxhost runs that hand a scene file from one to the next,
// then reads the saved JSON to see what changed. A run with --save writes to that file; utility
// and material runs without it write back to the scene they loaded, which several tests use to
// prepare their input. Saved attributes are recognised by the class id here, which the braces make
// a JSON array of two strings. The fixture's readers turn absent data into null or an empty list,
// so that a check fails instead of the reader throwing.
const nlohmann::json kQzMatClass = {"0x389D4B26", "0x492D2E2A"};

// Two plain materials inside a multi-material, collected in the order "second", "first", and
// one with an empty custom-attribute container.
const char* const kScene = R"({
  "materials": [
    { "id": "first", "name": "First", "class": "standard" },
    { "id": "second", "name": "Second", "class": "standard" },
    { "id": "empty", "name": "Empty", "class": "standard", "customAttributes": [] },
    { "id": "multi", "name": "Multi", "class": "multi", "subMaterials": ["second", "first"] }
  ],
  "nodes": [
    { "name": "m_quad", "material": "multi",
      "object": { "type": "mesh", "verts": [[0,0,0],[10,0,0],[10,10,0],[0,10,0]],
                  "faces": [ { "v": [0,1,2], "matId": 0 }, { "v": [0,2,3], "matId": 1 } ] } }
  ]
})";

class LumbricTest : public MaxhostTest {
protected:
    // Each test starts from a fresh scene, because runs without --save change scene.json itself.
    void SetUp() override { WriteScene("scene.json", kScene); }

    // The "QZ Mat" attributes of a material in a saved scene.
    std::vector<nlohmann::json> QzMatAttributes(const std::string& file, const std::string& id)
    {
        std::vector<nlohmann::json> found;
        nlohmann::json scene = ReadJson(file);
        // A missing "id" reads as an empty string and a missing "classId" as null, so neither can
        // match a real id. The class id is compared as text, so the letter case of the hex digits
        // counts.
        for (const nlohmann::json& m : scene["materials"])
            if (m.value("id", "") == id && m.contains("customAttributes"))
                for (const nlohmann::json& a : m["customAttributes"])
                    if (a.value("classId", nlohmann::json()) == kQzMatClass)
                        found.push_back(a);
        return found;
    }

    // The custom attributes of every material (null for a material without container).
    nlohmann::json CustomAttributes(const std::string& file)
    {
        // Entries follow the order of the materials, and null stays distinct from an empty
        // container: kScene as written gives [null, null, [], null].
        nlohmann::json all = nlohmann::json::array();
        nlohmann::json scene = ReadJson(file);
        for (const nlohmann::json& m : scene["materials"])
            all.push_back(m.value("customAttributes", nlohmann::json()));
        return all;
    }

    // The sort offset (parameter 6) of the first "QZ Mat" attribute of a material.
    nlohmann::json SortOffset(const std::string& file, const std::string& id)
    {
        // Gives null when the material has no such attribute, the attribute has no "values" or the
        // values lack the key "6"; null equals no number, so comparisons with an expected offset
        // fail plainly.
        std::vector<nlohmann::json> attributes = QzMatAttributes(file, id);
        if (attributes.empty() || !attributes[0].contains("values"))
            return nullptr;
        return attributes[0]["values"].value("6", nlohmann::json());
    }
};

// The order that the saved Sort Offset gives is checked by SortOffsetTest of the mesh suite.
TEST_F(LumbricTest, AddSaveEditAndExportTheSavedScene)
{
    RunResult add = Maxhost({"utility", "scene.json", "--material", "second", "--press", "add",
                             "--save", "added.json"});
    ASSERT_EQ(0, add.status) << add.err;
    EXPECT_EQ("", add.err);
    // The material named on the command line gains one attribute and its sibling in the same
    // multi-material gains none.
    EXPECT_EQ(1u, QzMatAttributes("added.json", "second").size());
    EXPECT_EQ(0u, QzMatAttributes("added.json", "first").size());

    RunResult edit = Maxhost({"material", "added.json", "--material", "second", "--ui",
                              "set 1043 250", "--save", "edited.json"});
    ASSERT_EQ(0, edit.status) << edit.err;
    EXPECT_EQ(nlohmann::json(250), SortOffset("edited.json", "second"));

    RunResult exported = Maxhost({"export", "edited.json", "quad.mesh", "--no-prompts"});
    ASSERT_EQ(0, exported.status) << exported.err;
    MeshSummary mesh = SummariseMeshXml(ReadFile(work / "quad.mesh.xml"));
    ASSERT_EQ(2u, mesh.submeshes.size());
    // A face's matId indexes subMaterials, which lists "second" before "first": matId 0 gives
    // Multi/Second and matId 1 gives Multi/First. The two faces thus end in two submeshes, named
    // by parent and child.
    EXPECT_EQ("Multi/Second", mesh.submeshes[0].material);
    EXPECT_EQ("Multi/First", mesh.submeshes[1].material);
}

TEST_F(LumbricTest, RolloutValuesAreClampedToTheSpinnerRange)
{
    ASSERT_EQ(0, Maxhost({"utility", "scene.json", "--material", "first", "--press", "add"}).status);
    struct Case {
        const char* action;
        int expected;
    };
    // Each case loads the same scene.json and saves elsewhere, so no value builds on the one
    // before. The range is 0 to 1000: 5000 becomes 1000 and -3 becomes 0, while the limit 1000 and
    // the inner value 7 stay.
    for (const Case& c : {Case{"set 1043 1000", 1000}, Case{"set 1043 5000", 1000},
                          Case{"set 1043 -3", 0}, Case{"set 1043 7", 7}}) {
        RunResult r = Maxhost({"material", "scene.json", "--material", "first", "--ui", c.action,
                               "--save", "edited.json"});
        ASSERT_EQ(0, r.status) << r.err;
        EXPECT_EQ(nlohmann::json(c.expected), SortOffset("edited.json", "first")) << c.action;
    }
}

TEST_F(LumbricTest, UtilityWarningsPrintAndLeaveTheMaterialAsItWas)
{
    struct Case {
        const char* material;
        const char* message;
    };
    // Without a container there is nothing to remove and nothing to say.
    for (const Case& c : {Case{"empty", "Warning: No Ogre Material Properties Present\n"},
                          Case{"first", ""}}) {
        RunResult remove = Maxhost({"utility", "scene.json", "--material", c.material, "--press",
                                    "remove", "--save", "removed.json"});
        EXPECT_EQ(0, remove.status);
        EXPECT_EQ(c.message, remove.err);
        // Compares all materials, and as null and [] differ, it also shows that a remove with
        // nothing to do neither creates a container nor drops an empty one.
        EXPECT_EQ(CustomAttributes("scene.json"), CustomAttributes("removed.json"));
    }

    ASSERT_EQ(0, Maxhost({"utility", "scene.json", "--material", "first", "--press", "add"}).status);
    // The second add finds the attribute that the first wrote back to scene.json. It warns, still
    // ends with status 0 and must not add a duplicate.
    RunResult again = Maxhost({"utility", "scene.json", "--material", "first", "--press", "add"});
    EXPECT_EQ(0, again.status);
    EXPECT_EQ("Warning: Ogre Material Properties Already Present\n", again.err);
    EXPECT_EQ(1u, QzMatAttributes("scene.json", "first").size());
}

TEST_F(LumbricTest, UndoTakesTheOperationBack)
{
    RunResult add = Maxhost({"utility", "scene.json", "--material", "first", "--press", "add",
                             "--undo", "--save", "undone.json"});
    ASSERT_EQ(0, add.status) << add.err;
    EXPECT_EQ(0u, QzMatAttributes("undone.json", "first").size());

    // The attribute gets a value of its own, 42, before it is removed and the removal undone.
    // Finding 42 afterwards shows that undo brings back the attribute with its values and not a
    // new one with defaults.
    ASSERT_EQ(0, Maxhost({"utility", "scene.json", "--material", "first", "--press", "add"}).status);
    ASSERT_EQ(0, Maxhost({"material", "scene.json", "--material", "first", "--ui", "set 1043 42"}).status);
    RunResult remove = Maxhost({"utility", "scene.json", "--material", "first", "--press", "remove",
                                "--undo", "--save", "restored.json"});
    ASSERT_EQ(0, remove.status) << remove.err;
    EXPECT_EQ(nlohmann::json(42), SortOffset("restored.json", "first"));
}

TEST_F(LumbricTest, ControlThatNoRolloutHasSavesNothing)
{
    ASSERT_EQ(0, Maxhost({"utility", "scene.json", "--material", "first", "--press", "add"}).status);
    // Read after the add, so that the material has a rollout and the comparison covers the
    // attribute as well.
    std::string before = ReadFile(work / "scene.json");
    // A valid action comes before the refused one in each run, so unchanged bytes show that a
    // failing action also keeps the earlier ones from being saved.
    for (const char* action : {"set 9999 1", "key enter"}) {
        RunResult r = Maxhost({"material", "scene.json", "--material", "first", "--ui",
                               "set 1043 250", "--ui", action});
        EXPECT_EQ(64, r.status) << action;
        EXPECT_EQ(0u, r.err.rfind("maxhost: material: --ui \"", 0)) << r.err;
        EXPECT_EQ(before, ReadFile(work / "scene.json")) << action;
    }
    // The answer names the controls of the "QZ Mat" rollout.
    RunResult missing = Maxhost({"material", "scene.json", "--material", "first", "--ui", "set 9999 1"});
    EXPECT_EQ("maxhost: material: --ui \"set 9999 1\": no rollout of material \"first\" has the "
              "control 9999; its rollouts have the controls 1022, 1025, 1026, 1027, 1047, 1046, "
              "1043, 1042, 1041, 1036, 1037, 1032, 1038, 1033, 1053, 1048, 1049, 1044, 1050, 1045\n",
              missing.err);
    // A material without attributes has no rollout at all.
    RunResult bare = Maxhost({"material", "scene.json", "--material", "second", "--ui", "set 1043 1"});
    EXPECT_EQ(64, bare.status);
    EXPECT_EQ("maxhost: material: --ui \"set 1043 1\": no rollout of material \"second\" has the "
              "control 1043; the material has no rollout\n",
              bare.err);
    EXPECT_EQ(before, ReadFile(work / "scene.json"));
}

}  // namespace
}  // namespace e2e
