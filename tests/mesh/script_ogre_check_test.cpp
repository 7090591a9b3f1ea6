// OGRE's own script compiler reads the material scripts that exports write: every kind of
// map, blending choice and second pass, with file names that hold blanks, and material and
// texture names that OGRE's reader would split or misread unquoted. One block is kept out: a
// reflection whose name slot 10 emptied (see EmptyReflectionNameIsTheOneBlockOgreRefuses).
#include "e2e/e2e_fixture.h"
#include "export_mesh.h"
#include "frame_fixture.h"
#include "maxhost/core_interface.h"
#include "mesh_options.h"

namespace {

const char* const kEveryKind = R"({
  "materials": [
    { "id": "brick", "name": "Brick Wall", "diffuse": [0.8, 0.6, 0.4],
      "maps": [{ "slot": 1, "bitmap": "C:\\maps\\brick wall.tga" }],
      "customAttributes": [{ "className": "QZ Mat", "parameters": [
        { "id": 4, "name": "USpinner", "type": "float", "value": 0.25 },
        { "id": 3, "name": "RotationSpinner", "type": "float", "value": -0.5 },
        { "id": 6, "name": "DataIDSpinner", "type": "int", "value": 1 }] }] },
    { "id": "glow", "name": "Glow",
      "maps": [{ "slot": 5, "bitmap": "maps/glow.tga" }] },
    { "id": "lamp", "name": "Lamp",
      "maps": [{ "slot": 1, "bitmap": "lamp.tga" }, { "slot": 5, "bitmap": "lamp glow.tga" }],
      "customAttributes": [{ "className": "QZ Mat", "parameters": [
        { "id": 9, "name": "USpinner2", "type": "float", "value": 1 },
        { "id": 10, "name": "VSpinner2", "type": "float", "value": 2 },
        { "id": 8, "name": "RotationSpinner2", "type": "float", "value": 0.1 }] }] },
    { "id": "tinted", "name": "Tinted Glass",
      "maps": [{ "slot": 1, "bitmap": "glass.tga" }, { "slot": 5, "bitmap": "glass glow.tga" },
               { "slot": 7, "bitmap": "tint.tga" }, { "slot": 9, "bitmap": "sky box.tga" }],
      "customAttributes": [{ "className": "QZ Mat", "parameters": [
        { "id": 7, "name": "Filtering", "type": "bool", "value": false },
        { "id": 4, "name": "USpinner", "type": "float", "value": 0.5 },
        { "id": 9, "name": "USpinner2", "type": "float", "value": 0.5 }] }] },
    { "id": "window", "name": "Window",
      "maps": [{ "slot": 6, "bitmap": "window alpha.tga" }, { "slot": 7, "bitmap": "tint.tga" },
               { "slot": 5, "bitmap": "glow.tga" }] },
    { "id": "tint", "name": "Tint", "maps": [{ "slot": 7, "bitmap": "tint.tga" }] },
    { "id": "water", "name": "Water", "maps": [{ "slot": 10, "bitmap": "water.tga" }] },
    { "id": "chrome", "name": "Chrome", "specular": [1, 1, 1], "specularLevel": 0.9,
      "maps": [{ "slot": 2, "bitmap": "chrome shine.tga" }, { "slot": 9, "bitmap": "sky.tga" }] },
    { "id": "ice", "name": "Ice",
      "maps": [{ "slot": 3, "bitmap": "ice gloss.tga" }, { "slot": 10, "bitmap": "ice.tga" }] },
    { "id": "polished", "name": "Polished Wood", "specularLevel": 0.3,
      "maps": [{ "slot": 3, "bitmap": "wood shine.tga" }, { "slot": 1, "bitmap": "wood.tga" },
               { "slot": 7, "bitmap": "varnish.tga" }] },
    { "id": "ghost", "name": "Ghost",
      "maps": [{ "slot": 6, "bitmap": "ghost.tga" }, { "slot": 1, "bitmap": "ghost.tga" }],
      "customAttributes": [{ "className": "QZ Mat", "parameters": [
        { "id": 0, "name": "DepthReadCheckbox", "type": "bool", "value": false },
        { "id": 1, "name": "DepthWriteCheckbox", "type": "bool", "value": false },
        { "id": 2, "name": "LightingCheckbox", "type": "bool", "value": false },
        { "id": 11, "name": "AlphaRejectionSpinner", "type": "int", "value": 128 },
        { "id": 6, "name": "DataIDSpinner", "type": "int", "value": -5 }] }] },
    { "id": "plain", "name": "Plain" },
    { "id": "every", "name": "Every Kind", "class": "multi",
      "subMaterials": ["brick", "glow", "lamp", "tinted", "window", "tint", "water", "chrome",
                       "ice", "polished", "ghost", "plain"] }
  ],
  "nodes": [
    { "name": "tri", "material": "every",
      "object": { "type": "mesh", "verts": [[0,0,0],[1,0,0],[0,1,0]], "faces": [[0,1,2]] } }
  ]
})";

