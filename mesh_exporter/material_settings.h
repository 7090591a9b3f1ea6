// What the material script writes of one material: its colours, the file names of its maps
// and the pass settings of its "QZ Mat" attribute.
#pragma once
#include "materials.h"
#include <string>

struct ScriptMaterial {
    std::string name;  // ExportedMaterialName
    Color ambient;
    Color diffuse;
    Color specular;  // already multiplied by specularLevel
    float specularLevel = 0.0f;
    Color emissive;

    bool hasDiffuseMap = false;
    std::string diffuseMap;
    bool hasSpecularMap = false;
    std::string specularMap;
    bool hasReflectionMap = false;
    std::string reflectionMap;  // emptied by a slot-10 map without a file name; the flag stays
    bool isRefraction = false;
    bool hasFilterMap = false;
    std::string filterMap;
    bool hasSelfIllumMap = false;
    std::string selfIllumMap;
    bool hasOpacityMap = false;
    std::string opacityMap;

    bool depthRead = true;
    bool depthWrite = true;
    bool lighting = true;
    bool filtering = true;
    int alphaRejection = 5;
    float rotationSpeed = 0.0f;  // first texture layer
    float uSpeed = 0.0f;
    float vSpeed = 0.0f;
    float rotationSpeed2 = 0.0f;  // second texture layer
    float uSpeed2 = 0.0f;
    float vSpeed2 = 0.0f;
};

ScriptMaterial BuildScriptMaterial(const ExportMaterials& materials, int i);
// The bare file name of a bitmap texture map: the text after the last "/" or "\" of its
// path; empty for none or a map of another class.
std::string GetTextureFileName(Texmap* map);
