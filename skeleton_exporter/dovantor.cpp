// The skeleton exporter's driver: defaults, walk, classification, the skeleton file written
// stage by stage, converter, clean-up.
#include "dovantor.h"
#include "animations.h"
#include "bone_hierarchy.h"
#include "bones.h"
#include "converter.h"
#include "output_file.h"
#include "progress_window.h"
#include "skeleton_export.h"
#include "skeleton_options.h"
#include "vantor.h"
#include <cstring>
#include <string>

namespace {

const int FORWARD_SLASH_BUFFER_SIZE = 512;
char s_forwardSlashes[FORWARD_SLASH_BUFFER_SIZE];

void CompleteFilterDefaults()
{
    if (g_prefixes.empty())
        g_prefixes.push_back("m_");
    if (g_tags.empty())
        g_tags.push_back("t_");
}

// Without a typed range the scene's animation range is exported.
void CompleteFrameRanges()
{
    if (!g_frameRanges.empty())
        return;
    Interval range = GetCOREInterface()->GetAnimRange();
    Range frames = {range.Start() / g_ticksPerFrame, range.End() / g_ticksPerFrame};
    g_frameRanges.push_back(frames);
    g_totalFrames = FramesInRange(frames);
}

// The lists hold the parsed texts of one completed export only.
void EmptyOptionLists()
{
    g_prefixes.clear();
    g_tags.clear();
    g_frameRanges.clear();
}

void WriteSkeletonEnd(SkeletonExport& state)
{
    WriteLine(state, "\t</animations>\n");
    WriteLine(state, "</skeleton>\n");
}

// The file in its stages, then the converter on it; 0 when the file cannot be opened or a
// write to it fails, so that an incomplete file is neither converted nor reported as done.
int WriteSkeletonFile(const std::string& name, SkeletonExport& state)
{
    std::string xmlPath = name + ".xml";
    state.file = fopen(xmlPath.c_str(), "wt");
    if (state.file == NULL)
        return 0;

    GatherBones(state);
    CompleteBoneHierarchy(state);
    WriteSkeletonHead(state);
    WriteAnimations(state);
    WriteSkeletonEnd(state);
    bool written = CloseOutputFile(state.file);
    state.file = NULL;
    if (!written)
        return 0;

    RunConverter({xmlPath, name});
    return 1;
}

}  // namespace

int ExportSkeleton(const MCHAR* name, ExpInterface* ei, Interface* ip, BOOL, DWORD options)
{
    CompleteFilterDefaults();
    g_exportSelected = (options & SCENE_EXPORT_SELECTED) ? 1 : 0;
    CompleteFrameRanges();
    TimeValue bindTime = FrameToTicks(g_frameRanges.front().startFrame, g_ticksPerFrame);

    MySceneEnumProc walker(ei->theScene, 0, ip);
    if (walker.Count() == 0) {
        MessageBox(GetActiveWindow(), "No Data to Export.", "No Data", MB_OK);
        return 1;
    }

    HWND progress = OpenProgressWindow();
    SkeletonExport state(walker, ClassifySkeletonNodes(walker), bindTime, progress);
    int result = WriteSkeletonFile(name, state);
    CloseProgressWindow(progress);
    if (result == 1)
        EmptyOptionLists();
    return result;
}

const char* ToForwardSlashes(const char* path)
{
    strncpy(s_forwardSlashes, path, FORWARD_SLASH_BUFFER_SIZE - 1);
    s_forwardSlashes[FORWARD_SLASH_BUFFER_SIZE - 1] = '\0';
    for (char* c = s_forwardSlashes; *c != '\0'; c++) {
        if (*c == '\\')
            *c = '/';
    }
    return s_forwardSlashes;
}
