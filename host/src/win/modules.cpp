#include "modules.h"
#include "elf_section.h"
#include "resource_parsers.h"

#include <maxhost/errors.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>

namespace maxhost::win {

namespace {

std::map<HINSTANCE, std::unique_ptr<Module>>& Registry() {
    static std::map<HINSTANCE, std::unique_ptr<Module>> registry;
    return registry;
}

std::vector<uint8_t> ReadWholeFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw HostError(EXIT_NOINPUT, file + ": cannot be read");
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Parses every resource once, so that bad data is reported when the module is registered
// rather than when a plug-in asks for it.
void CheckResources(const std::string& file, const std::vector<ResEntry>& entries) {
    for (const ResEntry& entry : entries) {
        try {
            ParseEntry(entry);
        } catch (const ResFormatError& error) {
            throw HostError(EXIT_PLUGIN, file + ": resource " + DescribeEntry(entry) + ": " + error.what());
        }
    }
}

HINSTANCE Add(const std::string& file, void* dlhandle, std::vector<ResEntry> entries) {
    CheckResources(file, entries);
    auto module = std::make_unique<Module>();
    module->file = file;
    module->dlhandle = dlhandle;
    module->resources = std::move(entries);
    HINSTANCE handle = reinterpret_cast<HINSTANCE>(module.get());
    Registry()[handle] = std::move(module);
    return handle;
}

std::vector<ResEntry> ParseOrThrow(const std::string& file, const std::vector<uint8_t>& bytes) {
    try {
        return ParseResFile(bytes);
    } catch (const ResFormatError& error) {
        throw HostError(EXIT_PLUGIN, file + ": resource data: " + error.what());
    }
}

int LanguageRank(WORD language) {
    const WORD englishUs = 0x0409;
    if ((language & 0x3FF) == LANG_NEUTRAL)
        return 0;
    return language == englishUs ? 1 : 2;
}

}  // namespace

const Module* FindModule(HINSTANCE handle) {
    auto found = Registry().find(handle);
    return found == Registry().end() ? nullptr : found->second.get();
}

const ResEntry* FindEntry(HINSTANCE handle, WORD type, WORD name) {
    const Module* module = FindModule(handle);
    if (!module)
        return nullptr;
    const ResEntry* best = nullptr;
    for (const ResEntry& entry : module->resources) {
        if (entry.type.isName || entry.type.ordinal != type || entry.name.isName || entry.name.ordinal != name)
            continue;
        if (!best || LanguageRank(entry.language) < LanguageRank(best->language))
            best = &entry;
    }
    return best;
}

}  // namespace maxhost::win

namespace maxhost {

using win::FindModule;

HINSTANCE RegisterModule(const std::string& file, void* dlhandle) {
    std::vector<uint8_t> bytes = win::ReadWholeFile(file);
    std::optional<std::vector<uint8_t>> section;
    try {
        section = win::ReadElfSection(bytes, ".rsrc");
    } catch (const win::ResFormatError& error) {
        throw HostError(EXIT_PLUGIN, file + ": " + error.what());
    }
    std::vector<win::ResEntry> entries;
    if (section)
        entries = win::ParseOrThrow(file, *section);
    return win::Add(file, dlhandle, std::move(entries));
}

HINSTANCE ModuleFromResFile(const std::string& resFile) {
    std::vector<uint8_t> bytes = win::ReadWholeFile(resFile);
    return win::Add(resFile, nullptr, win::ParseOrThrow(resFile, bytes));
}

void UnregisterModule(HINSTANCE module) {
    win::Registry().erase(module);
}

void* ModuleDlHandle(HINSTANCE module) {
    const win::Module* found = FindModule(module);
    return found ? found->dlhandle : nullptr;
}

const std::string& ModuleFile(HINSTANCE module) {
    static const std::string none;
    const win::Module* found = FindModule(module);
    return found ? found->file : none;
}

}  // namespace maxhost
