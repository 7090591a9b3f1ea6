// The mesh exporter's driver.
#pragma once
#include "max.h"

// 1 after an export (also after "No Data to Export."), 0 when an output file cannot be opened
// or a write to it failed.
int ExportMesh(const MCHAR* name, ExpInterface* ei, Interface* ip, BOOL suppressPrompts,
               DWORD options);
