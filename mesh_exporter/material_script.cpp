// The material script's blocks: one technique with a first pass of colours, pass settings,
// blending and texture units, and a second pass for a specular map.
#include "material_script.h"
#include "conversion.h"
#include "mesh_options.h"
#include "output_file.h"
#include <vector>

namespace {

typedef std::vector<std::string> Lines;

void WriteLines(FILE* stream, const Lines& lines)
{
    for (const std::string& line : lines)
        fputs(line.c_str(), stream);
}

std::string ColourLine(const char* keyword, const Color& c)
{
    return std::string("\t\t\t") + keyword + " " + FloatToString(c.r) + " " + FloatToString(c.g) +
           " " + FloatToString(c.b) + "\n";
}

std::string SpecularLine(const ScriptMaterial& r)
{
    return "\t\t\tspecular " + FloatToString(r.specular.r) + " " + FloatToString(r.specular.g) +
           " " + FloatToString(r.specular.b) + " " + FloatToString(r.specularLevel) + "\n";
}

// ScriptName keeps a file name with blanks together as one word of the script.
std::string TextureLine(const std::string& fileName)
{
    return "\t\t\t\ttexture " + ScriptName(fileName) + "\n";
}

// The reflection map: a sphere map for a refraction, a cube map otherwise.
Lines ReflectionLines(const ScriptMaterial& r)
{
    // In both forms the texture line comes first; WriteReflectionUnit counts on that when it
    // inserts its colour operation.
    if (r.isRefraction)
        return {TextureLine(r.reflectionMap), "\t\t\t\tenv_map spherical\n"};
    return {"\t\t\t\tcubic_texture " + ScriptName(r.reflectionMap) + " combinedUVW\n",
            "\t\t\t\tenv_map cubic_reflection\n", "\t\t\t\ttex_address_mode clamp\n"};
}

void WriteTextureUnit(FILE* stream, const Lines& lines)
{
    fputs("\t\t\ttexture_unit\n", stream);
    fputs("\t\t\t{\n", stream);
    WriteLines(stream, lines);
    fputs("\t\t\t}\n", stream);
}

// The texture units of the first pass; a unit's animation speeds come from its position:
// the first unit takes the first layer's, the second the second layer's, later ones none.
class FirstPassUnits {
public:
    FirstPassUnits(FILE* out, const ScriptMaterial& material) : stream(out), r(material) {}

    void Write()
    {
        if (r.hasDiffuseMap)
            WriteUnit({TextureLine(r.diffuseMap)}, true);
        if (r.hasSelfIllumMap) {
            // Next to a diffuse or filter map the illumination is added to the colour so far;
            // alone it multiplies the lit surface colour.
            bool added = r.hasDiffuseMap || r.hasFilterMap;
            WriteUnit({TextureLine(r.selfIllumMap),
                       added ? "\t\t\t\tcolour_op add\n" : "\t\t\t\tcolour_op modulate\n"},
                      true);
        }
        if (r.hasFilterMap)
            WriteFilterUnit();
        // With a specular map the reflection moves to the second pass, where that map scales it.
        if (r.hasReflectionMap && !r.hasSpecularMap)
            WriteReflectionUnit();
        if (r.hasFilterMap && r.hasDiffuseMap && !r.hasSpecularMap)
            WriteFilterUnit();
    }

private:
    void WriteFilterUnit()
    {
        WriteUnit({TextureLine(r.filterMap), "\t\t\t\tcolour_op modulate\n"}, true);
    }

    void WriteReflectionUnit()
    {
        Lines lines = ReflectionLines(r);
        lines.insert(lines.begin() + 1, "\t\t\t\tcolour_op add\n");
        // Passing false means a reflection unit gets no "filtering none" line, even when the
        // material turns filtering off.
        WriteUnit(lines, false);
    }

    // Takes the lines by value because it appends to them. The count goes up last, since
    // AppendAnimationLines reads it as the position of the unit being written.
    void WriteUnit(Lines lines, bool filtered)
    {
        if (filtered && !r.filtering)
            lines.push_back("\t\t\t\tfiltering none\n");
        AppendAnimationLines(lines);
        WriteTextureUnit(stream, lines);
        unitCount++;
    }

    void AppendAnimationLines(Lines& lines) const
    {
        // Positions count written units, not map kinds: with self-illumination and filter maps but
        // no diffuse map, the self-illumination unit takes uSpeed and the filter unit uSpeed2.
        if (unitCount >= 2)
            return;
        float u = unitCount == 0 ? r.uSpeed : r.uSpeed2;
        float v = unitCount == 0 ? r.vSpeed : r.vSpeed2;
        float rotation = unitCount == 0 ? r.rotationSpeed : r.rotationSpeed2;
        // One nonzero speed is enough to write both, as scroll_anim takes a pair.
        if (u != 0.0f || v != 0.0f)
            lines.push_back("\t\t\t\tscroll_anim " + FloatToString(u) + " " + FloatToString(v) +
                            "\n");
        if (rotation != 0.0f)
            lines.push_back("\t\t\t\trotate_anim " + FloatToString(rotation) + "\n");
    }

