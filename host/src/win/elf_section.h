// Reads one named section of an ELF file (the resource data our build attaches to libraries).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace maxhost::win {

// The bytes of section `name`, or nullopt when the file has no such section. Throws
// ResFormatError when the file is not a well-formed ELF file.
std::optional<std::vector<uint8_t>> ReadElfSection(const std::vector<uint8_t>& file,
                                                   const std::string& name);

}  // namespace maxhost::win
