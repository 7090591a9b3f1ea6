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

[[noreturn]] void Refuse(const std::string& field, const std::string& cause) {
    throw ResFormatError("ELF field " + field + ": " + cause);
}

// Whether `count` items of `itemSize` bytes from `offset` lie inside the file. Compares against
// what is left of the file, so that no huge offset or count can wrap around.
bool FitsInFile(const std::vector<uint8_t>& file, uint64_t offset, uint64_t count, uint64_t itemSize) {
    if (offset > file.size())
        return false;
    uint64_t left = file.size() - offset;
    return itemSize == 0 || count <= left / itemSize;
}

template <typename T>
T ReadAt(const std::vector<uint8_t>& file, uint64_t offset) {
    T value;
    std::memcpy(&value, file.data() + offset, sizeof(T));
    return value;
}

template <typename Ehdr, typename Shdr>
std::vector<Section> ReadSections(const std::vector<uint8_t>& file, uint16_t* namesIndex) {
    if (!FitsInFile(file, 0, 1, sizeof(Ehdr)))
        Refuse("e_ehsize", "the ELF header runs past the end of the file");
    Ehdr header = ReadAt<Ehdr>(file, 0);
    *namesIndex = header.e_shstrndx;
    if (header.e_shnum == 0)
        return {};
    if (header.e_shentsize != sizeof(Shdr))
        Refuse("e_shentsize", "section headers of " + std::to_string(header.e_shentsize) +
                                  " bytes where " + std::to_string(sizeof(Shdr)) + " were expected");
    if (!FitsInFile(file, header.e_shoff, header.e_shnum, sizeof(Shdr)))
        Refuse("e_shoff", std::to_string(header.e_shnum) + " section headers at offset " +
                              std::to_string(header.e_shoff) + " run past the end of the file");
    std::vector<Section> sections;
    for (uint16_t i = 0; i < header.e_shnum; ++i) {
        Shdr shdr = ReadAt<Shdr>(file, header.e_shoff + uint64_t{i} * sizeof(Shdr));
        sections.push_back({shdr.sh_name, shdr.sh_offset, shdr.sh_size, shdr.sh_type});
    }
    return sections;
}

void CheckContents(const std::vector<uint8_t>& file, const Section& section, const std::string& what) {
    if (!FitsInFile(file, section.offset, section.size, 1))
        Refuse("sh_offset", what + " at offset " + std::to_string(section.offset) + " of " +
                                std::to_string(section.size) + " bytes runs past the end of the file");
}

std::string SectionName(const std::vector<uint8_t>& file, const Section& names, uint32_t at) {
    if (at >= names.size)
        Refuse("sh_name", "name " + std::to_string(at) + " lies outside the section name table");
    const char* start = reinterpret_cast<const char*>(file.data() + names.offset + at);
    return std::string(start, strnlen(start, names.size - at));
}

}  // namespace

std::optional<std::vector<uint8_t>> ReadElfSection(const std::vector<uint8_t>& file,
                                                   const std::string& name) {
    if (file.size() < EI_NIDENT || std::memcmp(file.data(), ELFMAG, SELFMAG) != 0)
        throw ResFormatError("not an ELF file");
    if (file[EI_CLASS] != ELFCLASS64 && file[EI_CLASS] != ELFCLASS32)
        Refuse("EI_CLASS", "unknown class " + std::to_string(file[EI_CLASS]));
    uint16_t namesIndex = 0;
    std::vector<Section> sections = file[EI_CLASS] == ELFCLASS64
        ? ReadSections<Elf64_Ehdr, Elf64_Shdr>(file, &namesIndex)
        : ReadSections<Elf32_Ehdr, Elf32_Shdr>(file, &namesIndex);
    if (sections.empty())
        return std::nullopt;
    if (namesIndex >= sections.size())
        Refuse("e_shstrndx", "section " + std::to_string(namesIndex) + " of " +
                                 std::to_string(sections.size()) + " does not exist");
    const Section& names = sections[namesIndex];
    CheckContents(file, names, "the section name table");
    for (const Section& section : sections) {
        if (section.type == SHT_NOBITS || SectionName(file, names, section.name) != name)
            continue;
        CheckContents(file, section, "section " + name);
        return std::vector<uint8_t>(file.begin() + section.offset,
                                    file.begin() + section.offset + section.size);
    }
    return std::nullopt;
}

}  // namespace maxhost::win
