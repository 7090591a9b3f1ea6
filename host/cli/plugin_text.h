// Texts that plug-ins return, which may be NULL.
#pragma once
#include "maxtypes.h"
#include <string>

namespace maxhost::cli {

inline std::string PluginText(const MCHAR* text)
{
    return text ? std::string(text) : std::string();
}

}  // namespace maxhost::cli