// OGRE's listing: the blocks in script order with their passes.
const char* const kEveryKindListing =
    "material Every_Kind/Ghost 1\n"
    "material Every_Kind/Brick_Wall 1\n"
    "material Every_Kind/Glow 1\n"
    "material Every_Kind/Lamp 1\n"
    "material Every_Kind/Tinted_Glass 1\n"
    "material Every_Kind/Window 1\n"
    "material Every_Kind/Tint 1\n"
    "material Every_Kind/Water 1\n"
    "material Every_Kind/Chrome 2\n"
    "material Every_Kind/Ice 2\n"
    "material Every_Kind/Polished_Wood 2\n"
    "material Every_Kind/Plain 1\n"
    "materials 12 passes 15\n";

// Names that OGRE's reader splits or misreads unless they are quoted, as material names, as
// first-pass textures, as the second pass's specular map and as cube maps. The multi-material
// has no name, so its sub-materials are written under their own names.
const char* const kOddNames = R"({
  "materials": [
    { "id": "metal", "name": "Metal {old}", "maps": [{ "slot": 1, "bitmap": "wall{2}.tga" }] },
    { "id": "plain", "name": "Plain:Name",
      "maps": [{ "slot": 1, "bitmap": "C:\\maps\\a:b.tga" },
               { "slot": 5, "bitmap": "}glow.tga" }] },
    { "id": "tab", "name": "a\tb", "maps": [{ "slot": 9, "bitmap": "sky\tbox.tga" }] },
    { "id": "line", "name": "line\nbreak\r",
      "maps": [{ "slot": 3, "bitmap": "shine \"1\".tga" }] },
    { "id": "price", "name": "$price",
      "maps": [{ "slot": 2, "bitmap": "$gloss.tga" }, { "slot": 9, "bitmap": "$sky\n.tga" }] },
    { "id": "note", "name": "//note", "maps": [{ "slot": 10, "bitmap": "wet{1}.tga" }] },
    { "id": "comment", "name": "/*comment",
      "maps": [{ "slot": 1, "bitmap": "maps/c:{.tga" }] },
    { "id": "quote", "name": "say \"hi\" \\o/", "maps": [{ "slot": 1, "bitmap": "\"q\".tga" }] },
    { "id": "bare", "name": "a#b;c$d//e", "maps": [{ "slot": 1, "bitmap": "a#b$c.tga" }] },
    { "id": "odd", "name": "", "class": "multi",
      "subMaterials": ["metal", "plain", "tab", "line", "price", "note", "comment", "quote",
                       "bare"] }
  ],
  "nodes": [
    { "name": "tri", "material": "odd",
      "object": { "type": "mesh", "verts": [[0,0,0],[1,0,0],[0,1,0]],
                  "faces": [{ "v": [0,1,2], "matId": 0 }, { "v": [0,1,2], "matId": 1 },
                            { "v": [0,1,2], "matId": 2 }, { "v": [0,1,2], "matId": 3 },
                            { "v": [0,1,2], "matId": 4 }, { "v": [0,1,2], "matId": 5 },
                            { "v": [0,1,2], "matId": 6 }, { "v": [0,1,2], "matId": 7 },
                            { "v": [0,1,2], "matId": 8 }] } }
  ]
})";

// The names of the mesh XML's submeshes, and OGRE's listing of the script with the same names
// and the maps' file names.
const std::vector<std::string> kOddMaterials = {
    "Metal_{old}", "Plain:Name", "a\tb", "line\nbreak\r", "$price", "//note", "/*comment",
    "say_\"hi\"_\\o/", "a#b;c$d//e"};
const char* const kOddListing =
    "material Metal_{old} 1\n\tpass 0 texture wall{2}.tga\n"
    "material Plain:Name 1\n\tpass 0 texture a:b.tga\n\tpass 0 texture }glow.tga\n"
    "material a\tb 1\n\tpass 0 cubic_texture sky\tbox.tga\n"
    "material line\nbreak\r 2\n\tpass 1 texture shine \"1\".tga\n"
    "material $price 2\n\tpass 1 cubic_texture $sky\n.tga\n\tpass 1 texture $gloss.tga\n"
    "material //note 1\n\tpass 0 texture wet{1}.tga\n"
    "material /*comment 1\n\tpass 0 texture c:{.tga\n"
    "material say_\"hi\"_\\o/ 1\n\tpass 0 texture \"q\".tga\n"
    "material a#b;c$d//e 1\n\tpass 0 texture a#b$c.tga\n"
    "materials 9 passes 11\n";

