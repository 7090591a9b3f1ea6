// Materials and texture maps of the stand-in's scenes.
#include "scene_materials.h"

// The default for maps that do not name their slots: an empty name.
MSTR ISubMap::GetSubTexmapSlotName(int)
{
    return MSTR();
}

namespace maxhost {

namespace {

const int kStandardMapSlots = 12;

// A new standard material's colours: grey 150 ambient and diffuse, grey 229 specular.
const Color kDefaultDiffuse(150 / 255.0f, 150 / 255.0f, 150 / 255.0f);
// Channels run from 0 to 1, so 229 becomes about 0.898.
const Color kDefaultSpecular(229 / 255.0f, 229 / 255.0f, 229 / 255.0f);

}  // namespace

SceneMtl::SceneMtl(Class_ID cls, const std::string& mtlName)
    : classId(cls), multi(cls == Class_ID(MULTI_CLASS_ID, 0)), ambient(kDefaultDiffuse),
      diffuse(kDefaultDiffuse), specular(kDefaultSpecular)
{
    SetName(mtlName.c_str());
    // Only this class gets map slots here. Both lists have the same length, and each slot starts
    // switched on although it is empty.
    if (cls == Class_ID(DMTL_CLASS_ID, 0)) {
        maps.assign(kStandardMapSlots, NULL);
        mapOn.assign(kStandardMapSlots, true);
    }
}

Mtl* SceneMtl::GetSubMtl(int i)
{
    return i >= 0 && i < NumSubMtls() ? subMtls[size_t(i)] : NULL;
}

void SceneMtl::SetSubMtl(int i, Mtl* m)
{
    if (i < 0)
        return;
    // The list grows on demand: setting index 3 on an empty one gives four entries, the first
    // three NULL. A replaced material is not deleted.
    if (i >= NumSubMtls())
        subMtls.resize(size_t(i) + 1, NULL);
    subMtls[size_t(i)] = m;
}

Texmap* SceneMtl::GetSubTexmap(int i)
{
    return i >= 0 && i < NumSubTexmaps() ? maps[size_t(i)] : NULL;
}

void SceneMtl::SetSubTexmap(int i, Texmap* m)
{
    // Map slots, unlike sub-materials, do not grow; an index out of range is ignored.
    if (i >= 0 && i < NumSubTexmaps())
        maps[size_t(i)] = m;
}

int SceneMtl::SubTexmapOn(int i)
{
    // Tells only the switch, which can be on while the slot holds no map.
    return i >= 0 && i < NumSubTexmaps() && mapOn[size_t(i)];
}

void SceneMtl::SetSubTexmapOn(int i, bool on)
{
    if (i >= 0 && i < NumSubTexmaps())
        mapOn[size_t(i)] = on;
}

Texmap* NewBitmapTex(const std::string& mapName)
{
    return new SceneBitmapTex(mapName);
}

Texmap* NewTexmap(Class_ID cls)
{
    return new SceneTexmap(cls);
}

}  // namespace maxhost
