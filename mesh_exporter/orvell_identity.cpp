// What the shell needs to know of the mesh exporter.
#include "exporter_identity.h"
#include "export_mesh.h"
#include "mesh_options.h"

const ExporterIdentity g_exporterIdentity = {
    _M("mesh"),
    _M("Ogre Mesh"),
    _M("Ogre Mesh"),
    _M("Copyright Corvane"),
    _M("ORVELL"),
    Class_ID(0x445337A7, 0x1110395A),
    TRUE,
    MeshOptionsDlgProc,
    ExportMesh,
};
