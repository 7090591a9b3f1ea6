// The plug-in folder: every library in it, loaded in name order, with its classes registered.
#include "maxhost/plugins.h"
#include "maxhost/errors.h"
#include "impexp.h"
#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace maxhost {
namespace {

bool SameTextIgnoringCase(const std::string& a, const std::string& b) {
    // The size test comes first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               // The lambda takes unsigned char because std::tolower is undefined for negative
               // values, which a plain char can hold.
               return std::tolower(x) == std::tolower(y);
           });
}

bool IsPluginFile(const fs::directory_entry& entry) {
    std::string ext = entry.path().extension().string();
    return entry.is_regular_file() &&
           (SameTextIgnoringCase(ext, ".dle") || SameTextIgnoringCase(ext, ".dlu"));
}

std::vector<fs::path> PluginFiles(const std::string& folder) {
    std::error_code ec;
    fs::directory_iterator entries(folder, ec);
    if (ec)
        throw HostError(EXIT_PLUGIN, folder + ": cannot read the plug-in folder: " + ec.message());
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : entries)
        if (IsPluginFile(entry)) files.push_back(entry.path());
    // Directory order is unspecified; sorting makes loading repeatable. The comparison is
    // case-sensitive, so "B.dlu" loads before "a.dlu".
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });
    return files;
}

void ForEachClass(const PluginLibrary& lib, void (*action)(ClassDesc*)) {
    for (int i = 0; i < lib.NumberOfClasses(); ++i)
        if (ClassDesc* cd = lib.ClassDescAt(i)) action(cd);
}

bool HasExtension(ClassDesc* cd, const std::string& ext) {
    // Extensions can only be asked of an instance, so a temporary exporter is made and deleted
    // again. The cast is valid only for scene export classes, which FindExporter checks
    // beforehand.
    auto* exporter = static_cast<SceneExport*>(cd->Create(FALSE));
    if (!exporter) return false;
    bool found = false;
    for (int i = 0; i < exporter->ExtCount() && !found; ++i) {
        const MCHAR* own = exporter->Ext(i);
        // Whole texts are compared, so a leading dot in only one of them prevents a match.
        found = own && SameTextIgnoringCase(own, ext);
    }
    delete exporter;
    return found;
}

}  // namespace

PluginSet::PluginSet(const std::string& folder) {
    try {
        for (const fs::path& file : PluginFiles(folder)) {
            libs.push_back(std::make_unique<PluginLibrary>(file.string()));
            ForEachClass(*libs.back(), RegisterClassDesc);
        }
    } catch (...) {
        // The destructor will not run after a throw here. The class descriptions come from the
        // libraries, so all are unregistered before the first library unloads.
        for (const auto& lib : libs) ForEachClass(*lib, UnregisterClassDesc);
        while (!libs.empty()) libs.pop_back();
        throw;
    }
}

// Libraries unload in the reverse order of loading.
PluginSet::~PluginSet() {
    for (const auto& lib : libs) ForEachClass(*lib, UnregisterClassDesc);
    while (!libs.empty()) libs.pop_back();
}

const std::vector<std::unique_ptr<PluginLibrary>>& PluginSet::Libraries() const { return libs; }

// The first match in load order wins, and NULL means none. The result comes from its library, so
// it must not be used after the set is gone.
ClassDesc* PluginSet::FindExporter(const std::string& ext) const {
    for (const auto& lib : libs) {
        for (int i = 0; i < lib->NumberOfClasses(); ++i) {
            ClassDesc* cd = lib->ClassDescAt(i);
            if (cd && cd->SuperClassID() == SCENE_EXPORT_CLASS_ID && HasExtension(cd, ext))
                return cd;
        }
    }
    return NULL;
}

std::string DefaultPluginFolder() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // Without the link, the folder is taken relative to the current directory.
    if (ec) return "../plugins";
    // For /opt/host/bin/app this gives /opt/host/plugins; the ".." is resolved as text, without
    // looking at the disk.
    return (exe.parent_path() / ".." / "plugins").lexically_normal().string();
}

}  // namespace maxhost
