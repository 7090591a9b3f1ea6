// What each exporter deliverable gives the shell: its texts, class identity, options dialog
// and driver. Defined once in each deliverable's own files.
#pragma once
#include "max.h"

struct ExporterIdentity {
    const MCHAR* ext;
    const MCHAR* longDesc;
    const MCHAR* shortDesc;
    const MCHAR* copyright;
    const MCHAR* internalName;
    Class_ID classID;
    // TRUE when the exporter answers SupportsOptions for the selection (the mesh exporter).
    BOOL supportsSelection;
    DLGPROC optionsDlgProc;
    int (*driver)(const MCHAR* name, ExpInterface* ei, Interface* ip, BOOL suppressPrompts,
                  DWORD options);
};

extern const ExporterIdentity g_exporterIdentity;
