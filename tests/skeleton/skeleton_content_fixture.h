// Shared helpers of the tests of the skeleton's content: scenes read from small JSON texts,
// exports through the linked driver, every interface given back, OGRE's converter on every
// skeleton written, and readers for the parts of the file.
#pragma once
#include "skeleton_fixture.h"
#include "dovantor.h"
#include "e2e/run_process.h"
#include "maxhost/modifiers.h"
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace skeleton {

// A node of a scene text: its name, its position (or a whole transform object), further keys
// ("object", "animation", ...) and its children.
inline std::string Node(const std::string& name, const std::string& transform = "[0, 0, 0]",
                        const std::string& extra = "", const std::string& children = "")
{
    std::string tm = transform[0] == '[' ? R"({ "position": )" + transform + " }" : transform;
    return R"({ "name": ")" + name + R"(", "transform": )" + tm +
           (extra.empty() ? "" : ", " + extra) +
           (children.empty() ? "" : R"(, "children": [ )" + children + " ]") + " }";
}

// A triangle mesh over vertices 0, 1, 2 (and faces over further vertices when given).
inline std::string MeshObject(const std::string& faces = "[[0, 1, 2]]", int vertexCount = 3)
{
    std::string verts;
    for (int v = 0; v < vertexCount; v++)
        verts += (v ? ", [" : "[") + std::to_string(v) + ", " + std::to_string(v % 2) + ", 0]";
    return R"("object": { "type": "mesh", "verts": [ )" + verts + R"( ], "faces": )" + faces + " }";
}

// A mesh node at the origin with a Skin modifier; bones and vertices are JSON arrays: the
// bones' names, and per vertex the indices of its bones.
inline std::string SkinnedMesh(const std::string& name, const std::string& bones,
                               const std::string& vertices)
{
    return Node(name, "[0, 0, 0]",
                MeshObject() + R"(, "modifiers": [ { "type": "skin", "bones": )" + bones +
                    R"(, "vertices": )" + vertices + " } ]");
}

inline std::string SceneText(const std::string& nodes, const std::string& top = "")
{
    return "{ " + top + (top.empty() ? "" : ", ") + R"("nodes": [ )" + nodes + " ] }";
}

// The names of the tracks of the animation at index `animation`, in file order.
inline std::vector<std::string> TrackNames(const std::string& xml, int animation = 0)
{
    size_t from = 0;
    for (int a = 0; a <= animation && from != std::string::npos; a++)
        from = xml.find("<animation ", from + 1);
    size_t to = xml.find("</animation>", from);
    std::string body = xml.substr(from, to - from);
    std::vector<std::string> names;
    std::regex track(R"re(<track bone="([^"]*)">)re");
    for (std::sregex_iterator t(body.begin(), body.end(), track), end; t != end; ++t)
        names.push_back((*t)[1]);
    return names;
}

// The lines from "\t<bones>\n" to "\t</bonehierarchy>\n".
inline std::string BonesAndHierarchy(const std::string& xml)
{
    size_t from = xml.find("\t<bones>\n");
    size_t to = xml.find("\t</bonehierarchy>\n");
    return xml.substr(from, to + 18 - from);
}

// The keyframe lines of one track of one animation, without the track's head and end.
inline std::string TrackKeyframes(const std::string& xml, const std::string& bone,
                                  int animation = 0)
{
    size_t from = 0;
    for (int a = 0; a <= animation && from != std::string::npos; a++)
        from = xml.find("<animation ", from + 1);
    from = xml.find("<track bone=\"" + bone + "\">\n\t\t\t\t\t<keyframes>\n", from);
    if (from == std::string::npos)
        return "no track " + bone;
    from = xml.find("\t\t\t\t\t\t<keyframe ", from);
    size_t to = xml.find("\t\t\t\t\t</keyframes>\n", from);
    return xml.substr(from, to - from);
}

// The times of the keyframes of one track of one animation, each followed by a blank.
inline std::string KeyframeTimes(const std::string& xml, const std::string& bone,
                                 int animation = 0)
{
    std::string keyframes = TrackKeyframes(xml, bone, animation);
    std::string times;
    std::regex time(R"re(<keyframe time="([^"]*)">)re");
    for (std::sregex_iterator t(keyframes.begin(), keyframes.end(), time), end; t != end; ++t)
        times += (*t)[1].str() + " ";
    return times;
}

// The six lines of one keyframe.
inline std::string Keyframe(const std::string& time, const std::string& translate,
                            const std::string& angle, const std::string& axis)
{
    return "\t\t\t\t\t\t<keyframe time=\"" + time + "\">\n\t\t\t\t\t\t<translate " + translate +
           "/>\n\t\t\t\t\t\t<rotate angle=\"" + angle + "\">\n\t\t\t\t\t\t\t<axis " + axis +
           "/>\n\t\t\t\t\t\t</rotate>\n\t\t\t\t\t\t</keyframe>\n";
}

// The six lines of one bone.
inline std::string BoneLines(int id, const std::string& name, const std::string& position,
                             const std::string& angle, const std::string& axis)
{
    return "\t\t<bone id=\"" + std::to_string(id) + "\" name=\"" + name +
           "\">\n\t\t\t<position " + position + "/>\n\t\t\t<rotation angle=\"" + angle +
           "\">\n\t\t\t\t<axis " + axis + "/>\n\t\t\t</rotation>\n\t\t</bone>\n";
}

// The bones and hierarchy sections around their lines.
inline std::string BonesSections(const std::string& bones, const std::string& parents)
{
    return "\t<bones>\n" + bones + "\t</bones>\n\t<bonehierarchy>\n" + parents +
           "\t</bonehierarchy>\n";
}

inline std::string ParentLine(const std::string& bone, const std::string& parent)
{
    return "\t\t<boneparent bone=\"" + bone + "\" parent=\"" + parent + "\"/>\n";
}

inline std::string XYZ(const std::string& x, const std::string& y, const std::string& z)
{
    return "x=\"" + x + "\" y=\"" + y + "\" z=\"" + z + "\"";
}

class SkeletonContentTest : public SkeletonTest {
protected:
    void SetUp() override
    {
        SkeletonTest::SetUp();
        maxhost::ResetModifierInterfaceCounts();
        g_animationName = "anim";
        g_scale = 0.1f;
        g_samplePercent = 0;
    }

    void Load(const std::string& sceneText)
    {
        maxhost::SetCurrentScene(nullptr);
        loaded = maxhost::LoadSceneText(sceneText, "test.json");
        maxhost::SetCurrentScene(loaded.get());
        g_ticksPerFrame = loaded->ticksPerFrame;
    }

    // Exports the loaded scene with the ranges given (none: the animation range) and returns
    // the XML skeleton; OGRE's converter must accept it unless the bones share names.
    std::string Export(const std::vector<Range>& ranges = {}, bool converterAccepts = true)
    {
        g_frameRanges = ranges;
        g_totalFrames = 0;
        for (const Range& r : ranges)
            g_totalFrames += FramesInRange(r);
        std::string name = Path("test.skeleton");
        EXPECT_EQ(1, ExportSkeleton(name.c_str(), loaded->GetExpInterface(), maxhost::Core(),
                                    TRUE, 0));
        EXPECT_EQ("", maxhost::UnreleasedInterfaces());
        std::string xml = testfiles::ReadFile(name + ".xml");
        if (converterAccepts)
            ExpectConverterAccepts(name + ".xml");
        return xml;
    }

    std::string ExportScene(const std::string& sceneText, const std::vector<Range>& ranges = {})
    {
        Load(sceneText);
        return Export(ranges);
    }

    void ExpectConverterAccepts(const std::string& xml)
    {
        e2e::RunResult run = e2e::RunConverter(xml, "converted.skeleton", temp.Path());
        EXPECT_EQ(0, run.status) << run.out << run.err << testfiles::ReadFile(xml);
        EXPECT_TRUE(std::filesystem::exists(Path("converted.skeleton")));
        std::filesystem::remove(Path("converted.skeleton"));
    }

    std::unique_ptr<maxhost::Scene> loaded;
};

}  // namespace skeleton
