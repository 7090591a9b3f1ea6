// The material blocks of the script, line by line: colours, pass settings, the one blending
// choice, the texture units with their layer speeds, both forms of the second pass, and the
// blocks of a whole script in sort order.
#include "content_fixture.h"
#include "material_script.h"
#include "test_files.h"
#include <functional>

namespace {

using content::ContentTest;

// The writer prints to a FILE, so the stream is a growing memory buffer here, and the whole block
// comes back as one string to compare.
std::string Block(const ScriptMaterial& r)
{
    char* buffer = NULL;
    size_t size = 0;
    FILE* stream = open_memstream(&buffer, &size);
    WriteMaterialBlock(stream, r);
    // Closing comes before the copy: buffer and size hold the final text once the memory stream
    // has been flushed or closed.
    fclose(stream);
    std::string text(buffer, size);
    // The buffer was allocated by the stream and is the caller's to free; text holds its own copy
    // by now.
    free(buffer);
    return text;
}

// Wraps the given lines in a unit at the depth of a pass's content, three tabs. The lines must
// bring their own four tabs and line ends.
std::string Unit(const std::string& lines)
{
    return "\t\t\ttexture_unit\n\t\t\t{\n" + lines + "\t\t\t}\n";
}

// A record with distinct colours and speeds on both layers, so that every line shows where
// its values come from.
ScriptMaterial Record()
{
    ScriptMaterial r;
    r.name = "M";
    r.ambient = Color(0.1f, 0.2f, 0.3f);
    r.diffuse = Color(0.4f, 0.5f, 0.6f);
    // Written as "0.5 0.5 0.5 0.25": the writer prints the colour as it stands and puts the level
    // behind it as the fourth number. Multiplying the colour by the level belongs to the steps
    // before the writer, as the brick wall test shows.
    r.specular = Color(0.5f, 0.5f, 0.5f);
    r.specularLevel = 0.25f;
    r.uSpeed = 1;
    r.vSpeed = 2;
    r.rotationSpeed = 3;
    r.uSpeed2 = 4;
    r.vSpeed2 = 5;
    r.rotationSpeed2 = 6;
    return r;
}

// The expected texts are put together from the pieces below. This one opens three braces: kPassEnd
// closes the pass, kTail the technique and the material. A piece built from others must stay below
// them, because these strings are initialised in the order of their definition and an earlier use
// would read a string not yet constructed.
const std::string kHead = "material M\n{\n\ttechnique\n\t{\n\t\tpass\n\t\t{\n";
const std::string kAmbientDiffuse = "\t\t\tambient 0.1 0.2 0.3\n\t\t\tdiffuse 0.4 0.5 0.6\n";
const std::string kSpecular = "\t\t\tspecular 0.5 0.5 0.5 0.25\n";
const std::string kEmissive = "\t\t\temissive 0 0 0\n";
const std::string kColours = kAmbientDiffuse + kSpecular + kEmissive;
// With a specular map the first pass writes a black specular colour and level 0. The record's own
// colour moves to the second pass, where the map can weight it.
const std::string kColoursWithSpecularMap =
    kAmbientDiffuse + "\t\t\tspecular 0 0 0 0\n" + kEmissive;
const std::string kPassEnd = "\t\t}\n";
const std::string kTail = "\t}\n}\n";
// The speeds 1 2 3 belong to the first layer and 4 5 6 to the second, so a unit that took the
// wrong layer's speeds fails the comparison.
const std::string kLayer1 = "\t\t\t\tscroll_anim 1 2\n\t\t\t\trotate_anim 3\n";
const std::string kLayer2 = "\t\t\t\tscroll_anim 4 5\n\t\t\t\trotate_anim 6\n";
const std::string kBlendModulate = "\t\t\tscene_blend modulate\n";
const std::string kBlendOneOne = "\t\t\tscene_blend one one\n";
const std::string kAdd = "\t\t\t\tcolour_op add\n";
const std::string kModulate = "\t\t\t\tcolour_op modulate\n";
const std::string kNoFiltering = "\t\t\t\tfiltering none\n";
const std::string kCubic = "\t\t\t\tcubic_texture env.tga combinedUVW\n";
const std::string kCubicEnv = "\t\t\t\tenv_map cubic_reflection\n\t\t\t\ttex_address_mode clamp\n";
const std::string kSphereEnv = "\t\t\t\tenv_map spherical\n";

// Takes the name exactly as it must appear in the script. Tests of quoted names pass the quotes
// and escapes themselves, so the expectation does not depend on ScriptName.
std::string Texture(const std::string& name)
{
    return "\t\t\t\ttexture " + name + "\n";
}

// This and the next helpers each switch on one map and name it, leaving the rest of the record
// alone, so a case can combine them freely. A case that wants another name must set it after the
// call.
void Diffuse(ScriptMaterial& r) { r.hasDiffuseMap = true; r.diffuseMap = "d.tga"; }
void SelfIllum(ScriptMaterial& r) { r.hasSelfIllumMap = true; r.selfIllumMap = "glow.tga"; }
void Filter(ScriptMaterial& r) { r.hasFilterMap = true; r.filterMap = "tint.tga"; }
void Specular(ScriptMaterial& r) { r.hasSpecularMap = true; r.specularMap = "s.tga"; }
void Opacity(ScriptMaterial& r) { r.hasOpacityMap = true; r.opacityMap = "alpha.tga"; }
void Reflection(ScriptMaterial& r) { r.hasReflectionMap = true; r.reflectionMap = "env.tga"; }
// A refraction uses the fields of the reflection, with isRefraction telling them apart, so one
// record holds either of the two. The flag turns the cube map into a plain texture with a
// spherical environment map.
void Refraction(ScriptMaterial& r)
{
    r.hasReflectionMap = true;
    r.reflectionMap = "glass.tga";
    r.isRefraction = true;
}

// The blending adds the pass to the picture, weighted by its source alpha, and writes zero to the
// alpha channel. Black ambient and diffuse leave the specular light as the lit part of the pass.
// The pass is still open at the end, so that units can follow.
const std::string kSpecularPassHead =
    "\t\tpass\n\t\t{\n\t\t\tseparate_scene_blend src_alpha one zero zero\n"
    "\t\t\tambient 0 0 0\n\t\t\tdiffuse 0 0 0\n" + kSpecular;
// Multiplies the texture with the specular light of the pass.
const std::string kSpecularOp = "\t\t\t\tcolour_op_ex modulate src_texture src_specular\n";
const std::string kSpecularPass =
    kSpecularPassHead + Unit(Texture("s.tga") + kSpecularOp) + kPassEnd;
// Used instead of kSpecularPassHead when there is a reflection or refraction as well. Lighting is
// off, so there is no specular colour to write, and the environment map itself is added to the
// picture.
const std::string kReflectionPassHead =
    "\t\tpass\n\t\t{\n\t\t\tlighting off\n\t\t\tscene_blend add\n\t\t\tambient 0 0 0\n"
    "\t\t\tdiffuse 0 0 0\n\t\t\temissive 0 0 0\n";
// The specular map multiplies what the environment unit before it produced (src_current), so the
// reflection shows where the map is bright. This piece already closes the pass; a case that uses
// it must not append kPassEnd again.
const std::string kSpecularOverReflection =
    Unit(Texture("s.tga") + "\t\t\t\tcolour_op_ex modulate src_texture src_current\n") + kPassEnd;

// One comparison: setUp changes a fresh Record() and passes is the text expected for it. Since
// kTail closes no pass, passes has to end with the closing brace of its last pass.
struct BlockCase {
    const char* what;
    std::function<void(ScriptMaterial&)> setUp;
    std::string passes;  // everything between the first pass's "{" and the technique's end
};

class ScriptWriterTest : public ContentTest {
protected:
    // Runs all the cases even when one fails, and the failure names the case by its what text.
    void ExpectBlocks(const std::vector<BlockCase>& cases)
    {
        for (const BlockCase& c : cases) {
            // A new record for each case keeps the changes of one setUp out of the next.
            ScriptMaterial r = Record();
            c.setUp(r);
            EXPECT_EQ(kHead + c.passes + kTail, Block(r)) << c.what;
        }
    }
};

TEST_F(ScriptWriterTest, WorkedExampleBrickWall)
{
    Load(R"({ "id": "brick", "name": "Brick Wall", "ambient": [0.2, 0.2, 0.2],
              "diffuse": [0.8, 0.6, 0.4], "specular": [0.9, 0.9, 0.9], "specularLevel": 0.5,
              "selfIllumColor": [0, 0, 0],
              "maps": [{ "slot": 1, "bitmap": "C:\\maps\\brick.tga", "on": true }],
              "customAttributes": [{ "className": "QZ Mat", "parameters": [
                { "id": 4, "name": "USpinner", "type": "float", "value": 0.25 },
                { "id": 11, "name": "AlphaRejectionSpinner", "type": "int", "value": 5 }] }] })",
         "");
    ExportMaterials materials;
    CollectMaterials(Material("brick"), std::string(), materials);
    EXPECT_EQ("material Brick_Wall\n"
              "{\n"
              "\ttechnique\n"
              "\t{\n"
              "\t\tpass\n"
              "\t\t{\n"
              "\t\t\tambient 0.2 0.2 0.2\n"
              "\t\t\tdiffuse 0.8 0.6 0.4\n"
              "\t\t\tspecular 0.45 0.45 0.45 0.5\n"
              "\t\t\temissive 0 0 0\n"
              "\t\t\ttexture_unit\n"
              "\t\t\t{\n"
              "\t\t\t\ttexture brick.tga\n"
              "\t\t\t\tscroll_anim 0.25 0\n"
              "\t\t\t}\n"
              "\t\t}\n"
              "\t}\n"
              "}\n",
              Block(BuildScriptMaterial(materials, 0)));
}

