// Gathering of one mesh node's triangle corners: every corner of every face becomes a record
// of its own, the faces refer to corner numbers.
#include "corners.h"
#include "conversion.h"
#include "mesh_options.h"
#include "progress_window.h"
#include <cmath>

// A later component counts only when the earlier ones tie: (2,0,0) comes before (1,9,9). Equal
// points give false both ways, as a sort predicate must.
bool PointIndexOrder(const PointIndex& a, const PointIndex& b)
{
    if (a.point.x > b.point.x)
        return true;
    if (a.point.x < b.point.x)
        return false;
    if (a.point.y > b.point.y)
        return true;
    if (a.point.y < b.point.y)
        return false;
    return a.point.z > b.point.z;
}

void CornerSet::Release()
{
    // Resetting both members makes a second call do nothing; the exporter calls Release itself and
    // the destructor calls it again.
    if (tri != nullptr && deleteIt)
        tri->DeleteThis();
    tri = nullptr;
    deleteIt = false;
}

// Callers pass steps from 0 to total - 1, so total is never 0 here. Step 2 of 3 gives 66.
int ProgressPercent(int step, int total)
{
    // The product goes through single precision before the floor, as the lines always did.
    return int(std::floor(float(double(step) / double(total) * 100.0)));
}

namespace {

// The node's transforms and channel flags, fixed before the first face.
struct GatherFrame {
    Mesh* mesh;
    Point3 nodePosition;
    Matrix3 objectTM;
    Matrix3 normalTM;
    bool hasTexture;
    bool hasColour;
};

// Reads the render vertices, so buildNormals must have run; GatherCorners does that under the same
// g_exportNormals flag that guards this call.
Point3 RenderNormal(Mesh& mesh, int face, DWORD vertex, DWORD smoothing)
{
    RVertex& rv = mesh.getRVert(int(vertex));
    if (rv.rFlags & SPECIFIED_NORMAL)
        return rv.rn.getNormal();
    int count = int(rv.rFlags & NORCT_MASK);
    // A face in no smoothing group is flat, whatever its neighbours have.
    if (count == 0 || smoothing == 0)
        return mesh.getFaceNormal(face);
    // A single smoothed normal is held in rn itself; the array ern is used only from two on.
    if (count == 1)
        return rv.rn.getNormal();
    for (int k = 0; k < count; k++) {
        // Groups are bit masks and one shared bit is enough: smoothing 6 matches an entry with
        // group 4. The first match wins.
        if (rv.ern[k].getSmGroup() & smoothing)
            return rv.ern[k].getNormal();
    }
    return mesh.getFaceNormal(face);
}

void GatherCorner(const GatherFrame& frame, int f, int j, DWORD smoothing, CornerSet& corners)
{
    Mesh& mesh = *frame.mesh;
    // Taken before the push below, so c is also this corner's index in the position, UV and colour
    // lists: 3 * f + j.
    int c = int(corners.CornerPositions.size());
    DWORD v = mesh.faces[f].getVert(j);
    Point3 position = frame.objectTM * mesh.getVert(int(v));
    // Removes only the node's translation; its rotation and scale stay in the exported position.
    position -= frame.nodePosition;
    Point3 uv = frame.hasTexture ? mesh.getTVert(int(mesh.tvFace[f].getTVert(j))) : Point3();
    Point3 colour =
        frame.hasColour ? mesh.mapVerts(0)[mesh.mapFaces(0)[f].getTVert(j)] : Point3();

    if (g_exportNormals) {
        Point3 normal = Normalize(frame.normalTM * RenderNormal(mesh, f, v, smoothing));
        corners.NormalRemap.push_back(0);
        corners.CornerNormals.push_back(PointIndex{normal, c, 0});
    }
    // The zeros are placeholders: consolidation writes the remaps by corner number and does not
    // append, so the entries must exist already.
    corners.PositionRemap.push_back(0);
    corners.CornerPositions.push_back(PointIndex{position, c, 0});
    corners.UVRemap.push_back(0);
    corners.CornerUVs.push_back(PointIndex{uv, c, -1});
    corners.CornerColours.push_back(colour);
}

GatherFrame PrepareNode(INode* node, Mesh& mesh)
{
    GatherFrame frame;
    frame.mesh = &mesh;
    frame.nodePosition = node->GetNodeTM(0).GetRow(3);
    frame.objectTM = node->GetObjTMAfterWSM(0);
    frame.normalTM = frame.objectTM;
    // Normals are directions, and the translation row would shift them.
    frame.normalTM.SetRow(3, Point3(0.0f, 0.0f, 0.0f));
    frame.hasTexture = mesh.getNumTVerts() > 0;
    frame.hasColour = mesh.getNumMapVerts(0) > 0;
    return frame;
}

void ReserveCorners(CornerSet& corners, size_t count)
{
    corners.CornerPositions.reserve(count);
    corners.CornerUVs.reserve(count);
    corners.CornerColours.reserve(count);
    corners.PositionRemap.reserve(count);
    corners.UVRemap.reserve(count);
    if (g_exportNormals) {
        corners.CornerNormals.reserve(count);
        corners.NormalRemap.reserve(count);
    }
}

}  // namespace

void GatherCorners(INode* node, CornerSet& corners, HWND progress)
{
    corners.node = node;
    corners.deleteIt = false;
    // The call also sets deleteIt, which tells Release whether the triangle object is ours to
    // free.
    corners.tri = EvalToTriObject(node, 0, corners.deleteIt);
    if (corners.tri == nullptr)
        return;
    Mesh& mesh = corners.tri->GetMesh();
    const char* name = node->GetName();
    ShowProgressLine(progress, "Exporting %s\n", name);

    GatherFrame frame = PrepareNode(node, mesh);
    if (g_exportNormals)
        mesh.buildNormals();
    ShowProgressLine(progress, "Exporting %s - Consolidating...\n", name);

    int faceCount = mesh.getNumFaces();
    ReserveCorners(corners, size_t(faceCount) * 3);
    corners.ExportFaces.reserve(size_t(faceCount));
    PercentProgressLine gathering(progress, "Exporting %s - Gathering %d%%\n", name);
    for (int f = 0; f < faceCount; f++) {
        gathering.Show(ProgressPercent(f, faceCount));
        DWORD smoothing = mesh.faces[f].getSmGroup();
        Face exported;
        for (int j = 0; j < 3; j++) {
            // Read before GatherCorner appends, so it is the number the corner is about to get:
            // face 2 refers to corners 6, 7 and 8, not to mesh vertices.
            exported.v[j] = DWORD(corners.CornerPositions.size());
            GatherCorner(frame, f, j, smoothing, corners);
        }
        corners.ExportFaces.push_back(exported);
    }
}
