// Meshes: storage, map channels, face normals and render normals by smoothing group.
#include "mesh.h"
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace {

// Builds small meshes by hand and checks what the Mesh class stores and derives from them. A test
// lists points and faces, MakeMesh turns them into a Mesh, buildNormals gathers the render
// normals, and NormalCount and Normals read them back for one vertex. The later tests turn to the
// map channels, copying and the face flags. The points are simple enough for the expected normals
// to be worked out by hand, so many of them can be compared exactly.
struct TestFace {
    int a, b, c;
    DWORD smoothing;
    MtlID matId;
};

// Sizes come before contents: setNumVerts and setNumFaces make the room that setVert and faces[f]
// then write into, so neither call may move below its loop.
Mesh MakeMesh(const std::vector<Point3>& verts, const std::vector<TestFace>& faces)
{
    Mesh mesh;
    mesh.setNumVerts(int(verts.size()));
    for (size_t i = 0; i < verts.size(); ++i)
        mesh.setVert(int(i), verts[i]);
    mesh.setNumFaces(int(faces.size()));
    for (size_t f = 0; f < faces.size(); ++f) {
        mesh.faces[f].setVerts(faces[f].a, faces[f].b, faces[f].c);
        mesh.faces[f].setSmGroup(faces[f].smoothing);
        mesh.faces[f].setMatID(faces[f].matId);
    }
    return mesh;
}

// The tolerance absorbs float rounding where a normal comes from a root or an angle; results along
// an axis are compared with EXPECT_EQ instead.
void ExpectNear(const Point3& expected, const Point3& actual)
{
    EXPECT_NEAR(expected.x, actual.x, 1e-6f);
    EXPECT_NEAR(expected.y, actual.y, 1e-6f);
    EXPECT_NEAR(expected.z, actual.z, 1e-6f);
}

// rFlags holds the count beside other bits such as SPECIFIED_NORMAL, so it must be masked before
// it is compared.
int NormalCount(Mesh& mesh, int v)
{
    return int(mesh.getRVert(v).rFlags & NORCT_MASK);
}

// The normals of a vertex in their order: rn for one, ern for several.
std::vector<RNormal*> Normals(Mesh& mesh, int v)
{
    RVertex& rv = mesh.getRVert(v);
    // The pointers lead into the mesh's own storage and must not be used once the mesh is gone.
    std::vector<RNormal*> normals;
    int n = NormalCount(mesh, v);
    for (int k = 0; k < n; ++k)
        normals.push_back(n == 1 ? &rv.rn : &rv.ern[k]);
    return normals;
}

// Two triangles of a unit square in the z = 0 plane, sharing the edge 1-2.
const std::vector<Point3> kSquare = {Point3(0, 0, 0), Point3(1, 0, 0), Point3(0, 1, 0),
                                     Point3(1, 1, 0)};

TEST(SceneMesh, FaceNormalIsUnitAndFollowsTheVertexOrder)
{
    // The edges (10, 0, 0) and (0, 10, 0) have the cross product (0, 0, 100), which must come out
    // with length 1. Face 1 lists the same corners the other way round, which negates it.
    Mesh mesh = MakeMesh({Point3(0, 0, 0), Point3(10, 0, 0), Point3(0, 10, 0)},
                         {{0, 1, 2, 1, 0}, {0, 2, 1, 1, 0}});
    EXPECT_EQ(Point3(0, 0, 1), mesh.getFaceNormal(0));
    EXPECT_EQ(Point3(0, 0, -1), mesh.getFaceNormal(1));
}

TEST(SceneMesh, OneSmoothingGroupGivesOneNormalPerVertex)
{
    Mesh mesh = MakeMesh(kSquare, {{0, 1, 2, 1, 0}, {1, 3, 2, 1, 0}});
    mesh.buildNormals();
    for (int v = 0; v < 4; ++v) {
        ASSERT_EQ(1, NormalCount(mesh, v)) << "vertex " << v;
        EXPECT_EQ(Point3(0, 0, 1), mesh.getRVert(v).rn.getNormal());
        EXPECT_EQ(DWORD(1), mesh.getRVert(v).rn.getSmGroup());
        // A single normal sits in rn and ern stays null, the split that Normals depends on.
        EXPECT_EQ(nullptr, mesh.getRVert(v).ern);
    }
}

// A fold along the y axis: face 0 lies in z = 0, face 1 in x = 0.
const std::vector<Point3> kFold = {Point3(0, 0, 0), Point3(0, 1, 0), Point3(1, 0, 0),
                                   Point3(0, 0, 1)};

TEST(SceneMesh, TwoGroupsMeetingAtAnEdgeKeepTwoNormalsThere)
{
    // Groups 1 and 2 have no common bit (1 & 2 = 0), so nothing is averaged over the shared edge
    // 0-1.
    Mesh mesh = MakeMesh(kFold, {{0, 2, 1, 1, 0}, {0, 1, 3, 2, 0}});
    mesh.buildNormals();
    for (int v : {0, 1}) {
        std::vector<RNormal*> normals = Normals(mesh, v);
        ASSERT_EQ(2u, normals.size()) << "vertex " << v;
        EXPECT_EQ(Point3(0, 0, 1), normals[0]->getNormal());
        EXPECT_EQ(DWORD(1), normals[0]->getSmGroup());
        EXPECT_EQ(Point3(1, 0, 0), normals[1]->getNormal());
        EXPECT_EQ(DWORD(2), normals[1]->getSmGroup());
    }
    // Vertex 2 belongs to face 0 alone, so it keeps that face's normal.
    ASSERT_EQ(1, NormalCount(mesh, 2));
    EXPECT_EQ(Point3(0, 0, 1), mesh.getRVert(2).rn.getNormal());
}

TEST(SceneMesh, FacesAreWeightedByTheirCornerAngle)
{
    // At vertex 0, face 0 has a right angle and face 1 an angle of 45 degrees.
    Mesh mesh = MakeMesh({Point3(0, 0, 0), Point3(1, 0, 0), Point3(0, 1, 0), Point3(0, 1, 1)},
                         {{0, 1, 2, 1, 0}, {0, 2, 3, 1, 0}});
    ExpectNear(Point3(1, 0, 0), mesh.getFaceNormal(1));
    mesh.buildNormals();
    ASSERT_EQ(1, NormalCount(mesh, 0));
    // 90 parts of (0, 0, 1) and 45 parts of (1, 0, 0) point along (1, 0, 2), whose length is the
    // root of 5. Equal weights would point along (1, 0, 1) and fail here.
    ExpectNear(Point3(1 / std::sqrt(5.0), 0.0, 2 / std::sqrt(5.0)), mesh.getRVert(0).rn.getNormal());
}

TEST(SceneMesh, SmoothingGroupZeroAddsNoNormal)
{
    Mesh mesh = MakeMesh(kSquare, {{0, 1, 2, 0, 0}, {1, 3, 2, 1, 0}});
    mesh.buildNormals();
    // Face 0 is the one face at vertex 0, and its group 0 contributes nothing. Vertex 1 lies on
    // both faces and gets its normal from face 1.
    EXPECT_EQ(0, NormalCount(mesh, 0));
    EXPECT_EQ(1, NormalCount(mesh, 1));
    EXPECT_EQ(1, NormalCount(mesh, 3));
}

TEST(SceneMesh, MaterialIdsKeepNormalsApart)
{
    Mesh mesh = MakeMesh(kSquare, {{0, 1, 2, 1, 0}, {1, 3, 2, 1, 1}});
    mesh.buildNormals();
    // Both faces are in group 1 and in one plane, so the differing material ids alone cause the
    // split at the shared vertices 1 and 2.
    EXPECT_EQ(2, NormalCount(mesh, 1));
    EXPECT_EQ(2, NormalCount(mesh, 2));
    EXPECT_EQ(1, NormalCount(mesh, 0));
    EXPECT_EQ(1, NormalCount(mesh, 3));
}

TEST(SceneMesh, AJoinedNormalTakesTheUnionOfTheBits)
{
    // Around vertex 0: groups 1, then 3 (joins, bits 3), then 2 (shares bit 2 of the union).
    Mesh mesh = MakeMesh({Point3(0, 0, 0), Point3(1, 0, 0), Point3(0, 1, 0), Point3(-1, 0, 0),
                          Point3(0, -1, 0)},
                         {{0, 1, 2, 1, 0}, {0, 2, 3, 3, 0}, {0, 3, 4, 2, 0}});
    mesh.buildNormals();
    std::vector<RNormal*> normals = Normals(mesh, 0);
    // 1 & 3 lets the second face join and widens the bits to 3; 3 & 2 then lets the third join.
    // Tested against the first face's bits alone (1 & 2 = 0), the third would add a second normal.
    ASSERT_EQ(1u, normals.size());
    EXPECT_EQ(DWORD(3), normals[0]->getSmGroup());
}

TEST(SceneMesh, NormalsOfAVertexFollowTheFaceOrder)
{
    // Three faces around vertex 0 in the groups 1, 2 and 4: three normals in that order.
    Mesh mesh = MakeMesh({Point3(0, 0, 0), Point3(1, 0, 0), Point3(0, 1, 0), Point3(-1, 0, 0),
                          Point3(0, -1, 0)},
                         {{0, 1, 2, 1, 0}, {0, 2, 3, 2, 0}, {0, 3, 4, 4, 0}});
    mesh.buildNormals();
    std::vector<RNormal*> normals = Normals(mesh, 0);
    ASSERT_EQ(3u, normals.size());
    EXPECT_EQ(DWORD(1), normals[0]->getSmGroup());
    EXPECT_EQ(DWORD(2), normals[1]->getSmGroup());
    EXPECT_EQ(DWORD(4), normals[2]->getSmGroup());
}

TEST(SceneMesh, SpecifiedNormalSitsInRnAndSurvivesRebuilding)
{
    Mesh mesh = MakeMesh(kFold, {{0, 2, 1, 1, 0}, {0, 1, 3, 2, 0}});
    // With length 2, a normal that was normalized or recomputed on the way would no longer compare
    // equal.
    mesh.setSpecifiedNormal(0, Point3(0, 2, 0));
    mesh.buildNormals();
    mesh.buildNormals();
    RVertex& rv = mesh.getRVert(0);
    // Two groups meet at vertex 0, yet the count stays 1; vertex 1 on the same edge still gets its
    // two.
    EXPECT_EQ(DWORD(SPECIFIED_NORMAL | 1), rv.rFlags);
    EXPECT_EQ(Point3(0, 2, 0), rv.rn.getNormal());
    EXPECT_EQ(nullptr, rv.ern);
    EXPECT_EQ(2, NormalCount(mesh, 1));
}

TEST(SceneMesh, NormalsAreBuiltWhenAskedForBeforeBuildNormals)
{
    Mesh mesh = MakeMesh(kSquare, {{0, 1, 2, 1, 0}, {1, 3, 2, 1, 0}});
    EXPECT_EQ(1, NormalCount(mesh, 3));
    mesh.setNumVerts(5, TRUE);
    mesh.setVert(4, Point3(2, 2, 0));
    // No face uses the added vertex, so it must report no normals rather than leftovers.
    EXPECT_EQ(0, NormalCount(mesh, 4));
}

TEST(SceneMesh, MapChannelOneIsTheTextureChannel)
{
    Mesh mesh = MakeMesh(kSquare, {{0, 1, 2, 1, 0}});
    mesh.setNumTVerts(2);
    mesh.setNumTVFaces(1);
    mesh.setTVert(1, Point3(0.5f, 0.25f, 0.0f));
    mesh.tvFace[0].setTVerts(1, 0, 1);
    EXPECT_EQ(2, mesh.getNumMapVerts(1));
    // Equal pointers show that channel 1 is the same storage under a second name, not a copy.
    EXPECT_EQ(mesh.tVerts, mesh.mapVerts(1));
    EXPECT_EQ(mesh.tvFace, mesh.mapFaces(1));
    EXPECT_EQ(Point3(0.5f, 0.25f, 0.0f), mesh.mapVerts(1)[1]);
    EXPECT_EQ(DWORD(1), mesh.mapFaces(1)[0].getTVert(2));
}

TEST(SceneMesh, ColourChannelIsAbsentUntilSet)
{
    Mesh mesh = MakeMesh(kSquare, {{0, 1, 2, 1, 0}});
    EXPECT_EQ(0, mesh.getNumMapVerts(0));
    EXPECT_FALSE(mesh.mapSupport(0));
    EXPECT_EQ(nullptr, mesh.mapVerts(0));
    mesh.setMapSupport(0);
    mesh.setNumMapVerts(0, 1);
    mesh.mapVerts(0)[0] = Point3(1, 0, 0);
    EXPECT_TRUE(mesh.mapSupport(0));
    // Map faces come one per mesh face with zero indices, without being sized by the caller.
    EXPECT_EQ(1, mesh.getNumMapFaces(0));
    EXPECT_EQ(DWORD(0), mesh.mapFaces(0)[0].getTVert(0));
}

TEST(SceneMesh, MapFacesStayParallelToTheFaces)
{
    Mesh mesh = MakeMesh(kSquare, {{0, 1, 2, 1, 0}});
    mesh.setMapSupport(0);
    mesh.setNumTVFaces(1);
    mesh.setNumFaces(3, TRUE);
    // Resizing the faces must carry both channels along, since a map face is found by its face's
    // index.
    EXPECT_EQ(3, mesh.getNumMapFaces(0));
    EXPECT_EQ(3, mesh.getNumMapFaces(1));
    EXPECT_EQ(DWORD(2), mesh.faces[0].getVert(2));
}

TEST(SceneMesh, CopyIsDeepAndKeepsEveryChannel)
{
    Mesh original = MakeMesh(kSquare, {{0, 1, 2, 4, 7}});
    original.setNumTVerts(1);
    original.setNumTVFaces(1);
    original.setMapSupport(0);
    original.setNumMapVerts(0, 1);
    original.mapVerts(0)[0] = Point3(0, 1, 0);
    original.setSpecifiedNormal(2, Point3(1, 0, 0));

    Mesh copy(original);
    // Changing the original after the copy exposes shared arrays: the copy would then show the 9s.
    original.setVert(0, Point3(9, 9, 9));
    original.mapVerts(0)[0] = Point3(9, 9, 9);
    EXPECT_EQ(Point3(0, 0, 0), copy.getVert(0));
    EXPECT_EQ(Point3(0, 1, 0), copy.mapVerts(0)[0]);
    EXPECT_EQ(1, copy.getNumTVerts());
    EXPECT_EQ(MtlID(7), copy.faces[0].getMatID());
    EXPECT_EQ(DWORD(4), copy.faces[0].getSmGroup());
    EXPECT_EQ(DWORD(SPECIFIED_NORMAL | 1), copy.getRVert(2).rFlags);

    Mesh assigned;
    assigned = copy;
    EXPECT_EQ(4, assigned.getNumVerts());
    EXPECT_EQ(1, assigned.getNumMapFaces(0));
}

TEST(SceneMesh, MaterialIdSitsInTheHighBitsOfTheFlags)
{
    Face face;
    face.flags = 0x7;
    face.setMatID(0x1234);
    // 0x1234 shifted up by 16 bits, joined with the low bits 0x7 that setMatID must leave alone.
    EXPECT_EQ(DWORD(0x12340007), face.flags);
    EXPECT_EQ(MtlID(0x1234), face.getMatID());
}

}  // namespace
