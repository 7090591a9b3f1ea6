// The skeleton exporter's driver.
#pragma once
#include "max.h"

// 1 after an export (also after "No Data to Export."); 0 when the XML skeleton file cannot be
// opened or written in full, in which case the converter is not run.
int ExportSkeleton(const MCHAR* name, ExpInterface* ei, Interface* ip, BOOL suppressPrompts,
                   DWORD options);

// path with every backslash turned into a forward slash, in one 512-character buffer shared
// by all calls; a longer path is cut to its first 511 characters.
const char* ToForwardSlashes(const char* path);