// Pins the defaults for a material that gives nothing but its name: six opening lines, four
// colours and three closing braces. Neither a texture unit nor a blending line may appear.
TEST_F(ScriptWriterTest, MaterialWithoutMapsOrAttributeHasThirteenLines)
{
    Load(R"({ "id": "plain", "name": "Plain" })", "");
    ExportMaterials materials;
    CollectMaterials(Material("plain"), std::string(), materials);
    EXPECT_EQ("material Plain\n{\n\ttechnique\n\t{\n\t\tpass\n\t\t{\n"
              "\t\t\tambient 0.588235 0.588235 0.588235\n"
              "\t\t\tdiffuse 0.588235 0.588235 0.588235\n"
              "\t\t\tspecular 0 0 0 0\n"
              "\t\t\temissive 0 0 0\n"
              "\t\t}\n\t}\n}\n",
              Block(BuildScriptMaterial(materials, 0)));
}

// A setting that is on writes nothing, and one that is off writes its own line. The lines follow
// the colours in a fixed order, whichever flags were set first.
TEST_F(ScriptWriterTest, PassSettingLinesInTheirOrder)
{
    ExpectBlocks({
        {"all on: no line", [](ScriptMaterial&) {}, kColours + kPassEnd},
        {"depth write, depth check, lighting, then the blending",
         [](ScriptMaterial& r) { r.depthWrite = false; r.depthRead = false; r.lighting = false;
                                 // The flag alone is enough for the alpha blending; the map has no
                                 // name here. The 5 in the rejection line is the record's default,
                                 // as Record() does not set it.
                                 r.hasOpacityMap = true; },
         kColours + "\t\t\tdepth_write off\n\t\t\tdepth_check off\n\t\t\tlighting off\n"
                    "\t\t\tscene_blend alpha_blend\n\t\t\talpha_rejection greater 5\n" + kPassEnd},
        {"depth check alone", [](ScriptMaterial& r) { r.depthRead = false; },
         kColours + "\t\t\tdepth_check off\n" + kPassEnd},
        {"lighting alone", [](ScriptMaterial& r) { r.lighting = false; },
         kColours + "\t\t\tlighting off\n" + kPassEnd},
    });
}

