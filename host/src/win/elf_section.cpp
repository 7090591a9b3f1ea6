#include "elf_section.h"
#include "res_format.h"

#include <elf.h>
#include <cstring>

namespace maxhost::win {

namespace {

// Header fields of both ELF classes, widened.
struct Section {
    uint32_t name;
    uint64_t offset;
    uint64_t size;
    uint32_t type;
};

template <typename T>
T ReadAt(const std::vector<uint8_t>& file, uint64_t offset) {
    if (offset > file.size() || file.size() - offset < sizeof(T))
        throw ResFormatError("ELF structure at offset " + std::to_string(offset) +
                             " lies past the end of the file");
    T value;
    std::memcpy(&value, file.data() + offset, sizeof(T));
    return value;
}

template <typename Ehdr, typename Shdr>
std::vector<Section> ReadSections(const std::vector<uint8_t>& file, uint16_t* namesIndex) {
    Ehdr header = ReadAt<Ehdr>(file, 0);
    if (header.e_shnum != 0 && header.e_shentsize != sizeof(Shdr))
        throw ResFormatError("ELF section headers have an unexpected size");
    *namesIndex = header.e_shstrndx;
    std::vector<Section> sections;
    for (uint16_t i = 0; i < header.e_shnum; ++i) {
        Shdr shdr = ReadAt<Shdr>(file, header.e_shoff + uint64_t{i} * sizeof(Shdr));
        sections.push_back({shdr.sh_name, shdr.sh_offset, shdr.sh_size, shdr.sh_type});
    }
    return sections;
}

std::string SectionName(const std::vector<uint8_t>& file, const Section& names, uint32_t at) {
    if (at >= names.size || names.offset + names.size > file.size())
        throw ResFormatError("ELF section name lies outside the name table");
    const char* start = reinterpret_cast<const char*>(file.data() + names.offset + at);
    return std::string(start, strnlen(start, names.size - at));
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadElfSection(const std::vector<uint8_t>& file,
                                                   const std::string& name) {
    if (file.size() < EI_NIDENT || std::memcmp(file.data(), ELFMAG, SELFMAG) != 0)
        throw ResFormatError("not an ELF file");
    uint16_t namesIndex = 0;
    std::vector<Section> sections = file[EI_CLASS] == ELFCLASS64
        ? ReadSections<Elf64_Ehdr, Elf64_Shdr>(file, &namesIndex)
        : ReadSections<Elf32_Ehdr, Elf32_Shdr>(file, &namesIndex);
    if (sections.empty())
        return std::nullopt;
    if (namesIndex >= sections.size())
        throw ResFormatError("ELF section name table index is out of range");
    for (const Section& section : sections) {
        if (section.type == SHT_NOBITS || SectionName(file, sections[namesIndex], section.name) != name)
            continue;
        if (section.offset > file.size() || file.size() - section.offset < section.size)
            throw ResFormatError("ELF section " + name + " lies past the end of the file");
        return std::vector<uint8_t>(file.begin() + section.offset,
                                    file.begin() + section.offset + section.size);
    }
    return std::nullopt;
}

}  // namespace maxhost::win
