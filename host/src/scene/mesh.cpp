// Mesh storage: vertices, faces and map channels.
#include "mesh.h"
#include <algorithm>

namespace {

// A new array of n elements holding the first elements of old when keep is set; old is freed.
template <class T>
T* Resized(T* old, int oldCount, int n, BOOL keep)
{
    // A count of zero or less yields NULL, and the old array is still freed. With keep, the
    // shorter of the two lengths is copied.
    T* fresh = n > 0 ? new T[n] : NULL;
    if (keep && old && fresh)
        std::copy(old, old + std::min(oldCount, n), fresh);
    delete[] old;
    return fresh;
}

template <class T>
T* Copied(const T* from, int n)
{
    if (!from || n <= 0)
        return NULL;
    T* copy = new T[n];
    std::copy(from, from + n, copy);
    return copy;
}

void FreeMap(MeshMap& map)
{
    delete[] map.tv;
    delete[] map.tf;
    // Resetting the entry clears the freed pointers and the counts, so a second call does no harm.
    map = MeshMap();
}

}  // namespace

// The maps array has at least two entries, even when numMaps is smaller, so that
// syncTextureChannel can read entry 1. Normal counts of -1 go with the NULL normal arrays.
Mesh::Mesh()
    : numVerts(0), numFaces(0), verts(NULL), faces(NULL), numTVerts(0), tVerts(NULL),
      tvFace(NULL), numMaps(2), maps(new MeshMap[2]), rVerts(NULL), faceNormals(NULL),
      numRVerts(-1), numFaceNormals(-1)
{
}

// The default constructor runs first, because copyFrom deletes the existing maps array.
Mesh::Mesh(const Mesh& from) : Mesh()
{
    copyFrom(from);
}

Mesh& Mesh::operator=(const Mesh& from)
{
    // Assigning a mesh to itself must skip this, as freeAll would destroy the source.
    if (this != &from) {
        freeAll();
        copyFrom(from);
    }
    return *this;
}

Mesh::~Mesh()
{
    freeAll();
    delete[] maps;
}

void Mesh::freeAll()
{
    freeNormals();
    delete[] verts;
    delete[] faces;
    verts = NULL;
    faces = NULL;
    numVerts = numFaces = 0;
    // Goes over the allocated entries, not just numMaps. The array itself stays, so the mesh
    // remains usable; the destructor deletes it.
    for (int mp = 0; mp < std::max(numMaps, 2); ++mp)
        FreeMap(maps[mp]);
    syncTextureChannel();
    specifiedVerts.clear();
    specifiedNormals.clear();
}

void Mesh::copyFrom(const Mesh& from)
{
    numVerts = from.numVerts;
    numFaces = from.numFaces;
    // Overwrites the pointers without freeing them, so the mesh must be empty at this point. The
    // normal arrays are not copied.
    verts = Copied(from.verts, numVerts);
    faces = Copied(from.faces, numFaces);
    delete[] maps;
    numMaps = from.numMaps;
    maps = new MeshMap[std::max(numMaps, 2)];
    for (int mp = 0; mp < std::max(numMaps, 2); ++mp) {
        const MeshMap& source = from.maps[mp];
        maps[mp].vnum = source.vnum;
        maps[mp].fnum = source.fnum;
        maps[mp].tv = Copied(source.tv, source.vnum);
        maps[mp].tf = Copied(source.tf, source.fnum);
    }
    syncTextureChannel();
    specifiedVerts = from.specifiedVerts;
    specifiedNormals = from.specifiedNormals;
}

void Mesh::freeNormals()
{
    delete[] rVerts;
    delete[] faceNormals;
    rVerts = NULL;
    faceNormals = NULL;
    numRVerts = numFaceNormals = -1;
}

BOOL Mesh::setNumVerts(int n, BOOL keep)
{
    // Normals belong to the old geometry, so changing the vertex or face count discards them.
    freeNormals();
    verts = Resized(verts, numVerts, n, keep);
    numVerts = std::max(n, 0);
    return TRUE;
}

// Faces of the supported map channels stay parallel to the mesh's faces.
BOOL Mesh::setNumFaces(int n, BOOL keep)
{
    freeNormals();
    faces = Resized(faces, numFaces, n, keep);
    for (int mp = 0; mp < numMaps; ++mp) {
        // Channels without faces are skipped, so resizing does not switch on support for them.
        if (maps[mp].tf)
            setNumMapFaces(mp, n, keep);
    }
    numFaces = std::max(n, 0);
    return TRUE;
}