class OgreCheckTest : public frame::MeshFrameTest {
protected:
    void TearDown() override
    {
        g_vertexColors = false;
        frame::MeshFrameTest::TearDown();
    }

    // The material script of an export of the scene text.
    std::string ExportScript(const char* sceneText)
    {
        std::unique_ptr<maxhost::Scene> loaded = maxhost::LoadSceneText(sceneText, "scene.json");
        std::string name = Path("scene.mesh");
        EXPECT_EQ(1, ExportMesh(name.c_str(), loaded->GetExpInterface(), maxhost::Core(), TRUE, 0));
        return Path("scene.material");
    }
};

TEST_F(OgreCheckTest, EveryKindOfBlockIsReadWithoutError)
{
    for (bool vertexColors : {false, true}) {
        SCOPED_TRACE(vertexColors ? "vertex colours" : "diffuse colours");
        g_vertexColors = vertexColors;
        e2e::RunResult r = e2e::RunMaterialCheck(ExportScript(kEveryKind), temp.Path());
        EXPECT_EQ(0, r.status) << r.err;
        EXPECT_EQ("", r.err);
        EXPECT_EQ(kEveryKindListing, r.out);
    }
}

// Every material and texture comes back under the name that the mesh XML and the map give.
TEST_F(OgreCheckTest, OddNamesComeBackUnchanged)
{
    e2e::RunResult r = e2e::RunMaterialCheck(ExportScript(kOddNames), temp.Path(), true);
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ("", r.err);
    EXPECT_EQ(kOddListing, r.out);
    EXPECT_EQ(kOddMaterials, e2e::SubmeshMaterials(frame::ReadFile(Path("scene.mesh.xml"))));
}

TEST_F(OgreCheckTest, EmptyScriptIsReadWithoutError)
{
    frame::WriteFile(Path("empty.material"), "");
    e2e::RunResult r = e2e::RunMaterialCheck(Path("empty.material"), temp.Path());
    EXPECT_EQ(0, r.status) << r.err;
    EXPECT_EQ("materials 0 passes 0\n", r.out);
}

// What the exporter writes instead: a bare blank-holding name, and the cube map's clamp as an
// env_map argument, are both errors to OGRE. The checker fails on each.
TEST_F(OgreCheckTest, CheckerFailsOnEveryErrorLine)
{
    frame::WriteFile(Path("faulty.material"),
                     "material Faulty\n{\n\ttechnique\n\t{\n\t\tpass\n\t\t{\n"
                     "\t\t\ttexture_unit\n\t\t\t{\n\t\t\t\ttexture brick wall.tga\n\t\t\t}\n"
                     "\t\t\ttexture_unit\n\t\t\t{\n\t\t\t\tcubic_texture sky.tga combinedUVW\n"
                     "\t\t\t\tenv_map tex_address_mode clamp\n\t\t\t}\n"
                     "\t\t}\n\t}\n}\n");
    e2e::RunResult r = e2e::RunMaterialCheck(Path("faulty.material"), temp.Path());
    EXPECT_EQ(1, r.status);
    EXPECT_NE(std::string::npos, r.err.find("faulty.material(9)")) << r.err;
    EXPECT_NE(std::string::npos, r.err.find("env_map must have at most 1 argument")) << r.err;
}

// Slot 9 holds a bitmap and slot 10 a switched-on map that is not one: the reflection is
// written with an empty name, which OGRE cannot read. No other block the exporter writes
// for real file names fails the check.
TEST_F(OgreCheckTest, EmptyReflectionNameIsTheOneBlockOgreRefuses)
{
    e2e::RunResult r = e2e::RunMaterialCheck(ExportScript(R"({
      "materials": [{ "id": "m", "name": "Lost Sky",
        "maps": [{ "slot": 9, "bitmap": "sky.tga" }, { "slot": 10, "classId": ["0x1234", 0] }] }],
      "nodes": [{ "name": "tri", "material": "m",
        "object": { "type": "mesh", "verts": [[0,0,0],[1,0,0],[0,1,0]], "faces": [[0,1,2]] } }]
    })"), temp.Path());
    EXPECT_NE(std::string::npos, frame::ReadFile(Path("scene.material"))
                                     .find("\t\t\t\tcubic_texture  combinedUVW\n"));
    EXPECT_EQ(1, r.status);
    EXPECT_NE(std::string::npos, r.err.find("cubic_texture")) << r.err;
}

}  // namespace
