// The settings of a material's script block: colours, the file names of its maps by slot, the
// pass settings of its attributes.
#include "content_fixture.h"
#include "material_settings.h"
#include <iterator>
#include <sstream>

namespace {

using content::ContentTest;

// The tests load materials from JSON text, collect one of them and build its ScriptMaterial
// record. Larger groups of fields are then compared as one line of text made by MapFields or
// PassFields, so a case also fails when a field it does not aim at changes.
class ScriptSettingsTest : public ContentTest {
protected:
    // The record of the scene's material `id`, collected as a node's own material.
    ScriptMaterial Settings(const std::string& id)
    {
        // A new list for each call, so the requested material is at index 0 whatever was collected
        // before.
        ExportMaterials materials;
        CollectMaterials(Material(id), std::string(), materials);
        return BuildScriptMaterial(materials, 0);
    }

    // One table case: the records of materials "m0", "m1", ... that hold `key` with the
    // listed entries each, and the text that `fields` makes of each.
    template <typename Case>
    void ExpectFields(const char* key, const Case* cases, size_t count,
                      std::string (*fields)(const ScriptMaterial&))
    {
        // Case needs the members what, entries and fields. The entries are pasted into a JSON
        // array unchanged, so they must be valid elements with commas between them.
        std::string materials;
        // For i = 1 and the key "maps" this adds a comma and then { "id": "m1", "name": "M",
        // "maps": [...] }. The index in the id links each material to its case.
        for (size_t i = 0; i < count; i++)
            materials += std::string(i ? "," : "") + R"({ "id": "m)" + std::to_string(i) +
                         R"(", "name": "M", ")" + key + R"(": [)" + cases[i].entries + "] }";
        // All cases share one scene that is loaded once, so a mistake in the JSON of one case
        // spoils the whole table.
        Load(materials, "");
        for (size_t i = 0; i < count; i++)
            EXPECT_EQ(cases[i].fields, fields(Settings("m" + std::to_string(i)))) << cases[i].what;
    }
};

// The map fields of a record as "flag:name" pairs, e.g. "diffuse 1:a.tga".
std::string MapFields(const ScriptMaterial& r)
{
    // Flag and name are printed side by side because they can disagree: "1:" is a map that counts
    // as present but has no name. Refraction has only a flag, since its file name is kept in
    // reflectionMap.
    std::ostringstream text;
    text << "diffuse " << r.hasDiffuseMap << ":" << r.diffuseMap << " specular "
         << r.hasSpecularMap << ":" << r.specularMap << " reflection " << r.hasReflectionMap << ":"
         << r.reflectionMap << " refraction " << r.isRefraction << " filter " << r.hasFilterMap
         << ":" << r.filterMap << " selfIllum " << r.hasSelfIllumMap << ":" << r.selfIllumMap
         << " opacity " << r.hasOpacityMap << ":" << r.opacityMap;
    return text.str();
}

// Each layer is printed as U speed, V speed and rotation, although the parameter ids put rotation
// first. USpinner 0.25, VSpinner -1.5 and RotationSpinner 0.5 give "layer1 0.25 -1.5 0.5".
std::string PassFields(const ScriptMaterial& r)
{
    std::ostringstream text;
    text << "depthRead " << r.depthRead << " depthWrite " << r.depthWrite << " lighting "
         << r.lighting << " filtering " << r.filtering << " alpha " << r.alphaRejection
         << " layer1 " << r.uSpeed << " " << r.vSpeed << " " << r.rotationSpeed << " layer2 "
         << r.uSpeed2 << " " << r.vSpeed2 << " " << r.rotationSpeed2;
    return text.str();
}

// What MapFields prints when no map was taken over. It repeats that function's labels and blanks
// exactly, so a change to the format has to be made in both places.
const char* const kNoMaps =
    "diffuse 0: specular 0: reflection 0: refraction 0 filter 0: selfIllum 0: opacity 0:";
// The pass settings of a material whose attributes were not read: all four switches on, alpha
// rejection 5 and no movement in either layer. PassFields must keep the same format.
const char* const kStartValues =
    "depthRead 1 depthWrite 1 lighting 1 filtering 1 alpha 5 layer1 0 0 0 layer2 0 0 0";