BOOL Mesh::setNumTVerts(int n, BOOL keep)
{
    setNumMapVerts(1, n, keep);
    return TRUE;
}

BOOL Mesh::setNumTVFaces(int n, BOOL keep)
{
    setNumMapFaces(1, n, keep);
    return TRUE;
}

int Mesh::getNumMaps() const
{
    return numMaps;
}

void Mesh::setNumMaps(int n, BOOL keep)
{
    n = std::max(n, 0);
    MeshMap* fresh = new MeshMap[std::max(n, 2)];
    for (int mp = 0; mp < std::max(numMaps, 2); ++mp) {
        // Kept entries hand their arrays over to the new list; dropped ones are freed. Going from
        // 4 to 3 channels with keep frees only channel 3. Entries 0 and 1 are kept even for a
        // smaller n.
        if (keep && mp < std::max(n, 2))
            fresh[mp] = maps[mp];
        else
            FreeMap(maps[mp]);
    }
    // Deletes the list alone; the arrays moved to fresh live on.
    delete[] maps;
    maps = fresh;
    numMaps = n;
    syncTextureChannel();
}

void Mesh::growMaps(int n)
{
    // Only grows, so touching a low channel does not drop higher ones.
    if (n > numMaps)
        setNumMaps(n, TRUE);
}

BOOL Mesh::mapSupport(int mp) const
{
    // The face array decides, so a channel with vertices but no faces counts as unsupported.
    return mp >= 0 && mp < numMaps && maps[mp].tf != NULL;
}

void Mesh::setMapSupport(int mp, BOOL support)
{
    if (mp < 0)
        return;
    if (!support) {
        // Removing support frees the channel's data but leaves the number of channels as it was.
        if (mp < numMaps)
            FreeMap(maps[mp]);
        syncTextureChannel();
        return;
    }
    growMaps(mp + 1);
    // Faces that already exist are kept; otherwise the channel gets one map face per mesh face.
    if (!maps[mp].tf)
        setNumMapFaces(mp, numFaces);
}

int Mesh::getNumMapVerts(int mp) const
{
    return mp >= 0 && mp < numMaps ? maps[mp].vnum : 0;
}

int Mesh::getNumMapFaces(int mp) const
{
    return mp >= 0 && mp < numMaps ? maps[mp].fnum : 0;
}

void Mesh::setNumMapVerts(int mp, int n, BOOL keep)
{
    if (mp < 0)
        return;
    growMaps(mp + 1);
    // Taken after growMaps, which may replace the whole array and would leave an earlier reference
    // dangling.
    MeshMap& map = maps[mp];
    map.tv = Resized(map.tv, map.vnum, n, keep);
    map.vnum = std::max(n, 0);
    syncTextureChannel();
}

void Mesh::setNumMapFaces(int mp, int n, BOOL keep)
{
    if (mp < 0)
        return;
    growMaps(mp + 1);
    MeshMap& map = maps[mp];
    map.tf = Resized(map.tf, map.fnum, n, keep);
    map.fnum = std::max(n, 0);
    syncTextureChannel();
}

UVVert* Mesh::mapVerts(int mp)
{
    return mp >= 0 && mp < numMaps ? maps[mp].tv : NULL;
}

TVFace* Mesh::mapFaces(int mp)
{
    return mp >= 0 && mp < numMaps ? maps[mp].tf : NULL;
}

// tVerts, numTVerts and tvFace are the public view of map channel 1.
void Mesh::syncTextureChannel()
{
    // These are plain copies of pointers, so each change to channel 1 or to the maps array has to
    // end with this call, or they would point to freed memory.
    tVerts = maps[1].tv;
    numTVerts = maps[1].vnum;
    tvFace = maps[1].tf;
}

void Mesh::setSpecifiedNormal(int v, const Point3& n)
{
    // The two lists run in parallel, with one entry per vertex; setting a vertex again overwrites
    // its normal.
    for (size_t i = 0; i < specifiedVerts.size(); ++i) {
        if (specifiedVerts[i] == v) {
            specifiedNormals[i] = n;
            return;
        }
    }
    specifiedVerts.push_back(v);
    specifiedNormals.push_back(n);
}
