/*
 * Ties the lifetimes of plug-ins, scene and the host's global current scene together, so that
 * commands only need to keep one object alive.
 */
#include "host_session.h"
#include "hold.h"
#include "maxhost/core_interface.h"
#include "maxhost/errors.h"

namespace maxhost::cli {

HostSession::HostSession(const std::string& pluginFolder, const std::string& path)
    : plugins(pluginFolder), scenePath(path), scene(LoadSceneFile(path))
{
    SetCurrentScene(scene.get());
}

HostSession::~HostSession()
{
    theHold.ClearUndo();
    // The globals are cleared before the scene they point into is destroyed. The explicit reset
    // frees the scene here, while the plugins member still exists.
    SetCurrentMaterial(nullptr);
    SetCurrentScene(nullptr);
    scene.reset();
}

Mtl* HostSession::Material(const std::string& id) const
{
    Mtl* mtl = scene->FindMaterial(id);
    if (!mtl)
        throw HostError(EXIT_USAGE, "--material " + id + ": " + scenePath +
                                        " has no material with id \"" + id + "\"");
    return mtl;
}

void HostSession::Save(const std::string& path) const
{
    SaveSceneFile(*scene, path.empty() ? scenePath : path);
}

std::string PluginFolderOption(const std::string& value)
{
    return value.empty() ? DefaultPluginFolder() : value;
}

}  // namespace maxhost::cli
