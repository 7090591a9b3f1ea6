// The mesh exporter's driver: walk, classify, open both files, materials, one mesh element
// per mesh node, converter.
#include "export_mesh.h"
#include "converter.h"
#include "corners.h"
#include "material_script.h"
#include "materials.h"
#include "mesh_filter.h"
#include "mesh_writer.h"
#include "output_file.h"
#include "progress_window.h"
#include "vantor.h"
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The export path without its four-character extension, followed by "material".
std::string MaterialScriptPath(const std::string& name)
{
    std::string base = name.size() < 4 ? name : name.substr(0, name.size() - 4);
    return base + "material";
}

std::string XmlPath(const std::string& name)
{
    return name + ".xml";
}

void CloseStream(FILE* stream)
{
    if (stream != NULL)
        fclose(stream);
}

std::vector<INode*> MeshNodePointers(MySceneEnumProc& walker, const MeshNodeList& meshNodes)
{
    std::vector<INode*> nodes;
    for (int position : meshNodes)
        nodes.push_back(walker.NodeRecordAt(position)->node);
    return nodes;
}

void WriteMeshNodes(const std::vector<INode*>& nodes, const ExportMaterials& materials, FILE* xml,
                    HWND progress)
{
    for (INode* node : nodes) {
        CornerSet corners;
        GatherCorners(node, corners, progress);
        ConsolidateCorners(corners, progress);
        WriteMeshElement(node, corners, materials, xml, progress);
        corners.Release();
    }
}

// Both files are opened before anything is written; 0 when either cannot be opened, or when
// a write to either failed: the converter is then not run on an incomplete file.
int WriteExportFiles(const std::string& name, const std::vector<INode*>& nodes, HWND progress)
{
    std::string materialPath = MaterialScriptPath(name);
    std::string xmlPath = XmlPath(name);
    FILE* materialScript = fopen(materialPath.c_str(), "wt");
    FILE* xml = fopen(xmlPath.c_str(), "wt");
    if (materialScript == NULL || xml == NULL) {
        CloseStream(materialScript);
        CloseStream(xml);
        return 0;
    }

    ExportMaterials materials;
    CollectNodeMaterials(nodes, materials);
    bool scriptWritten = WriteMaterialScript(materialScript, materials);

    WriteMeshNodes(nodes, materials, xml, progress);
    bool xmlWritten = CloseOutputFile(xml);
    if (!scriptWritten || !xmlWritten)
        return 0;

    RunConverter({"-e", xmlPath, name});
    return 1;
}

}  // namespace

int ExportMesh(const MCHAR* name, ExpInterface* ei, Interface* ip, BOOL, DWORD options)
{
    g_exportSelected = (options & SCENE_EXPORT_SELECTED) ? 1 : 0;
    MySceneEnumProc walker(ei->theScene, 0, ip);
    if (walker.Count() == 0) {
        MessageBox(GetActiveWindow(), "No Data to Export.", "No Data", MB_OK);
        return 1;
    }

    HWND progress = OpenProgressWindow();
    std::vector<INode*> nodes = MeshNodePointers(walker, ClassifyMeshNodes(walker));
    int result = WriteExportFiles(name, nodes, progress);
    CloseProgressWindow(progress);
    return result;
}
