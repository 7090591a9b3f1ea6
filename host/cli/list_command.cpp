// maxhost list [--plugins DIR]: every library of the plug-in folder with its classes.
#include "arguments.h"
#include "commands.h"
#include "host_session.h"
#include "max.h"
#include "maxhost/plugins.h"
#include "plugin_text.h"
#include <cstdio>
#include <memory>

namespace maxhost::cli {

namespace {

// Pads to eight digits, so 255 gives "0x000000FF"; with the prefix and the terminating zero a
// 32-bit value needs 11 of the 16 characters.
std::string Hex(ULONG value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(value));
    return text;
}

std::string FileName(const std::string& path)
{
    // A path without a slash is returned whole.
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The extensions of a scene exporter, asked of an instance made for the purpose.
std::string Extensions(ClassDesc* desc)
{
    struct Deleter {
        void operator()(SceneExport* e) const { delete e; }
    };
    std::unique_ptr<SceneExport, Deleter> exporter(static_cast<SceneExport*>(desc->Create(FALSE)));
    // Returned as text, not thrown, so that one exporter that cannot be created does not end the
    // listing.
    if (!exporter)
        return "(the exporter could not be created)";
    std::string list;
    // Puts a space before each extension but the first.
    for (int i = 0; i < exporter->ExtCount(); i++)
        list += (i ? " " : "") + PluginText(exporter->Ext(i));
    return list;
}

void PrintClass(ClassDesc* desc)
{
    // A missing descriptor gets a line of its own, and the classes after it are still printed.
    if (!desc) {
        std::printf("  (no class descriptor)\n");
        return;
    }
    Class_ID id = desc->ClassID();
    std::printf("  class \"%s\"\n", PluginText(desc->ClassName()).c_str());
    std::printf("    category:    \"%s\"\n", PluginText(desc->Category()).c_str());
    std::printf("    super class: %s\n", Hex(desc->SuperClassID()).c_str());
    std::printf("    class id:    %s %s\n", Hex(id.PartA()).c_str(), Hex(id.PartB()).c_str());
    // The test has to stay: Extensions casts whatever Create returns to SceneExport, which is
    // valid only for classes of this super class.
    if (desc->SuperClassID() == SCENE_EXPORT_CLASS_ID)
        std::printf("    extensions:  %s\n", Extensions(desc).c_str());
}

void PrintLibrary(const PluginLibrary& library)
{
    std::printf("%s: \"%s\"\n", FileName(library.Path()).c_str(),
                PluginText(library.Description()).c_str());
    for (int i = 0; i < library.NumberOfClasses(); i++)
        PrintClass(library.ClassDescAt(i));
}

}  // namespace

// Needs no scene, so it loads a PluginSet directly instead of opening a HostSession. The set stays
// alive through the loop, since the descriptors and their texts belong to the loaded libraries.
int RunList(const std::vector<std::string>& argList)
{
    Arguments args = Arguments::Parse("list", argList, {}, {{"--plugins", true}});
    PluginSet plugins(PluginFolderOption(args.Value("--plugins")));
    for (const auto& library : plugins.Libraries())
        PrintLibrary(*library);
    return 0;
}

}  // namespace maxhost::cli