// At most one scene_blend line is written. An opacity map comes first; then self-illumination
// without a diffuse map gives "one one"; then a filter gives "modulate". Diffuse with
// self-illumination but no filter stays without blending, while all three together modulate.
TEST_F(ScriptWriterTest, OneBlendingChoiceAndTheUnitsOfTheFirstPass)
{
    // Units come in the order diffuse, self-illumination, filter, reflection, and last the filter
    // once more if it stands beside a diffuse map. Speeds go by position, not by kind: the first
    // unit written takes layer 1, the second layer 2, later ones none. So the filter scrolls with
    // 1 2 when alone, with 4 5 behind a diffuse map, and not at all as the third unit.
    // Self-illumination modulates when it is the only map and adds in the other cases.
    ExpectBlocks({
        {"diffuse", Diffuse, kColours + Unit(Texture("d.tga") + kLayer1) + kPassEnd},
        {"diffuse and self-illumination: no blending, the second unit adds",
         [](ScriptMaterial& r) { Diffuse(r); SelfIllum(r); },
         kColours + Unit(Texture("d.tga") + kLayer1) + Unit(Texture("glow.tga") + kAdd + kLayer2) +
             kPassEnd},
        {"self-illumination alone: additive, modulating the first layer", SelfIllum,
         kColours + kBlendOneOne + Unit(Texture("glow.tga") + kModulate + kLayer1) +
             kPassEnd},
        {"self-illumination over a filter: additive wins, no filter again",
         [](ScriptMaterial& r) { SelfIllum(r); Filter(r); },
         kColours + kBlendOneOne + Unit(Texture("glow.tga") + kAdd + kLayer1) +
             Unit(Texture("tint.tga") + kModulate + kLayer2) + kPassEnd},
        {"diffuse and filter: the filter again, third and without speeds",
         [](ScriptMaterial& r) { Diffuse(r); Filter(r); },
         kColours + kBlendModulate + Unit(Texture("d.tga") + kLayer1) +
             Unit(Texture("tint.tga") + kModulate + kLayer2) +
             Unit(Texture("tint.tga") + kModulate) +
             kPassEnd},
        {"filter alone", Filter,
         kColours + kBlendModulate + Unit(Texture("tint.tga") + kModulate + kLayer1) +
             kPassEnd},
        {"opacity: alpha blending, no unit and no name",
         [](ScriptMaterial& r) { Opacity(r); r.alphaRejection = -3; },
         kColours + "\t\t\tscene_blend alpha_blend\n\t\t\talpha_rejection greater -3\n" + kPassEnd},
        {"opacity wins over self-illumination and filter",
         [](ScriptMaterial& r) { Opacity(r); SelfIllum(r); Filter(r); },
         kColours + "\t\t\tscene_blend alpha_blend\n\t\t\talpha_rejection greater 5\n" +
             Unit(Texture("glow.tga") + kAdd + kLayer1) +
             Unit(Texture("tint.tga") + kModulate + kLayer2) + kPassEnd},
        {"reflection: a cube map", Reflection,
         kColours + Unit(kCubic + kAdd + kCubicEnv + kLayer1) + kPassEnd},
        {"refraction: a sphere map", Refraction,
         kColours + Unit(Texture("glass.tga") + kAdd + kSphereEnv + kLayer1) + kPassEnd},
        {"five units: from the third on no speeds",
         [](ScriptMaterial& r) { Diffuse(r); SelfIllum(r); Filter(r); Reflection(r); },
         kColours + kBlendModulate + Unit(Texture("d.tga") + kLayer1) +
             Unit(Texture("glow.tga") + kAdd + kLayer2) + Unit(Texture("tint.tga") + kModulate) +
             Unit(kCubic + kAdd + kCubicEnv) + Unit(Texture("tint.tga") + kModulate) + kPassEnd},
    });
}

