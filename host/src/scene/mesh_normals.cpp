// Face normals and render normals by smoothing group.
#include "mesh.h"
#include <cmath>
#include <vector>

// The vertex owns ern, which StoreNormals allocates with new[] once a vertex has two or more
// normals, so it has to be freed with delete[].
RVertex::~RVertex()
{
    delete[] ern;
}

namespace {

bool FaceIsValid(const Face& face, int numVerts)
{
    // The indices are unsigned, so a negative index stored in a face appears as a huge value and
    // fails the same test. One bad corner rules out the whole face.
    for (DWORD v : face.v) {
        if (v >= DWORD(numVerts))
            return false;
    }
    return true;
}

// The angle of face at its corner j, the weight of the face in that vertex's normal.
double CornerAngle(const Point3* verts, const Face& face, int j)
{
    const Point3& at = verts[face.v[j]];
    // The two other corners are found by wrapping round: for j = 2 they are corners 0 and 1.
    Point3 e1 = verts[face.v[(j + 1) % 3]] - at;
    Point3 e2 = verts[face.v[(j + 2) % 3]] - at;
    double cx = double(e1.y) * e2.z - double(e1.z) * e2.y;
    double cy = double(e1.z) * e2.x - double(e1.x) * e2.z;
    double cz = double(e1.x) * e2.y - double(e1.y) * e2.x;
    double dot = double(e1.x) * e2.x + double(e1.y) * e2.y + double(e1.z) * e2.z;
    // The length of the cross product and the dot product give the angle from 0 to pi without
    // normalising the edges. Edges (1,0,0) and (0,1,0) give atan2(1, 0), a right angle; an edge of
    // zero length gives atan2(0, 0) = 0, so that corner adds no weight.
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot);
}

// Corners (3 * face + j) around each vertex, in face order: corners[first[v] .. first[v+1]).
void CornersByVertex(const Mesh& mesh, std::vector<int>& first, std::vector<int>& corners)
{
    // Counts go one place up, at v + 1, so that the running sum turns them into start positions.
    // Faces (0,1,2) and (0,2,3) over 4 vertices count to 0,2,1,2,1 and sum to 0,2,3,5,6; corners
    // then becomes 0,3,1,2,4,5.
    first.assign(size_t(mesh.numVerts) + 1, 0);
    for (int f = 0; f < mesh.numFaces; ++f) {
        if (FaceIsValid(mesh.faces[f], mesh.numVerts)) {
            for (DWORD v : mesh.faces[f].v)
                ++first[v + 1];
        }
    }
    for (int v = 0; v < mesh.numVerts; ++v)
        first[v + 1] += first[v];
    corners.resize(size_t(first[mesh.numVerts]));
    // A separate write position per vertex, because first must keep the range bounds for the
    // caller. The fill below has to skip the same faces as the count above, or ranges would
    // overrun.
    std::vector<int> next(first.begin(), first.end() - 1);
    for (int f = 0; f < mesh.numFaces; ++f) {
        if (FaceIsValid(mesh.faces[f], mesh.numVerts)) {
            for (int j = 0; j < 3; ++j)
                corners[size_t(next[mesh.faces[f].v[j]]++)] = 3 * f + j;
        }
    }
}

// A face joins the first normal that shares a smoothing bit and has its material id.
RNormal& GroupFor(std::vector<RNormal>& groups, DWORD smGroup, MtlID mtl)
{
    // The first match wins and groups are never merged, so the result depends on face order. The
    // reference returned holds only until the next group is added.
    for (RNormal& group : groups) {
        if ((group.getSmGroup() & smGroup) && group.getMtlIndex() == mtl)
            return group;
    }
    groups.emplace_back();
    groups.back().setMtlIndex(mtl);
    return groups.back();
}

void StoreNormals(RVertex& rv, std::vector<RNormal>& groups)
{
    for (RNormal& group : groups)
        group.normalize();
    // The count is capped at the mask so that it cannot spill into the other flag bits.
    rv.rFlags = DWORD(groups.size() < NORCT_MASK ? groups.size() : NORCT_MASK);
    if (groups.size() == 1) {
        rv.rn = groups[0];
    } else if (groups.size() > 1) {
        // Any earlier ern would be lost here, so rv must be fresh, as it is when buildNormals
        // calls this.
        rv.ern = new RNormal[groups.size()];
        for (size_t k = 0; k < groups.size(); ++k)
            rv.ern[k] = groups[k];
    }
}

}  // namespace

void Mesh::buildFaceNormals()
{
    delete[] faceNormals;
    faceNormals = numFaces > 0 ? new Point3[numFaces] : NULL;
    numFaceNormals = numFaces;
    for (int f = 0; f < numFaces; ++f) {
        const Face& face = faces[f];
        if (!FaceIsValid(face, numVerts))
            continue;
        const Point3& v0 = verts[face.v[0]];
        const Point3& v1 = verts[face.v[1]];
        const Point3& v2 = verts[face.v[2]];
        // The direction follows the winding: (0,0,0), (1,0,0), (0,1,0) gives (0,0,1).
        faceNormals[f] = Normalize((v1 - v0) ^ (v2 - v1));
    }
}

void Mesh::buildNormals()
{
    freeNormals();
    buildFaceNormals();
    rVerts = numVerts > 0 ? new RVertex[numVerts] : NULL;
    numRVerts = numVerts;

    std::vector<int> first, corners;
    CornersByVertex(*this, first, corners);
    std::vector<RNormal> groups;
    for (int v = 0; v < numVerts; ++v) {
        groups.clear();
        for (int i = first[v]; i < first[v + 1]; ++i) {
            int f = corners[size_t(i)] / 3;
            const Face& face = faces[f];
            // Faces without a smoothing group add nothing, so a vertex with only such faces ends
            // with a count of 0.
            if (face.smGroup == 0)
                continue;
            RNormal& group = GroupFor(groups, face.smGroup, face.getMatID());
            group.addSmGroup(face.smGroup);
            // Weighting by angle makes the sum independent of how a flat side is split: two
            // triangles of 45 degrees at a corner count as much as one of 90.
            group.addNormal(faceNormals[f] * float(CornerAngle(verts, face, corners[size_t(i)] % 3)));
        }
        StoreNormals(rVerts[v], groups);
    }

    // This runs after the computed normals because it replaces them. Entries pair up by index in
    // the two arrays, and if a vertex is listed twice the last one stands.
    for (size_t i = 0; i < specifiedVerts.size(); ++i) {
        int v = specifiedVerts[i];
        if (v < 0 || v >= numVerts)
            continue;
        RVertex& rv = rVerts[v];
        delete[] rv.ern;
        rv.ern = NULL;
        rv.rFlags = SPECIFIED_NORMAL | 1;
        rv.rn = RNormal();
        rv.rn.setNormal(specifiedNormals[i]);
    }
}

RVertex& Mesh::getRVert(int i)
{
    // Only a changed vertex count triggers a rebuild here. After changing positions, faces or
    // smoothing groups alone, call buildNormals directly.
    if (numRVerts != numVerts)
        buildNormals();
    return rVerts[i];
}

Point3& Mesh::getFaceNormal(int f)
{
    if (numFaceNormals != numFaces)
        buildFaceNormals();
    return faceNormals[f];
}