    FILE* stream;
    // Only a reference, so the material must outlive this object; WriteFirstPass uses it as a
    // temporary within one statement.
    const ScriptMaterial& r;
    int unitCount = 0;
};

// At most one blending choice: an opacity map, else a lone self-illumination map, else a
// filter map.
Lines BlendingLines(const ScriptMaterial& r)
{
    // The order of the tests is the priority: a material with both an opacity and a filter map
    // gets alpha_blend and no modulate. The rejection threshold is written only in this case.
    if (r.hasOpacityMap)
        return {"\t\t\tscene_blend alpha_blend\n",
                "\t\t\talpha_rejection greater " + IntToString(r.alphaRejection) + "\n"};
    if (!r.hasDiffuseMap && r.hasSelfIllumMap)
        return {"\t\t\tscene_blend one one\n"};
    if (r.hasFilterMap)
        return {"\t\t\tscene_blend modulate\n"};
    // No line leaves OGRE's default, an opaque pass that replaces what is behind it.
    return {};
}

// Writes only departures from OGRE's defaults, where depth writing, depth checking and lighting
// are all on. A material with all three set gives no lines.
Lines PassSettingLines(const ScriptMaterial& r)
{
    Lines lines;
    if (!r.depthWrite)
        lines.push_back("\t\t\tdepth_write off\n");
    if (!r.depthRead)
        lines.push_back("\t\t\tdepth_check off\n");
    if (!r.lighting)
        lines.push_back("\t\t\tlighting off\n");
    return lines;
}

void WriteFirstPass(FILE* stream, const ScriptMaterial& r)
{
    fputs("\t\tpass\n", stream);
    fputs("\t\t{\n", stream);
    fputs(ColourLine("ambient", r.ambient).c_str(), stream);
    // With this option the diffuse colour comes from the mesh's vertex colours, and the material's
    // own diffuse colour is not written.
    if (g_vertexColors)
        fputs("\t\t\tdiffuse vertexcolour\n", stream);
    else
        fputs(ColourLine("diffuse", r.diffuse).c_str(), stream);
    // A specular map blacks out the highlight here, because the second pass brings the specular
    // part, scaled by the map.
    fputs(r.hasSpecularMap ? "\t\t\tspecular 0 0 0 0\n" : SpecularLine(r).c_str(), stream);
    fputs(ColourLine("emissive", r.emissive).c_str(), stream);
    WriteLines(stream, PassSettingLines(r));
    WriteLines(stream, BlendingLines(r));
    FirstPassUnits(stream, r).Write();
    fputs("\t\t}\n", stream);
}

// The reflection added over the lit first pass, its strength from the specular map.
void WriteReflectionSpecularPass(FILE* stream, const ScriptMaterial& r)
{
    // With lighting off and additive blending the pass contributes only its textures: the first
    // unit supplies the reflection, the second multiplies it by the specular map.
    WriteLines(stream, {"\t\t\tlighting off\n", "\t\t\tscene_blend add\n", "\t\t\tambient 0 0 0\n",
                        "\t\t\tdiffuse 0 0 0\n", "\t\t\temissive 0 0 0\n"});
    WriteTextureUnit(stream, ReflectionLines(r));
    WriteTextureUnit(stream, {TextureLine(r.specularMap),
                              "\t\t\t\tcolour_op_ex modulate src_texture src_current\n"});
}

void WriteSpecularPass(FILE* stream, const ScriptMaterial& r)
{
    // The first two factors blend colour: the highlight times its alpha is added to the first
    // pass. The zero pair applies to the alpha channel, which ends up 0.
    WriteLines(stream, {"\t\t\tseparate_scene_blend src_alpha one zero zero\n",
                        "\t\t\tambient 0 0 0\n", "\t\t\tdiffuse 0 0 0\n", SpecularLine(r)});
    // src_specular is the lit specular colour, so the map scales the highlight texel by texel.
    WriteTextureUnit(stream, {TextureLine(r.specularMap),
                              "\t\t\t\tcolour_op_ex modulate src_texture src_specular\n"});
}

void WriteSecondPass(FILE* stream, const ScriptMaterial& r)
{
    fputs("\t\tpass\n", stream);
    fputs("\t\t{\n", stream);
    if (r.hasReflectionMap)
        WriteReflectionSpecularPass(stream, r);
    else
        WriteSpecularPass(stream, r);
    fputs("\t\t}\n", stream);
}

}  // namespace

// A name such as brick.png stays bare, while brick wall.png and C:/brick.png are quoted for their
// blank and colon.
std::string ScriptName(const std::string& name)
{
    // OGRE's script reader ends a bare word at a blank, a line end, a brace or a colon, and
    // reads a word that begins with a quote, "$", "//" or "/*" as a string, a variable or a
    // comment.
    bool bare = name.find_first_of(" \t\n\r{}:\"") == std::string::npos &&
                name.compare(0, 1, "$") != 0 && name.compare(0, 2, "//") != 0 &&
                name.compare(0, 2, "/*") != 0;
    if (bare)
        return name;
    std::string quoted = "\"";
    for (char c : name) {
        // Inside quotes a quote or backslash gets a backslash before it, otherwise an inner quote
        // would end the string early. A bare name keeps its backslashes single.
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return quoted + "\"";
}

void WriteMaterialBlock(FILE* stream, const ScriptMaterial& r)
{
    fputs(("material " + ScriptName(r.name) + "\n").c_str(), stream);
    fputs("{\n", stream);
    fputs("\ttechnique\n", stream);
    fputs("\t{\n", stream);
    WriteFirstPass(stream, r);
    // Only a specular map calls for a second pass; a reflection without one is already a unit of
    // the first.
    if (r.hasSpecularMap)
        WriteSecondPass(stream, r);
    fputs("\t}\n", stream);
    fputs("}\n", stream);
}

bool WriteMaterialScript(FILE* stream, const ExportMaterials& materials)
{
    for (const MaterialPair& entry : materials.MaterialOrder)
        WriteMaterialBlock(stream, BuildScriptMaterial(materials, entry.materialIndex));
    // The stream is closed here, so the caller must not use it again. The result decides, together
    // with that of the XML file, whether the converter runs.
    return CloseOutputFile(stream);
}