// A specular map adds a second pass and blackens the specular colour of the first. It also drops
// the repeated filter unit, so diffuse and filter give two units here instead of three.
TEST_F(ScriptWriterTest, SecondPassForASpecularMap)
{
    // A reflection leaves the first pass and opens the second. There it has neither the add
    // operation nor layer speeds, since nothing lies below it in that pass. Depth and lighting
    // settings are not repeated in the second pass.
    ExpectBlocks({
        {"specular alone", Specular, kColoursWithSpecularMap + kPassEnd + kSpecularPass},
        {"with diffuse and filter: the filter once in the first pass",
         [](ScriptMaterial& r) { Specular(r); Diffuse(r); Filter(r); },
         kColoursWithSpecularMap + kBlendModulate + Unit(Texture("d.tga") + kLayer1) +
             Unit(Texture("tint.tga") + kModulate + kLayer2) + kPassEnd + kSpecularPass},
        {"over a reflection: the cube map moves to the second pass",
         [](ScriptMaterial& r) { Specular(r); Reflection(r); },
         kColoursWithSpecularMap + kPassEnd + kReflectionPassHead + Unit(kCubic + kCubicEnv) +
             kSpecularOverReflection},
        {"over a refraction",
         [](ScriptMaterial& r) { Specular(r); Refraction(r); },
         kColoursWithSpecularMap + kPassEnd + kReflectionPassHead +
             Unit(Texture("glass.tga") + kSphereEnv) + kSpecularOverReflection},
        {"pass settings stay in the first pass",
         [](ScriptMaterial& r) { Specular(r); r.lighting = false; r.depthWrite = false; },
         kColoursWithSpecularMap + "\t\t\tdepth_write off\n\t\t\tlighting off\n" + kPassEnd +
             kSpecularPass},
    });
}

