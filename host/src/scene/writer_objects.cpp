// The scene writer's objects and meshes.
#include "scene_writer.h"
#include "scene_objects.h"

namespace maxhost {

namespace {

// The short form is a bare corner array, used when the smoothing group is 1 and the material ID is
// 0. Corners 0, 1, 2 with material ID 2 give {"v": [0, 1, 2], "matId": 2}; a smoothing value of 0
// is not the default and is written.
Json FaceJson(const Face& face)
{
    Json corners = Json::array({face.v[0], face.v[1], face.v[2]});
    if (face.getSmGroup() == 1 && face.getMatID() == 0)
        return corners;
    Json j = Json::object();
    j["v"] = corners;
    if (face.getSmGroup() != 1)
        j["smoothing"] = face.getSmGroup();
    if (face.getMatID() != 0)
        j["matId"] = face.getMatID();
    return j;
}

void MapChannelJson(Mesh& mesh, int channel, const char* vertsKey, const char* facesKey, Json& j)
{
    // A channel is left out only if it is both unsupported and without vertices. A supported but
    // empty channel writes two empty arrays, which keeps that state in the document.
    if (!mesh.mapSupport(channel) && mesh.getNumMapVerts(channel) == 0)
        return;
    j[vertsKey] = Json::array();
    for (int i = 0; i < mesh.getNumMapVerts(channel); ++i)
        j[vertsKey].push_back(PointJson(mesh.mapVerts(channel)[i]));
    j[facesKey] = Json::array();
    for (int f = 0; f < mesh.getNumMapFaces(channel); ++f) {
        const TVFace& face = mesh.mapFaces(channel)[f];
        j[facesKey].push_back(Json::array({face.t[0], face.t[1], face.t[2]}));
    }
}

// Adds its keys to an object the caller supplies, so the same code serves a mesh object directly
// and the nested "mesh" of a shape.
void MeshJson(Mesh& mesh, Json& j)
{
    j["verts"] = Json::array();
    for (int i = 0; i < mesh.numVerts; ++i)
        j["verts"].push_back(PointJson(mesh.verts[i]));
    j["faces"] = Json::array();
    for (int f = 0; f < mesh.numFaces; ++f)
        j["faces"].push_back(FaceJson(mesh.faces[f]));
    MapChannelJson(mesh, 1, "tverts", "tvFaces", j);
    // Map channel 0 holds the vertex colours in 3ds Max, which is why it gets key names of its
    // own.
    MapChannelJson(mesh, 0, "colors", "colorFaces", j);
    if (mesh.numSpecifiedNormals() == 0)
        return;
    j["specifiedNormals"] = Json::array();
    // Each entry is a pair, the vertex index and then the normal.
    for (int i = 0; i < mesh.numSpecifiedNormals(); ++i)
        j["specifiedNormals"].push_back(
            Json::array({mesh.specifiedNormalVert(i), PointJson(mesh.specifiedNormal(i))}));
}

}  // namespace

Json ObjectJson(Object* obj)
{
    Json j = Json::object();
    if (PolyMeshObject* poly = dynamic_cast<PolyMeshObject*>(obj)) {
        j["type"] = "mesh";
        MeshJson(poly->mesh, j);
        // Both mesh classes are written as "mesh"; this flag is what tells them apart.
        j["convertsToNewObject"] = true;
    } else if (TriObject* tri = dynamic_cast<TriObject*>(obj)) {
        j["type"] = "mesh";
        MeshJson(tri->GetMesh(), j);
    } else if (SceneShapeObject* shape = dynamic_cast<SceneShapeObject*>(obj)) {
        j["type"] = "shape";
        if (shape->convertsToMesh) {
            j["mesh"] = Json::object();
            MeshJson(shape->mesh, j["mesh"]);
        }
    } else if (obj && obj->SuperClassID() == LIGHT_CLASS_ID) {
        j["type"] = "light";
        j["class"] = ClassJson(obj->ClassID(), kLightClasses, 3);
    } else if (obj && obj->SuperClassID() == HELPER_CLASS_ID) {
        j["type"] = "helper";
        j["class"] = ClassJson(obj->ClassID(), kHelperClasses, 2);
    } else {
        j["type"] = "other";
    }
    return j;
}

}  // namespace maxhost
