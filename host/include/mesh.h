// Triangle meshes: vertices, faces, texture and colour channels, render normals.
#pragma once
#include "point3.h"
#include "maxtypes.h"
#include <vector>

#define SPECIFIED_NORMAL 0x00004000
#define NORCT_MASK       0x000000ff

class Face : public MaxHeapOperators {
public:
    DWORD v[3];
    DWORD smGroup;
    DWORD flags;   // edge visibility in the low bits, material id in the high 16 bits
    Face() : v{0, 0, 0}, smGroup(0), flags(0) {}
    DWORD getVert(int i) const { return v[i]; }
    DWORD* getAllVerts() { return v; }
    void setVerts(int a, int b, int c) { v[0] = DWORD(a); v[1] = DWORD(b); v[2] = DWORD(c); }
    DWORD getSmGroup() const { return smGroup; }
    void setSmGroup(DWORD g) { smGroup = g; }
    MtlID getMatID() const { return MtlID((flags >> 16) & 0xffff); }
    void setMatID(MtlID id) { flags = (flags & 0xffff) | (DWORD(id) << 16); }
};

class TVFace : public MaxHeapOperators {
public:
    DWORD t[3];
    TVFace() : t{0, 0, 0} {}
    TVFace(DWORD a, DWORD b, DWORD c) : t{a, b, c} {}
    void setTVerts(int a, int b, int c) { t[0] = DWORD(a); t[1] = DWORD(b); t[2] = DWORD(c); }
    DWORD getTVert(int i) const { return t[i]; }
};

class RNormal : public MaxHeapOperators {
public:
    RNormal() : normal(0, 0, 0), smGroup(0), mtlIndex(0) {}
    void setNormal(const Point3& n) { normal = n; }
    void addNormal(const Point3& n) { normal += n; }
    void normalize() { normal = Normalize(normal); }
    Point3& getNormal() { return normal; }
    const Point3& getNormal() const { return normal; }
    void setSmGroup(DWORD g) { smGroup = g; }
    void addSmGroup(DWORD g) { smGroup |= g; }
    DWORD getSmGroup() const { return smGroup; }
    void setMtlIndex(MtlID i) { mtlIndex = i; }
    MtlID getMtlIndex() const { return mtlIndex; }
private:
    Point3 normal;
    DWORD smGroup;
    MtlID mtlIndex;
};

// Render vertex: the low 8 bits of rFlags count its normals; one normal sits in rn,
// two or more in ern; SPECIFIED_NORMAL marks an explicit normal held in rn.
class RVertex : public MaxHeapOperators {
public:
    RVertex() : rFlags(0), ern(NULL) {}
    ~RVertex();
    RVertex(const RVertex&) = delete;
    RVertex& operator=(const RVertex&) = delete;
    DWORD rFlags;
    RNormal rn;
    RNormal* ern;
};

// One map channel: its vertices and its faces (parallel to the mesh's faces).
class MeshMap : public MaxHeapOperators {
public:
    int vnum = 0;
    int fnum = 0;
    UVVert* tv = NULL;
    TVFace* tf = NULL;
};

class Mesh : public MaxHeapOperators {
public:
    Mesh();
    Mesh(const Mesh& from);
    Mesh& operator=(const Mesh& from);
    ~Mesh();

    int numVerts;
    int numFaces;
    Point3* verts;
    Face* faces;
    int numTVerts;
    UVVert* tVerts;
    TVFace* tvFace;

    BOOL setNumVerts(int n, BOOL keep = FALSE);
    BOOL setNumFaces(int n, BOOL keep = FALSE);
    BOOL setNumTVerts(int n, BOOL keep = FALSE);
    BOOL setNumTVFaces(int n, BOOL keep = FALSE);
    int getNumVerts() const { return numVerts; }
    int getNumFaces() const { return numFaces; }
    int getNumTVerts() const { return numTVerts; }
    Point3& getVert(int i) { return verts[i]; }
    void setVert(int i, const Point3& p) { verts[i] = p; }
    UVVert& getTVert(int i) { return tVerts[i]; }
    void setTVert(int i, const UVVert& p) { tVerts[i] = p; }

    // Map channels: 0 is the vertex colours, 1 the texture coordinates (tVerts/tvFace).
    int getNumMaps() const;
    void setNumMaps(int n, BOOL keep = FALSE);
    BOOL mapSupport(int mp) const;
    void setMapSupport(int mp, BOOL support = TRUE);
    int getNumMapVerts(int mp) const;
    int getNumMapFaces(int mp) const;
    void setNumMapVerts(int mp, int n, BOOL keep = FALSE);
    void setNumMapFaces(int mp, int n, BOOL keep = FALSE);
    UVVert* mapVerts(int mp);
    TVFace* mapFaces(int mp);

    // Render normals by smoothing group and the unit face normals.
    void buildNormals();
    // Both build what buildNormals builds when it has not been built for the current counts.
    RVertex& getRVert(int i);
    Point3& getFaceNormal(int f);
    // An explicit normal of vertex v (SPECIFIED_NORMAL); kept through buildNormals.
    void setSpecifiedNormal(int v, const Point3& n);
    int numSpecifiedNormals() const { return int(specifiedVerts.size()); }
    int specifiedNormalVert(int i) const { return specifiedVerts[i]; }
    const Point3& specifiedNormal(int i) const { return specifiedNormals[i]; }

private:
    void freeAll();
    void copyFrom(const Mesh& from);
    void freeNormals();
    void buildFaceNormals();
    void growMaps(int n);
    void syncTextureChannel();
    int numMaps;
    MeshMap* maps;           // at least two entries; channel 1's arrays are tVerts/tvFace
    RVertex* rVerts;
    Point3* faceNormals;
    int numRVerts;           // vertices when rVerts was built; -1 when not built
    int numFaceNormals;      // faces when faceNormals was built; -1 when not built
    std::vector<int> specifiedVerts;  // vertex of each specified normal
    std::vector<Point3> specifiedNormals;
};