// The filtering line stands after the colour operation and before the speeds. It goes to the
// diffuse, self-illumination and filter units, the repeated filter included, but not to the
// environment map or the units of the second pass.
TEST_F(ScriptWriterTest, FilteringOffMarksTheLayerUnitsOnly)
{
    ExpectBlocks({
        {"diffuse, self-illumination, filter; reflection and specular in the second pass",
         [](ScriptMaterial& r) {
             r.filtering = false;
             Diffuse(r); SelfIllum(r); Filter(r); Reflection(r); Specular(r);
         },
         kColoursWithSpecularMap + "\t\t\tscene_blend modulate\n" +
             Unit(Texture("d.tga") + kNoFiltering + kLayer1) +
             Unit(Texture("glow.tga") + kAdd + kNoFiltering + kLayer2) +
             Unit(Texture("tint.tga") + kModulate + kNoFiltering) + kPassEnd +
             kReflectionPassHead + Unit(kCubic + kCubicEnv) + kSpecularOverReflection},
        {"filter again and the reflection unit",
         [](ScriptMaterial& r) { r.filtering = false; Diffuse(r); Filter(r); Reflection(r); },
         kColours + kBlendModulate + Unit(Texture("d.tga") + kNoFiltering + kLayer1) +
             Unit(Texture("tint.tga") + kModulate + kNoFiltering + kLayer2) +
             Unit(kCubic + kAdd + kCubicEnv) +
             Unit(Texture("tint.tga") + kModulate + kNoFiltering) +
             kPassEnd},
    });
}

