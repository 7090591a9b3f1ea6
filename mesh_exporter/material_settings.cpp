// The settings of a material's script block, read from the material, its texture maps and its
// "QZ Mat" attribute.
#include "material_settings.h"
#include "stdmat.h"

namespace {

const size_t kMapNameLimit = 511;

void ReadColours(Mtl* m, ScriptMaterial& r)
{
    r.diffuse = m->GetDiffuse(0, FALSE);
    r.ambient = m->GetAmbient(0, FALSE);
    r.specular = m->GetSpecular(0, FALSE);
    r.emissive = m->GetSelfIllumColor(0, FALSE);
    r.specularLevel = m->GetShinStr(0, FALSE);
    r.specular *= r.specularLevel;
}

// A slot gives a file name when it holds a map that is switched on; the name is empty for a
// map that is not a bitmap.
bool SlotFileName(Mtl* m, int slot, std::string& fileName)
{
    Texmap* map = m->GetSubTexmap(slot);
    if (map == NULL || !m->SubTexmapOn(slot))
        return false;
    fileName = GetTextureFileName(map);
    return true;
}

void ReadSlot(Mtl* m, int slot, bool& hasMap, std::string& fileName)
{
    if (SlotFileName(m, slot, fileName) && !fileName.empty())
        hasMap = true;
}

// The refraction map replaces the reflection map's name even by an empty one; only a name
// makes it a refraction.
void ReadRefractionSlot(Mtl* m, ScriptMaterial& r)
{
    if (SlotFileName(m, ID_RR, r.reflectionMap) && !r.reflectionMap.empty()) {
        r.isRefraction = true;
        r.hasReflectionMap = true;
    }
}

void ReadMaps(Mtl* m, ScriptMaterial& r)
{
    ReadSlot(m, ID_SH, r.hasSpecularMap, r.specularMap);
    if (!r.hasSpecularMap)
        ReadSlot(m, ID_SP, r.hasSpecularMap, r.specularMap);
    ReadSlot(m, ID_RL, r.hasReflectionMap, r.reflectionMap);
    ReadSlot(m, ID_FI, r.hasFilterMap, r.filterMap);
    ReadRefractionSlot(m, r);
    ReadSlot(m, ID_SI, r.hasSelfIllumMap, r.selfIllumMap);
    ReadSlot(m, ID_DI, r.hasDiffuseMap, r.diffuseMap);
    ReadSlot(m, ID_OP, r.hasOpacityMap, r.opacityMap);
}

void ReadPassSettings(Mtl* m, ScriptMaterial& r)
{
    int depthRead = r.depthRead, depthWrite = r.depthWrite, lighting = r.lighting;
    int filtering = r.filtering;
    ReadMaterialAttrib(m, {
        {"DepthReadCheckbox", 0, &depthRead, NULL},
        {"DepthWriteCheckbox", 1, &depthWrite, NULL},
        {"LightingCheckbox", 2, &lighting, NULL},
        {"RotationSpinner", 3, NULL, &r.rotationSpeed},
        {"USpinner", 4, NULL, &r.uSpeed},
        {"VSpinner", 5, NULL, &r.vSpeed},
        {"Filtering", 7, &filtering, NULL},
        {"RotationSpinner2", 8, NULL, &r.rotationSpeed2},
        {"USpinner2", 9, NULL, &r.uSpeed2},
        {"VSpinner2", 10, NULL, &r.vSpeed2},
        {"AlphaRejectionSpinner", 11, &r.alphaRejection, NULL},
    });
    r.depthRead = depthRead != 0;
    r.depthWrite = depthWrite != 0;
    r.lighting = lighting != 0;
    r.filtering = filtering != 0;
}

}  // namespace

ScriptMaterial BuildScriptMaterial(const ExportMaterials& materials, int i)
{
    Mtl* m = materials.Materials[i];
    ScriptMaterial r;
    ReadColours(m, r);
    r.name = ExportedMaterialName(materials, i);
    ReadMaps(m, r);
    ReadPassSettings(m, r);
    return r;
}

std::string GetTextureFileName(Texmap* map)
{
    if (map == NULL || map->ClassID() != Class_ID(BMTEX_CLASS_ID, 0))
        return std::string();
    const char* mapName = static_cast<BitmapTex*>(map)->GetMapName();
    std::string path(mapName != NULL ? mapName : "");
    if (path.size() > kMapNameLimit)
        path.resize(kMapNameLimit);
    size_t separator = path.find_last_of("/\\");
    if (separator != std::string::npos)
        path.erase(0, separator + 1);
    return path;
}
