// Loading and saving scene files.
#include "scene_reader.h"
#include "scene_writer.h"
#include "file_replace.h"
#include "maxhost/errors.h"
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace maxhost {

void SceneReader::ReadScene(const Json& root)
{
    CheckObject(root, "", {"ticksPerFrame", "animationRange", "materials", "nodes"});
    ReadTimes(root);
    if (root.contains("materials"))
        ReadMaterials(root["materials"], "/materials");
    if (root.contains("nodes"))
        ReadNodes(root["nodes"], "/nodes", NULL);
    ResolveBoneReferences();
}

// Ticks per frame and the animation range in ticks.
void SceneReader::ReadTimes(const Json& root)
{
    if (root.contains("ticksPerFrame"))
        scene.ticksPerFrame = int(Whole(root["ticksPerFrame"], "/ticksPerFrame", 1, TIME_TICKSPERSEC));
    if (root.contains("animationRange")) {
        const Json& range = ArrayOfSize(root["animationRange"], "/animationRange", 2,
                                        "a start and an end tick");
        TimeValue start = TimeValue(Whole(range[0], "/animationRange/0", INT32_MIN, INT32_MAX));
        TimeValue end = TimeValue(Whole(range[1], "/animationRange/1", INT32_MIN, INT32_MAX));
        if (end < start)
            Fail("/animationRange", "the range ends before it starts");
        scene.animationRange = Interval(start, end);
    }
}

std::unique_ptr<Scene> LoadSceneText(const std::string& text, const std::string& fileName)
{
    Json root = ParseScene(text, fileName);
    std::unique_ptr<Scene> scene(new Scene);
    SceneReader(fileName, *scene).ReadScene(root);
    return scene;
}

std::unique_ptr<Scene> LoadSceneFile(const std::string& path)
{
    // A folder opens as a stream here and would read as an empty text.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        SceneFileError(EXIT_NOINPUT, path, "", std::string("cannot open: ") + std::strerror(EISDIR));
    std::ifstream in(path, std::ios::binary);
    if (!in)
        SceneFileError(EXIT_NOINPUT, path, "", std::string("cannot open: ") + std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    return LoadSceneText(text.str(), path);
}

std::string SaveSceneText(const Scene& scene)
{
    return PrintJson(SceneWriter(scene).Write());
}

// Written beside the target and renamed over it, so that a failed write leaves the scene
// that was there (often the one just read) whole.
void SaveSceneFile(const Scene& scene, const std::string& path)
{
    ReplaceFile(path, SaveSceneText(scene));
}

}  // namespace maxhost