TEST_F(ScriptWriterTest, LayerSpeedLines)
{
    // The two scroll speeds share one line, written with both numbers as soon as either is not
    // zero; rotation has its own line. Negative zero equals zero and writes nothing, while 1e-7
    // counts as a speed because there is no tolerance. Its expected text has a three-digit
    // exponent, 1e-007, where C's own %g gives 1e-07.
    struct Case {
        float u, v, rotation;
        std::string lines;
    } cases[] = {
        {0, 0, 0, ""},
        {0, 0.5f, 0, "\t\t\t\tscroll_anim 0 0.5\n"},
        {0.25f, 0, 0, "\t\t\t\tscroll_anim 0.25 0\n"},
        {0, 0, 0.1f, "\t\t\t\trotate_anim 0.1\n"},
        {-0.25f, 0, -2, "\t\t\t\tscroll_anim -0.25 0\n\t\t\t\trotate_anim -2\n"},
        {-0.0f, -0.0f, -0.0f, ""},
        {1e-7f, 0, 0, "\t\t\t\tscroll_anim 1e-007 0\n"},
    };
    for (const Case& c : cases) {
        // The same speeds are tried on both layers: first has one unit, which takes layer 1, and
        // second has two, of which the self-illumination takes layer 2.
        ScriptMaterial first = Record(), second = Record();
        Diffuse(first);
        first.uSpeed = c.u;
        first.vSpeed = c.v;
        first.rotationSpeed = c.rotation;
        Diffuse(second);
        SelfIllum(second);
        second.uSpeed2 = c.u;
        second.vSpeed2 = c.v;
        second.rotationSpeed2 = c.rotation;
        EXPECT_EQ(kHead + kColours + Unit(Texture("d.tga") + c.lines) + kPassEnd + kTail,
                  Block(first))
            << c.u << " " << c.v << " " << c.rotation;
        // The diffuse unit must keep the speeds 1 2 3, which shows that the second layer's values
        // do not reach the first.
        EXPECT_EQ(kHead + kColours + Unit(Texture("d.tga") + kLayer1) +
                      Unit(Texture("glow.tga") + kAdd + c.lines) + kPassEnd + kTail,
                  Block(second))
            << c.u << " " << c.v << " " << c.rotation;
    }
}

TEST_F(ScriptWriterTest, VertexColoursReplaceTheFirstPassDiffuseOnly)
{
    // A global switch and not part of the record, so it applies to both blocks below.
    g_vertexColors = true;
    ScriptMaterial r = Record();
    Specular(r); Reflection(r);
    EXPECT_EQ(kHead + "\t\t\tambient 0.1 0.2 0.3\n\t\t\tdiffuse vertexcolour\n"
                      "\t\t\tspecular 0 0 0 0\n" + kEmissive + kPassEnd + kReflectionPassHead +
                  Unit(kCubic + kCubicEnv) + kSpecularOverReflection + kTail,
              Block(r));
    // Without a reflection the other form of the second pass is written; its diffuse must stay
    // black as well.
    ScriptMaterial plain = Record();
    Specular(plain);
    EXPECT_EQ(kHead + "\t\t\tambient 0.1 0.2 0.3\n\t\t\tdiffuse vertexcolour\n"
                      "\t\t\tspecular 0 0 0 0\n" + kEmissive + kPassEnd + kSpecularPass + kTail,
              Block(plain));
}

