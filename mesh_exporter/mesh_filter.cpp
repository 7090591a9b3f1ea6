// The mesh exporter's scene filter and the classification of the walked nodes.
#include "mesh_filter.h"
#include "conversion.h"
#include "vantor.h"

namespace {

bool IsShape(Object* obj)
{
    return obj->CanConvertToType(Class_ID(SPLINESHAPE_CLASS_ID, 0)) != 0;
}

// Lights and helpers are kept by the filter, and never written.
bool IsLightOrHelper(Object* obj)
{
    SClass_ID super = obj->SuperClassID();
    return super == LIGHT_CLASS_ID || super == HELPER_CLASS_ID;
}

// A mesh node: neither a light, a helper nor a shape, and a triangle mesh with a face.
bool IsMeshNode(INode* node)
{
    Object* obj = node->EvalWorldState(0, TRUE).obj;
    if (obj == NULL || IsLightOrHelper(obj) || IsShape(obj))
        return false;
    return TriangleFaceCount(node, 0) > 0;
}

}  // namespace

int MySceneEnumProc::callback(INode* node)
{
    if (g_exportSelected && !node->Selected())
        return TREE_CONTINUE;
    if (node->IsHidden(0, FALSE))
        return TREE_CONTINUE;
    Object* obj = node->EvalWorldState(time, TRUE).obj;
    if (obj == NULL)
        return TREE_CONTINUE;
    if (IsLightOrHelper(obj) || IsShape(obj) || obj->CanConvertToType(triObjectClassID))
        AddNode(node, obj);
    return TREE_CONTINUE;
}

MeshNodeList ClassifyMeshNodes(MySceneEnumProc& walker)
{
    MeshNodeList meshNodes;
    for (int i = 0; i < walker.Count(); i++) {
        if (IsMeshNode(walker.NodeRecordAt(i)->node))
            meshNodes.push_back(i);
    }
    return meshNodes;
}
