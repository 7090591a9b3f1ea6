// The Sort Offset that an artist sets in the material editor, saved with the scene, orders the
// materials of a mesh export of that scene: the utility and the rollout run through maxhost,
// the order is read from the saved scene by the exporter's own collection.
#include "e2e/run_process.h"
#include "materials.h"
#include "maxhost/plugins.h"
#include "maxhost/scene.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

const std::string kMaxhost = std::string(TEST_BIN_DIR) + "/maxhost";

// "Second" comes before "First" in the multi-material, so it is collected first.
const char* const kScene = R"({
  "materials": [
    { "id": "first", "name": "First", "class": "standard" },
    { "id": "second", "name": "Second", "class": "standard" },
    { "id": "multi", "name": "Multi", "class": "multi", "subMaterials": ["second", "first"] }
  ],
  "nodes": [
    { "name": "m_quad", "material": "multi",
      "object": { "type": "mesh", "verts": [[0,0,0],[10,0,0],[10,10,0],[0,10,0]],
                  "faces": [ { "v": [0,1,2], "matId": 0 }, { "v": [0,2,3], "matId": 1 } ] } }
  ]
})";

struct OrderedMaterial {
    std::string name;
    int key;
    bool operator==(const OrderedMaterial& o) const { return name == o.name && key == o.key; }
};

void PrintTo(const OrderedMaterial& m, std::ostream* os) { *os << m.name << " (" << m.key << ")"; }

// The script order of the materials of the scene file's node m_quad.
std::vector<OrderedMaterial> ScriptOrder(const std::string& sceneFile)
{
    maxhost::PluginSet plugins(TEST_PLUGIN_DIR);  // the attribute's class, before the scene
    std::unique_ptr<maxhost::Scene> scene = maxhost::LoadSceneFile(sceneFile);
    ExportMaterials materials;
    CollectNodeMaterials({scene->FindNode("m_quad")}, materials);
    std::vector<OrderedMaterial> order;
    for (const MaterialPair& pair : materials.MaterialOrder)
        order.push_back({ExportedMaterialName(materials, pair.materialIndex), pair.key});
    return order;
}

TEST(SortOffsetTest, SavedSortOffsetOrdersTheExportedMaterials)
{
    e2e::TempFolder work;
    e2e::WriteFile(work / "scene.json", kScene);
    EXPECT_EQ((std::vector<OrderedMaterial>{{"Multi/Second", 100}, {"Multi/First", 100}}),
              ScriptOrder(work / "scene.json"));

    e2e::RunResult add = e2e::RunProgram(kMaxhost, {"utility", "scene.json", "--material",
                                                    "second", "--press", "add", "--save",
                                                    "added.json"}, work.Path());
    ASSERT_EQ(0, add.status) << add.err;
    e2e::RunResult edit = e2e::RunProgram(kMaxhost, {"material", "added.json", "--material",
                                                     "second", "--ui", "set 1043 250", "--save",
                                                     "edited.json"}, work.Path());
    ASSERT_EQ(0, edit.status) << edit.err;

    EXPECT_EQ((std::vector<OrderedMaterial>{{"Multi/First", 100}, {"Multi/Second", 250}}),
              ScriptOrder(work / "edited.json"));
}

}  // namespace
