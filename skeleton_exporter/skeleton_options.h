// The skeleton exporter's option values, kept while the library is loaded, and its dialog.
#pragma once
#include "max.h"
#include "frame_ranges.h"
#include <string>
#include <vector>

extern std::string g_frameRangeText;
extern std::string g_prefixText;
extern std::string g_tagText;
extern std::string g_animationName;
// The parsed lists of one export: filled at "Export Now", completed with their defaults by
// the driver and emptied after a completed export.
extern std::vector<std::string> g_prefixes;
extern std::vector<std::string> g_tags;
extern std::vector<Range> g_frameRanges;

extern int g_totalFrames;
extern bool g_onlyPrefixed;
extern bool g_onlyTags;
extern bool g_helpersAsTags;
extern bool g_ignoreBip;
extern bool g_showWarnings;
extern float g_scale;
extern int g_samplePercent;  // 0..90

INT_PTR CALLBACK SkeletonOptionsDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