TEST_F(ScriptSettingsTest, MaterialWithoutMapsOrAttributeKeepsTheStartValues)
{
    // Each colour has its own values, so a record that mixed up two of them would fail.
    Load(R"({ "id": "plain", "name": "Plain Mat", "ambient": [0.1, 0.2, 0.3],
              "diffuse": [0.8, 0.6, 0.4], "specular": [0.5, 0.5, 0.5], "specularLevel": 0.8,
              "selfIllumColor": [0, 0.5, 1] })",
         "");
    ScriptMaterial r = Settings("plain");
    EXPECT_EQ("Plain_Mat", r.name);
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f), r.ambient);
    EXPECT_EQ(Color(0.8f, 0.6f, 0.4f), r.diffuse);
    // The specular colour is stored already multiplied by its level, 0.5 * 0.8 for each channel.
    // The expected value is written as the same float product because a literal 0.4f might differ
    // in the last bit. The level itself stays in the record unscaled.
    EXPECT_EQ(Color(0.5f * 0.8f, 0.5f * 0.8f, 0.5f * 0.8f), r.specular);
    EXPECT_EQ(0.8f, r.specularLevel);
    EXPECT_EQ(Color(0, 0.5f, 1), r.emissive);
    EXPECT_EQ(kNoMaps, MapFields(r));
    EXPECT_EQ(kStartValues, PassFields(r));
}

TEST_F(ScriptSettingsTest, NameIsTheExportedNameWithItsPrefix)
{
    Load(R"({ "id": "sub", "name": "Old Brick" },
            { "id": "multi", "name": "Wall Set", "class": "multi", "subMaterials": ["sub"] })",
         "");
    ExportMaterials materials;
    // Collecting starts at the multi-material, because that is where the prefix of the
    // sub-material's name comes from.
    CollectMaterials(Material("multi"), std::string(), materials);
    // The multi-material adds no entry of its own. This has to be an ASSERT, since the next line
    // reads entry 0.
    ASSERT_EQ(1u, materials.Materials.size());
    // Prefix and name are joined with slashes and blanks become underscores: "Wall Set" and "Old
    // Brick" give "/Wall_Set/Old_Brick".
    EXPECT_EQ("/Wall_Set/Old_Brick", BuildScriptMaterial(materials, 0).name);
}

