// Fuzz target: the resource reader on bytes taken as a resource file and as a library whose
// ELF section ".rsrc" holds resource data; every entry is parsed as the host parses it.
#include "win/elf_section.h"
#include "win/res_format.h"
#include "win/resource_parsers.h"
#include <cstdint>
#include <vector>

namespace {

void ParseResources(const std::vector<uint8_t>& bytes)
{
    using maxhost::win::ResFormatError;
    try {
        for (const maxhost::win::ResEntry& entry : maxhost::win::ParseResFile(bytes)) {
            try {
                maxhost::win::ParseEntry(entry);
            } catch (const ResFormatError&) {
            }
        }
    } catch (const ResFormatError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<uint8_t> bytes(data, data + size);
    ParseResources(bytes);
    try {
        if (auto section = maxhost::win::ReadElfSection(bytes, ".rsrc"))
            ParseResources(*section);
    } catch (const maxhost::win::ResFormatError&) {
    }
    return 0;
}
