// The classification of the main walk: tags first, then helpers, then triangle meshes.
#include "skeleton_nodes.h"
#include "conversion.h"
#include "skeleton_filter.h"

namespace {

enum NodeKind { NOT_EXPORTED, MESH_NODE, TAG_NODE };

// A mesh node has a face; a faceless mesh is shown to the user, who closes the box.
NodeKind MeshKind(INode* node)
{
    int faces = TriangleFaceCount(node, 0);
    if (faces == 0)
        MessageBox(GetActiveWindow(), node->GetName(), "EMPTY!", MB_OK);
    return faces > 0 ? MESH_NODE : NOT_EXPORTED;
}

NodeKind Classify(INode* node)
{
    if (NameBeginsWith(node->GetName(), "tag_"))
        return TAG_NODE;
    Object* obj = node->EvalWorldState(0, TRUE).obj;
    if (obj != NULL && obj->SuperClassID() == HELPER_CLASS_ID)
        return IsPointOrDummy(obj) ? TAG_NODE : NOT_EXPORTED;
    return MeshKind(node);
}

}  // namespace

SkeletonNodes ClassifySkeletonNodes(MySceneEnumProc& walker)
{
    SkeletonNodes nodes;
    for (int i = 0; i < walker.Count(); i++) {
        switch (Classify(walker.NodeRecordAt(i)->node)) {
        case MESH_NODE: nodes.MeshNodes.push_back(i); break;
        case TAG_NODE: nodes.TagNodes.push_back(i); break;
        case NOT_EXPORTED: break;
        }
    }
    return nodes;
}