// Slot 1 is diffuse, 5 self-illumination, 6 opacity and 7 filter. Slots 2 and 3 compete for the
// one specular map, and slots 9 and 10 for the one reflection map.
TEST_F(ScriptSettingsTest, MapsBySlot)
{
    // A map of some other class, to be put into a slot where a bitmap is expected.
    const std::string other = R"("classId": ["0x1234", 0])";
    // Slot 3 wins over slot 2, but only if it is switched on and is a bitmap. Slot 10 writes over
    // what slot 9 gave: a bitmap replaces the name and sets the refraction flag, while a
    // switched-on map of another class clears the name and leaves the reflection flag at 1. If
    // slot 10 is switched off, slot 9 stays as it was.
    struct Case {
        const char* what;
        std::string entries;  // the material's maps
        std::string fields;
    } cases[] = {
        {"diffuse switched on", R"({ "slot": 1, "bitmap": "C:\\maps\\brick.tga" })",
         "diffuse 1:brick.tga specular 0: reflection 0: refraction 0 filter 0: selfIllum 0: "
         "opacity 0:"},
        {"diffuse switched off", R"({ "slot": 1, "bitmap": "brick.tga", "on": false })", kNoMaps},
        {"one slot each",
         R"({ "slot": 5, "bitmap": "glow.tga" }, { "slot": 6, "bitmap": "alpha.tga" },
            { "slot": 7, "bitmap": "tint.tga" }, { "slot": 2, "bitmap": "shine.tga" },
            { "slot": 9, "bitmap": "env.tga" })",
         "diffuse 0: specular 1:shine.tga reflection 1:env.tga refraction 0 filter 1:tint.tga "
         "selfIllum 1:glow.tga opacity 1:alpha.tga"},
        {"maps of other slots are not read",
         R"({ "slot": 0, "bitmap": "a.tga" }, { "slot": 4, "bitmap": "b.tga" },
            { "slot": 8, "bitmap": "c.tga" }, { "slot": 11, "bitmap": "d.tga" })",
         kNoMaps},
        {"a map that is not a bitmap gives no name", R"({ "slot": 1, )" + other + " }", kNoMaps},
        {"glossiness before specular",
         R"({ "slot": 3, "bitmap": "gloss.tga" }, { "slot": 2, "bitmap": "shine.tga" })",
         "diffuse 0: specular 1:gloss.tga reflection 0: refraction 0 filter 0: selfIllum 0: "
         "opacity 0:"},
        {"specular when glossiness is not a bitmap",
         R"({ "slot": 3, )" + other + R"( }, { "slot": 2, "bitmap": "shine.tga" })",
         "diffuse 0: specular 1:shine.tga reflection 0: refraction 0 filter 0: selfIllum 0: "
         "opacity 0:"},
        {"specular when glossiness is switched off",
         R"({ "slot": 3, "bitmap": "gloss.tga", "on": false }, { "slot": 2, "bitmap": "s.tga" })",
         "diffuse 0: specular 1:s.tga reflection 0: refraction 0 filter 0: selfIllum 0: "
         "opacity 0:"},
        {"refraction replaces reflection",
         R"({ "slot": 9, "bitmap": "env.tga" }, { "slot": 10, "bitmap": "glass.tga" })",
         "diffuse 0: specular 0: reflection 1:glass.tga refraction 1 filter 0: selfIllum 0: "
         "opacity 0:"},
        {"refraction alone", R"({ "slot": 10, "bitmap": "glass.tga" })",
         "diffuse 0: specular 0: reflection 1:glass.tga refraction 1 filter 0: selfIllum 0: "
         "opacity 0:"},
        {"a refraction that is not a bitmap empties the reflection's name",
         R"({ "slot": 9, "bitmap": "env.tga" }, { "slot": 10, )" + other + " }",
         "diffuse 0: specular 0: reflection 1: refraction 0 filter 0: selfIllum 0: opacity 0:"},
        {"a refraction switched off leaves the reflection",
         R"({ "slot": 9, "bitmap": "env.tga" }, { "slot": 10, "bitmap": "g.tga", "on": false })",
         "diffuse 0: specular 0: reflection 1:env.tga refraction 0 filter 0: selfIllum 0: "
         "opacity 0:"},
        {"a bitmap whose path ends with a separator gives no name",
         R"({ "slot": 1, "bitmap": "C:\\maps\\" }, { "slot": 10, "bitmap": "maps/" })", kNoMaps},
    };
    ExpectFields("maps", cases, std::size(cases), MapFields);
}

// Both kinds of slash separate folders, even mixed in one path, and the name starts after the last
// one. Blanks, braces and quotes come back unchanged.
TEST_F(ScriptSettingsTest, TextureFileNameIsTheLastPartOfTheBitmapPath)
{
    // Longer than the part of the path that is read, so the separator behind it is never seen.
    const std::string longFolder(600, 'f');
    // The long paths test the limit of 511 bytes. "maps/" takes 5 bytes and leaves 506 letters for
    // the name. After 510 letters the slash is the last byte read, so the name is empty. With 600
    // letters before the separator, the first 511 of them become the name.
    struct Case {
        std::string path;
        std::string fileName;
    } cases[] = {
        {"C:\\maps\\brick.tga", "brick.tga"},
        {"maps/wood/oak.png", "oak.png"},
        {"C:\\maps/stone.tga", "stone.tga"},
        {"maps\\tiles/floor\\tile.dds", "tile.dds"},
        {"plain.tga", "plain.tga"},
        {"brick wall {1}\".tga", "brick wall {1}\".tga"},
        {"maps/", ""},
        {"", ""},
        // Only the first 511 bytes of the path are looked at.
        {"maps/" + std::string(600, 'a'), std::string(506, 'a')},
        {std::string(510, 'a') + "/x.tga", ""},
        {longFolder + "\\x.tga", std::string(511, 'f')},
    };
    for (const Case& c : cases) {
        // The test owns the new map, and the unique_ptr deletes it after each case.
        std::unique_ptr<Texmap> map(maxhost::NewBitmapTex(c.path));
        EXPECT_EQ(c.fileName, GetTextureFileName(map.get())) << c.path;
    }
    // A map that is not a bitmap and a null pointer both give an empty name, so callers can pass
    // either.
    std::unique_ptr<Texmap> other(maxhost::NewTexmap(Class_ID(0x1234, 0)));
    EXPECT_EQ("", GetTextureFileName(other.get()));
    EXPECT_EQ("", GetTextureFileName(NULL));
}

