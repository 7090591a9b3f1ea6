// Shared pieces of the scene reader and writer.
#include "scene_json.h"
#include "maxhost/animation.h"
#include "maxhost/errors.h"
#include <charconv>
#include <cstdio>

namespace maxhost {

// Turns floats, points, colours and class ids into JSON or message text, and maps class names to
// ids and back through fixed tables. ClassJson searches a table by id and falls back to the id
// itself, while FindClassName searches by name and gives NULL when nothing matches. Table order is
// also the order of the names in ClassNameList's text.
const ClassName kMaterialClasses[3] = {
    {"standard", Class_ID(DMTL_CLASS_ID, 0)},
    {"multi", Class_ID(MULTI_CLASS_ID, 0)},
    {"shell", kShellMtlClassID},
};
const ClassName kLightClasses[3] = {
    {"omni", Class_ID(OMNI_LIGHT_CLASS_ID, 0)},
    {"spot", Class_ID(SPOT_LIGHT_CLASS_ID, 0)},
    {"directional", Class_ID(DIR_LIGHT_CLASS_ID, 0)},
};
const ClassName kHelperClasses[2] = {
    {"point", Class_ID(POINTHELP_CLASS_ID, 0)},
    {"dummy", Class_ID(DUMMY_CLASS_ID, 0)},
};
const ClassName kControllerClasses[4] = {
    {"prs", Class_ID(PRS_CONTROL_CLASS_ID, 0)},
    {"bipedSlave", BIPSLAVE_CONTROL_CLASS_ID},
    {"bipedBody", BIPBODY_CONTROL_CLASS_ID},
    {"footprint", FOOTPRINT_CLASS_ID},
};
const ParamTypeName kParamTypes[4] = {
    {"int", TYPE_INT},
    {"float", TYPE_FLOAT},
    {"bool", TYPE_BOOL},
    {"string", TYPE_STRING},
};

void SceneFileError(int exitStatus, const std::string& file, const std::string& where,
                    const std::string& cause)
{
    // Without a place its separator goes too, leaving "FILE: CAUSE".
    std::string place = where.empty() ? std::string() : where + ": ";
    throw HostError(exitStatus, file + ": " + place + cause);
}

Json FloatJson(float value)
{
    char text[64];
    // The digits are the fewest that identify the float, and reading them as a double keeps them
    // short in the file: 0.1f gives 0.1, where widening it directly would give
    // 0.10000000149011612. No terminating zero is written, so written.ptr marks the end.
    auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    std::from_chars(text, written.ptr, shortest);
    return Json(shortest);
}

namespace {

std::string WordText(ULONG word)
{
    char text[16];
    // Without padding: 0 becomes "0x0" and 255 "0xFF".
    std::snprintf(text, sizeof text, "0x%lX", static_cast<unsigned long>(word));
    return text;
}

}  // namespace

Json ClassJson(Class_ID cls, const ClassName* table, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (table[i].cls == cls)
            return table[i].name;
    }
    return ClassIdJson(cls);
}

const ClassName* FindClassName(const std::string& name, const ClassName* table, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (name == table[i].name)
            return &table[i];
    }
    return NULL;
}

std::string ClassNameList(const ClassName* table, size_t count)
{
    std::string names;
    for (size_t i = 0; i < count; ++i)
        names += std::string(i ? ", " : "") + table[i].name;
    return names;
}

Json PointJson(const Point3& p)
{
    return Json::array({FloatJson(p.x), FloatJson(p.y), FloatJson(p.z)});
}

Json ColorJson(const Color& c)
{
    return Json::array({FloatJson(c.r), FloatJson(c.g), FloatJson(c.b)});
}

Json ClassIdJson(Class_ID cls)
{
    return Json::array({WordText(cls.PartA()), WordText(cls.PartB())});
}

std::string ClassIdText(Class_ID cls)
{
    return "(" + WordText(cls.PartA()) + ", " + WordText(cls.PartB()) + ")";
}

}  // namespace maxhost