// What OGRE's script reader splits or misreads goes in quotes: blanks, line ends, braces,
// colons and quotes anywhere, "$", "//" and "/*" at the start. Everything else, a backslash
// outside quotes included, is read as it stands.
TEST(ScriptName, QuotesWhatOgreWouldMisread)
{
    struct Case {
        const char* name;
        const char* written;
    };
    // Inside quotes, a quote or backslash gets a backslash before it: a b\c becomes "a b\\c", but
    // a\b needs no quotes and stays unchanged. A single leading slash is harmless, as is "//"
    // further inside. An empty name stays empty, without quotes. Bytes above 127 do not cause
    // quoting either.
    const Case cases[] = {
        {"brick.tga", "brick.tga"},
        {"", ""},
        {"Box_Colours/Red_Paint", "Box_Colours/Red_Paint"},
        {"a#b;c,d=e(f)[g]*h", "a#b;c,d=e(f)[g]*h"},
        {"a$b//c/*d*/", "a$b//c/*d*/"},
        {"/a", "/a"},
        {"a\\b", "a\\b"},
        {"\xe9t\xe9.tga", "\xe9t\xe9.tga"},
        {"brick wall.tga", "\"brick wall.tga\""},
        {"sky\tbox", "\"sky\tbox\""},
        {"a\nb", "\"a\nb\""},
        {"a\rb", "\"a\rb\""},
        {"Metal_{old}", "\"Metal_{old}\""},
        {"wall{2}.tga", "\"wall{2}.tga\""},
        {"}", "\"}\""},
        {"Plain:Name", "\"Plain:Name\""},
        {"say\"hi\"", "\"say\\\"hi\\\"\""},
        {"a b\\c", "\"a b\\\\c\""},
        {"$var", "\"$var\""},
        {"//M/A", "\"//M/A\""},
        {"/*a", "\"/*a\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.written, ScriptName(c.name)) << '"' << c.name << '"';
}

// Every material name and texture or cube map name of a block goes through the one rule.
TEST_F(ScriptWriterTest, NamesAreWrittenThroughOneQuotingRule)
{
    // Each setUp calls the helper first and then replaces the name, because the helper would
    // overwrite it.
    ExpectBlocks({
        {"blank in a texture name",
         [](ScriptMaterial& r) { Diffuse(r); r.diffuseMap = "brick wall.tga"; },
         kColours + Unit(Texture("\"brick wall.tga\"") + kLayer1) + kPassEnd},
        {"tab in a cube map name",
         [](ScriptMaterial& r) { Reflection(r); r.reflectionMap = "sky\tbox.tga"; },
         kColours + Unit("\t\t\t\tcubic_texture \"sky\tbox.tga\" combinedUVW\n" + kAdd + kCubicEnv +
                         kLayer1) +
             kPassEnd},
        {"blank in the specular map of the second pass",
         [](ScriptMaterial& r) { Specular(r); r.specularMap = "s 2.tga"; },
         kColoursWithSpecularMap + kPassEnd + kSpecularPassHead +
             Unit(Texture("\"s 2.tga\"") + kSpecularOp) + kPassEnd},
        {"braces and a quote in a texture name",
         [](ScriptMaterial& r) { Diffuse(r); r.diffuseMap = "{a}\"b.tga"; },
         kColours + Unit(Texture("\"{a}\\\"b.tga\"") + kLayer1) + kPassEnd},
        {"self-illumination and filter maps",
         [](ScriptMaterial& r) {
             SelfIllum(r); r.selfIllumMap = "glow:1.tga";
             Filter(r); r.filterMap = "$tint.tga";
         },
         kColours + kBlendOneOne +
             Unit(Texture("\"glow:1.tga\"") + kAdd + kLayer1) +
             Unit(Texture("\"$tint.tga\"") + kModulate + kLayer2) + kPassEnd},
        {"refraction texture",
         [](ScriptMaterial& r) { Refraction(r); r.reflectionMap = "wet{1}.tga"; },
         kColours + Unit(Texture("\"wet{1}.tga\"") + kAdd + kSphereEnv + kLayer1) + kPassEnd},
        {"cube map and specular map of the second pass",
         [](ScriptMaterial& r) {
             Specular(r); r.specularMap = "s}.tga";
             Reflection(r); r.reflectionMap = "sky\nbox.tga";
         },
         kColoursWithSpecularMap + kPassEnd + kReflectionPassHead +
             Unit("\t\t\t\tcubic_texture \"sky\nbox.tga\" combinedUVW\n" + kCubicEnv) +
             Unit(Texture("\"s}.tga\"") +
                  "\t\t\t\tcolour_op_ex modulate src_texture src_current\n") +
             kPassEnd},
    });
    // The material's own name cannot go through ExpectBlocks, whose kHead is fixed to M. Finding
    // the line at position 0 checks that the block begins with it.
    ScriptMaterial named = Record();
    named.name = "{odd}\"name";
    EXPECT_EQ(0u, Block(named).find("material \"{odd}\\\"name\"\n{\n"));
    named.name = "Plain:Name";
    EXPECT_EQ(0u, Block(named).find("material \"Plain:Name\"\n{\n"));
}

// Slot 9 gave a name and slot 10 replaced it by an empty one: the reflection is written with
// the empty name, as OGRE's reader cannot take it (the only such block).
TEST_F(ScriptWriterTest, EmptyReflectionNameLeavesTwoBlanks)
{
    ScriptMaterial r = Record();
    // The flag decides that the unit is written, even though reflectionMap is still empty. The
    // blanks on both sides of the name then stand next to each other.
    r.hasReflectionMap = true;
    EXPECT_EQ(kHead + kColours +
                  Unit("\t\t\t\tcubic_texture  combinedUVW\n" + kAdd + kCubicEnv + kLayer1) +
                  kPassEnd + kTail,
              Block(r));
}

// Materials are ordered by DataIDSpinner, lowest first: D with -5, then B with 0. A and C have no
// such attribute and follow in the order in which the multi-material lists them.
TEST_F(ScriptWriterTest, ScriptHoldsTheBlocksInSortOrderWithoutBlankLines)
{
    // Builds the attribute list that gives a material its sort key.
    auto key = [](int value) {
        return R"([{ "className": "QZ Mat", "parameters": [
                    { "id": 6, "name": "DataIDSpinner", "type": "int", "value": )" +
               std::to_string(value) + " }] }]";
    };
    Load(R"({ "id": "A", "name": "A" }, { "id": "B", "name": "B", "customAttributes": )" + key(0) +
             R"( }, { "id": "C", "name": "C" },
                { "id": "D", "name": "D", "customAttributes": )" + key(-5) + R"( },
                { "id": "multi", "name": "Set", "class": "multi",
                  "subMaterials": ["A", "B", "C", "D"] })",
         "");
    maxhost::SceneNode* node = scene->AddNode("node");
    node->SetMtl(Material("multi"));
    ExportMaterials materials;
    CollectNodeMaterials({node}, materials);
    std::string expected;
    // The expected order is spelled out by id, and FindMaterial turns each into the index that
    // BuildScriptMaterial needs. The test therefore does not assume where a material lies in the
    // collection.
    for (const char* id : {"D", "B", "A", "C"})
        expected += Block(BuildScriptMaterial(materials, FindMaterial(materials.Materials,
                                                                      Material(id))));
    // D is named after its parent, Set/D, and its negative key puts it first.
    EXPECT_EQ(0u, expected.find("material Set/D\n{\n"));

    testfiles::TempFolder folder("script");
    FILE* stream = fopen((folder / "set.material").c_str(), "wt");
    ASSERT_NE(nullptr, stream);
    // The file is read straight after this call without being closed here, so the test relies on
    // the writer having put everything on disk when it returns.
    EXPECT_TRUE(WriteMaterialScript(stream, materials));
    std::string script = testfiles::ReadFile(folder / "set.material");
    EXPECT_EQ(expected, script);
    EXPECT_EQ(std::string::npos, script.find("\n\n"));
}

// An empty collection is a success, not an error: the writer returns true and leaves a file of
// length zero.
TEST_F(ScriptWriterTest, NoMaterialWritesAnEmptyScript)
{
    testfiles::TempFolder folder("script");
    FILE* stream = fopen((folder / "empty.material").c_str(), "wt");
    ASSERT_NE(nullptr, stream);
    EXPECT_TRUE(WriteMaterialScript(stream, ExportMaterials()));
    EXPECT_EQ("", testfiles::ReadFile(folder / "empty.material"));
}

}  // namespace
