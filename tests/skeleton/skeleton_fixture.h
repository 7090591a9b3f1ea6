// Shared helpers of the skeleton exporter's tests: the mesh exporter tests' scene builders and
// temporary folder, with this library's resources for the linked plug-in code, the scene as
// the host's current one, the options of a freshly loaded library, and the option values
// restored after each test.
#pragma once
#include "maxhost/core_interface.h"
#include "mesh/frame_fixture.h"
#include "skeleton_options.h"
#include "vantor.h"
#include <string>
#include <vector>

namespace skeleton {

using frame::TriangleMesh;

// "(start,end)" per range, in order.
inline std::string DescribeRanges(const std::vector<Range>& ranges)
{
    std::string text;
    for (const Range& r : ranges)
        text += "(" + std::to_string(r.startFrame) + "," + std::to_string(r.endFrame) + ")";
    return text;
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

class SkeletonTest : public frame::MeshFrameTest {
protected:
    void SetUp() override
    {
        MeshFrameTest::SetUp();
        static HINSTANCE module = maxhost::ModuleFromResFile(TOLVANE_RES);
        g_hInstance = module;
        maxhost::SetCurrentScene(&scene);
        g_ticksPerFrame = scene.ticksPerFrame;
        // The values a freshly loaded library holds, with the lists as the dialog leaves them.
        g_prefixes.clear();
        g_tags.clear();
        g_frameRanges.clear();
        g_totalFrames = 0;
        g_animationName = "";
        g_onlyPrefixed = true;
        g_onlyTags = false;
        g_helpersAsTags = true;
        g_ignoreBip = true;
    }

    void TearDown() override
    {
        maxhost::SetCurrentScene(nullptr);
        saved.Restore();
        MeshFrameTest::TearDown();
    }

    maxhost::SceneNode* AddHelperNode(const std::string& name, Class_ID cls)
    {
        return AddObjectNode(name, maxhost::NewHelperObject(cls));
    }

    OptionValues saved;
};

}  // namespace skeleton
