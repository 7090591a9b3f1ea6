// The host as a command runs it: the plug-in libraries loaded, then the scene read through
// them (custom attributes in a scene file are created by the libraries that register them).
#pragma once
#include "maxhost/plugins.h"
#include "maxhost/scene.h"
#include <memory>
#include <string>

namespace maxhost::cli {

class HostSession {
public:
    HostSession(const std::string& pluginFolder, const std::string& scenePath);
    // Drops the undo entries and the scene while the libraries whose objects they hold are
    // still loaded.
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    const PluginSet& Plugins() const { return plugins; }
    Scene& CurrentScene() { return *scene; }
    // The material with this id in the scene file; throws HostError (EXIT_USAGE) when absent.
    Mtl* Material(const std::string& id) const;
    // Writes the scene to path (the scene file itself when path is empty).
    void Save(const std::string& path) const;

private:
    PluginSet plugins;
    std::string scenePath;
    std::unique_ptr<Scene> scene;
};

// The --plugins folder, or the one beside maxhost.
std::string PluginFolderOption(const std::string& value);

}  // namespace maxhost::cli
