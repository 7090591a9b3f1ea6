// What the scene reader and writer share: the JSON type, the texts of class ids and the
// shared spellings of the format.
#pragma once
#include "maxhost/scene.h"
#include <nlohmann/json.hpp>

namespace maxhost {

// Objects keep the file's key order, so that saved scenes read like written ones.
using Json = nlohmann::ordered_json;

// Every error of a scene file goes through here: "FILE: WHERE: CAUSE" (WHERE is a JSON
// pointer; without one, "FILE: CAUSE").
[[noreturn]] void SceneFileError(int exitStatus, const std::string& file,
                                 const std::string& where, const std::string& cause);

// The shortest decimal that reads back as the same float.
Json FloatJson(float value);
// A class id as the file writes it: two hexadecimal texts.
Json ClassIdJson(Class_ID cls);
std::string ClassIdText(Class_ID cls);  // "(0x389D4B26, 0x492D2E2A)" for messages

// Named classes of materials, lights, helpers and transform controllers; every other class
// is written as its id.
struct ClassName {
    const char* name;
    Class_ID cls;
};
extern const ClassName kMaterialClasses[3];
extern const ClassName kLightClasses[3];
extern const ClassName kHelperClasses[2];
extern const ClassName kControllerClasses[4];

// The class's name from the table, or its id.
Json ClassJson(Class_ID cls, const ClassName* table, size_t count);
// The table's entry of the name, or NULL.
const ClassName* FindClassName(const std::string& name, const ClassName* table, size_t count);
// The table's names for messages: "point, dummy".
std::string ClassNameList(const ClassName* table, size_t count);
Json PointJson(const Point3& p);
Json ColorJson(const Color& c);

// Names of the parameter types of attributes that a scene defines itself.
struct ParamTypeName {
    const char* name;
    ParamType2 type;
};
extern const ParamTypeName kParamTypes[4];

}  // namespace maxhost
