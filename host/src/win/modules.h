// The registry of module handles and their parsed resources.
#pragma once
#include "res_format.h"

#include <maxhost/resources.h>

namespace maxhost::win {

struct Module {
    std::string file;
    void* dlhandle = nullptr;
    std::vector<ResEntry> resources;
};

// The module of a handle, or nullptr for NULL and for handles that were never registered.
const Module* FindModule(HINSTANCE handle);

// The entry of that type and ordinal name. When several languages have it, the neutral one
// wins, then English (United States), then the first in the file, as Windows picks for a
// process whose user language is English (United States).
const ResEntry* FindEntry(HINSTANCE handle, WORD type, WORD name);

}  // namespace maxhost::win
