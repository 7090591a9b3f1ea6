// The scene reader's meshes: vertices, faces, texture and colour channels, normals.
#include "scene_reader.h"

namespace maxhost {

// The caller has checked the keys.
Mesh SceneReader::ReadMesh(const Json& j, const std::string& at) const
{
    Mesh mesh;
    if (j.contains("verts")) {
        std::string vertsAt = ChildPath(at, "verts");
        const Json& verts = Array(j["verts"], vertsAt);
        // The vertex count set here is also the bound that ReadFace and ReadSpecifiedNormals check
        // their indices against, so the vertices have to be read before either.
        mesh.setNumVerts(int(verts.size()));
        for (size_t i = 0; i < verts.size(); ++i)
            mesh.verts[i] = Vector3(verts[i], ItemPath(vertsAt, i));
    }
    // Faces come after the vertices, whose count limits their corners, and before the map
    // channels, which compare their own face count with mesh.numFaces.
    if (j.contains("faces"))
        ReadFaces(mesh, j["faces"], ChildPath(at, "faces"));
    ReadMapChannel(mesh, 1, j, at, "tverts", "tvFaces");
    ReadMapChannel(mesh, 0, j, at, "colors", "colorFaces");
    if (j.contains("specifiedNormals"))
        ReadSpecifiedNormals(mesh, j["specifiedNormals"], ChildPath(at, "specifiedNormals"));
    return mesh;
}

void SceneReader::ReadFaces(Mesh& mesh, const Json& list, const std::string& at) const
{
    Array(list, at);
    // Sized before the loop, since ReadFace fills each element of mesh.faces in place.
    mesh.setNumFaces(int(list.size()));
    for (size_t i = 0; i < list.size(); ++i)
        ReadFace(mesh.faces[i], list[i], ItemPath(at, i), mesh.numVerts);
}

namespace {

// The first index is the map channel, the second picks the singular or the plural for messages.
// ReadMapChannel indexes it without a check, so a further channel needs a row here first.
const char* const kChannelWhat[2][2] = {
    {"colour", "colours"},                    // map channel 0
    {"texture vertex", "texture vertices"},   // map channel 1
};

}  // namespace

// [a, b, c], or { "v": [a, b, c], "smoothing": bits, "matId": n }; smoothing 1 and
// material id 0 by default.
void SceneReader::ReadFace(Face& face, const Json& j, const std::string& at, int numVerts) const
{
    // Points at the face itself in the short form and at its "v" in the long one, so that both
    // share the corner checks below. cornersAt moves along with it: a bad second corner of face 2
    // is reported at ".../2/1" or at ".../2/v/1".
    const Json* corners = &j;
    std::string cornersAt = at;
    face.setSmGroup(1);
    if (j.is_object()) {
        CheckObject(j, at, {"v", "smoothing", "matId"});
        if (!j.contains("v"))
            Fail(at, "missing \"v\"");
        corners = &j["v"];
        cornersAt = ChildPath(at, "v");
        // The groups are a mask of 32 bits, so the whole range up to 0xFFFFFFFF is accepted.
        if (j.contains("smoothing"))
            face.setSmGroup(DWORD(Whole(j["smoothing"], ChildPath(at, "smoothing"), 0, 0xFFFFFFFFll)));
        if (j.contains("matId"))
            face.setMatID(MtlID(Whole(j["matId"], ChildPath(at, "matId"), 0, 0xFFFF)));
    }
    ArrayOfSize(*corners, cornersAt, 3, "three vertex indices");
    for (size_t k = 0; k < 3; ++k) {
        const Json& index = (*corners)[k];
        std::string here = ItemPath(cornersAt, k);
        // A negative number or one with a fraction is not stored as unsigned and stops here.
        if (!index.is_number_unsigned())
            Fail(here, "expected a vertex index");
        // Compared in 64 bits, before the cast to DWORD: 4294967296 would otherwise shrink to 0
        // and pass as the first vertex. With 8 vertices, 0 to 7 are accepted.
        if (index.get<unsigned long long>() >= static_cast<unsigned long long>(numVerts))
            Fail(here, "vertex index " + std::to_string(index.get<unsigned long long>()) +
                           " is beyond the " + std::to_string(numVerts) + " vertices");
        face.v[k] = DWORD(index.get<unsigned long long>());
    }
}

// A map channel's vertices and its faces, one face per mesh face.
void SceneReader::ReadMapChannel(Mesh& mesh, int channel, const Json& j, const std::string& at,
                                 const char* vertsKey, const char* facesKey) const
{
    // With neither key the channel is left untouched. With just one of them the other list counts
    // as empty, so vertices alone fail the face count below unless the mesh has no faces, and any
    // face fails its first index when there are no vertices.
    if (!j.contains(vertsKey) && !j.contains(facesKey))
        return;
    const char* one = kChannelWhat[channel][0];
    const char* many = kChannelWhat[channel][1];
    std::string vertsAt = ChildPath(at, vertsKey);
    const Json& verts = OptionalArray(j, vertsKey, vertsAt);
    mesh.setNumMapVerts(channel, int(verts.size()));
    for (size_t i = 0; i < verts.size(); ++i)
        mesh.mapVerts(channel)[i] = Vector3(verts[i], ItemPath(vertsAt, i));

    std::string facesAt = ChildPath(at, facesKey);
    const Json& faces = OptionalArray(j, facesKey, facesAt);
    // Map faces run parallel to the mesh faces, so the counts must agree. If the key is absent
    // there is no such place in the file, and the message names the mesh instead.
    if (faces.size() != size_t(mesh.numFaces)) {
        Fail(j.contains(facesKey) ? facesAt : at,
             "expected " + std::to_string(mesh.numFaces) + " " + facesKey + ", one per face, found " +
                 std::to_string(faces.size()));
    }
    mesh.setNumMapFaces(channel, mesh.numFaces);
    for (size_t f = 0; f < faces.size(); ++f) {
        std::string faceAt = ItemPath(facesAt, f);
        ArrayOfSize(faces[f], faceAt, 3, std::string("three ") + one + " indices");
        for (size_t k = 0; k < 3; ++k) {
            const Json& index = faces[f][k];
            std::string here = ItemPath(faceAt, k);
            if (!index.is_number_unsigned())
                Fail(here, std::string("expected a ") + one + " index");
            // The bound is this channel's own vertex list, not the mesh's: a cube may have 8
            // vertices and 24 texture vertices, and then index 20 is valid here.
            if (index.get<unsigned long long>() >= verts.size())
                Fail(here, std::string(one) + " index " + std::to_string(index.get<unsigned long long>()) +
                               " is beyond the " + std::to_string(verts.size()) + " " + many);
            mesh.mapFaces(channel)[f].t[k] = DWORD(index.get<unsigned long long>());
        }
    }
}

// Each entry pairs a vertex index with a normal, as in [4, [0, 0, 1]]. Vertices that are not
// listed get no call.
void SceneReader::ReadSpecifiedNormals(Mesh& mesh, const Json& list, const std::string& at) const
{
    Array(list, at);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string here = ItemPath(at, i);
        ArrayOfSize(list[i], here, 2, "a vertex index and a normal");
        // The upper bound is inclusive, hence the minus one. A mesh without vertices gives the
        // range 0 to -1, which is empty, so any entry fails.
        int v = int(Whole(list[i][0], ItemPath(here, 0), 0, mesh.numVerts - 1));
        mesh.setSpecifiedNormal(v, Vector3(list[i][1], ItemPath(here, 1)));
    }
}

}  // namespace maxhost
