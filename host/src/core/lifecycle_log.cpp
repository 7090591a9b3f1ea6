/*
 * Holds one list of text lines shared by all callers, created on first use, and turns addresses
 * into hexadecimal text.
 */
#include "maxhost/plugins.h"
#include <cstdint>
#include <cstdio>

namespace maxhost {

std::vector<std::string>& LifecycleLog() {
    static std::vector<std::string> log;
    return log;
}

std::string AddressText(const void* address) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%llx",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(address)));
    return text;
}

}  // namespace maxhost
