// The names of the transform controller classes in scene files.
#pragma once
#include "maxtypes.h"
#include <string>

namespace maxhost {

struct ControllerName {
    const char* name;
    Class_ID cls;
};

// NULL for a name that is none of "prs", "bipedSlave", "bipedBody", "footprint".
const ControllerName* FindControllerName(const std::string& name);
const char* ControllerNameOf(Class_ID cls);  // NULL for a class without a name
std::string ControllerNameList();            // "prs, bipedSlave, bipedBody, footprint or none"

}  // namespace maxhost