TEST_F(ScriptSettingsTest, PassSettingsFromTheAttributes)
{
    // Ids 0 to 11 except 6, which PassFields does not print. Two switches come as whole numbers: 0
    // turns depth write off, while 2 leaves lighting on.
    const std::string every = R"(
        { "id": 0, "name": "DepthReadCheckbox", "type": "bool", "value": false },
        { "id": 1, "name": "DepthWriteCheckbox", "type": "int", "value": 0 },
        { "id": 2, "name": "LightingCheckbox", "type": "int", "value": 2 },
        { "id": 3, "name": "RotationSpinner", "type": "float", "value": 0.5 },
        { "id": 4, "name": "USpinner", "type": "float", "value": 0.25 },
        { "id": 5, "name": "VSpinner", "type": "float", "value": -1.5 },
        { "id": 7, "name": "Filtering", "type": "bool", "value": false },
        { "id": 8, "name": "RotationSpinner2", "type": "float", "value": 2 },
        { "id": 9, "name": "USpinner2", "type": "float", "value": 3 },
        { "id": 10, "name": "VSpinner2", "type": "float", "value": 4 },
        { "id": 11, "name": "AlphaRejectionSpinner", "type": "int", "value": 128 })";
    // A parameter's name, in any case, decides whether a setting is read, but its value comes from
    // the setting's fixed id. "usPINNER2" at id 7 therefore makes the second U speed be read from
    // id 9, giving 7 and not 0.5. One QZ Mat is enough for every attribute of the material to be
    // read in order: the later USpinner turns 0.25 into 0.75, while alpha 9 stays because the
    // later attribute has none.
    struct Case {
        const char* what;
        std::string entries;  // the material's custom attributes
        std::string fields;
    } cases[] = {
        {"every parameter; a whole number other than 0 is true",
         R"({ "className": "QZ Mat", "parameters": [)" + every + "] }",
         "depthRead 0 depthWrite 0 lighting 1 filtering 0 alpha 128 layer1 0.25 -1.5 0.5 "
         "layer2 3 4 2"},
        {"Lighting unchecked, Alpha Rejection 128",
         R"({ "className": "QZ Mat", "parameters": [
              { "id": 2, "name": "LightingCheckbox", "type": "bool", "value": false },
              { "id": 11, "name": "AlphaRejectionSpinner", "type": "int", "value": 128 }] })",
         "depthRead 1 depthWrite 1 lighting 0 filtering 1 alpha 128 layer1 0 0 0 layer2 0 0 0"},
        {"names without regard to case, values by the fixed ids",
         R"({ "className": "QZ Mat", "parameters": [
              { "id": 7, "name": "usPINNER2", "type": "float", "value": 0.5 },
              { "id": 9, "name": "Other", "type": "float", "value": 7 }] })",
         "depthRead 1 depthWrite 1 lighting 1 filtering 1 alpha 5 layer1 0 0 0 layer2 7 0 0"},
        {"without a QZ Mat nothing is read",
         R"({ "className": "Other", "parameters": [)" + every + "] }", kStartValues},
        {"another attribute is read too once a QZ Mat is there, the later one winning",
         R"({ "className": "QZ Mat", "parameters": [
              { "id": 4, "name": "USpinner", "type": "float", "value": 0.25 },
              { "id": 11, "name": "AlphaRejectionSpinner", "type": "int", "value": 9 }] },
            { "className": "Other", "parameters": [
              { "id": 4, "name": "USpinner", "type": "float", "value": 0.75 }] })",
         "depthRead 1 depthWrite 1 lighting 1 filtering 1 alpha 9 layer1 0.75 0 0 layer2 0 0 0"},
    };
    ExpectFields("customAttributes", cases, std::size(cases), PassFields);
}

}  // namespace
