// What the shell needs to know of the skeleton exporter.
#include "exporter_identity.h"
#include "dovantor.h"
#include "skeleton_options.h"

const ExporterIdentity g_exporterIdentity = {
    _M("skeleton"),
    _M("Ogre Skinned Mesh Animation"),
    _M("Ogre Animation"),
    _M("Copyright Corvane"),
    _M("Tolvane"),
    Class_ID(0x6DDA65AD, 0x7C4F384E),
    FALSE,
    SkeletonOptionsDlgProc,
    ExportSkeleton,
};
