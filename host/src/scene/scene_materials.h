// Texture maps of the stand-in's scenes.
#pragma once
#include "maxhost/scene.h"

namespace maxhost {

// Texture maps that keep what their constructor is given, a bitmap path in one and a class id in
// the other, and return it through the overridden getters.
class SceneBitmapTex : public BitmapTex {
public:
    explicit SceneBitmapTex(const std::string& path) : mapName(path) {}
    const MCHAR* GetMapName() override { return mapName.c_str(); }

private:
    std::string mapName;
};

class SceneTexmap : public Texmap {
public:
    explicit SceneTexmap(Class_ID cls) : classId(cls) {}
    Class_ID ClassID() override { return classId; }

private:
    Class_ID classId;
};

}  // namespace maxhost
