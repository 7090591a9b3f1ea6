// Shared helpers of the skeleton exporter's tests: the library's resources for the linked
// plug-in code, a scene that is the host's current one, a temporary folder per test, the
// option values restored after each test, converter starts recorded (not run).
#pragma once
#include "maxhost/core_interface.h"
#include "maxhost/records.h"
#include "maxhost/resources.h"
#include "maxhost/scene.h"
#include "maxhost/ui_script.h"
#include "plugin_entry.h"
#include "skeleton_options.h"
#include "test_files.h"
#include "vantor.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace skeleton {

inline Mesh TriangleMesh(int faces)
{
    Mesh mesh;
    mesh.setNumVerts(3);
    mesh.setVert(0, Point3(0, 0, 0));
    mesh.setVert(1, Point3(10, 0, 0));
    mesh.setVert(2, Point3(0, 10, 0));
    mesh.setNumFaces(faces);
    for (int f = 0; f < faces; f++)
        mesh.faces[f].setVerts(0, 1, 2);
    return mesh;
}

// Every option value, to put back what a test changed.
struct OptionValues {
    std::string frameRangeText = g_frameRangeText, prefixText = g_prefixText,
                tagText = g_tagText, animationName = g_animationName;
    std::vector<std::string> prefixes = g_prefixes, tags = g_tags;
    std::vector<Range> frameRanges = g_frameRanges;
    int totalFrames = g_totalFrames;
    bool onlyPrefixed = g_onlyPrefixed, onlyTags = g_onlyTags, helpersAsTags = g_helpersAsTags,
         ignoreBip = g_ignoreBip, showWarnings = g_showWarnings;
    float scale = g_scale;
    int samplePercent = g_samplePercent, exportSelected = g_exportSelected,
        ticksPerFrame = g_ticksPerFrame;

    void Restore() const
    {
        g_frameRangeText = frameRangeText;
        g_prefixText = prefixText;
        g_tagText = tagText;
        g_animationName = animationName;
        g_prefixes = prefixes;
        g_tags = tags;
        g_frameRanges = frameRanges;
        g_totalFrames = totalFrames;
        g_onlyPrefixed = onlyPrefixed;
        g_onlyTags = onlyTags;
        g_helpersAsTags = helpersAsTags;
        g_ignoreBip = ignoreBip;
        g_showWarnings = showWarnings;
        g_scale = scale;
        g_samplePercent = samplePercent;
        g_exportSelected = exportSelected;
        g_ticksPerFrame = ticksPerFrame;
    }
};

inline std::vector<std::string> Captions(const std::vector<maxhost::MessageBoxRecord>& boxes)
{
    std::vector<std::string> lines;
    for (const maxhost::MessageBoxRecord& box : boxes)
        lines.push_back(box.caption + ": " + box.text);
    return lines;
}

class SkeletonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static HINSTANCE module = maxhost::ModuleFromResFile(TOLVANE_RES);
        g_hInstance = module;
        maxhost::ClearRecords();
        maxhost::SetCurrentScene(&scene);
        maxhost::SetProcessInterceptor([](const maxhost::ProcessRecord&) { return DWORD(0); });
        g_ticksPerFrame = scene.ticksPerFrame;
    }

    void TearDown() override
    {
        maxhost::SetProcessInterceptor(nullptr);
        maxhost::SetDialogObserver(nullptr);
        maxhost::SetUiScript({});
        maxhost::SetCurrentScene(nullptr);
        saved.Restore();
    }

    std::string Path(const std::string& file) const { return temp / file; }

    maxhost::SceneNode* AddObjectNode(const std::string& name, Object* obj,
                                      maxhost::SceneNode* parent = nullptr)
    {
        maxhost::SceneNode* node = scene.AddNode(name, parent);
        node->SetObject(obj);
        return node;
    }
    maxhost::SceneNode* AddMeshNode(const std::string& name, int faces = 1,
                                    maxhost::SceneNode* parent = nullptr)
    {
        return AddObjectNode(name, maxhost::NewMeshObject(TriangleMesh(faces), false), parent);
    }
    maxhost::SceneNode* AddHelperNode(const std::string& name, Class_ID cls)
    {
        return AddObjectNode(name, maxhost::NewHelperObject(cls));
    }

    OptionValues saved;
    maxhost::Scene scene;
    testfiles::TempFolder temp{"skeleton"};
};

}  // namespace skeleton
