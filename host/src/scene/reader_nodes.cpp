// The scene reader's nodes, transforms and objects.
#include "scene_reader.h"
#include "scene_objects.h"
#include <cmath>

namespace maxhost {

// Without recursion, so that a deep hierarchy costs no stack: one open list per level. The
// place of the node being read is the lists' positions; Fail spells it out when it needs it.
void SceneReader::ReadNodes(const Json& list, const std::string& at, SceneNode* parent)
{
    // The array check happens before the push, while the path still describes the surroundings of
    // the list.
    openLists.push_back({&Array(list, at), at, 0, parent});
    while (!openLists.empty()) {
        NodeList& top = openLists.back();
        // A finished list gives way to the one above it, whose position already stands at the next
        // sibling. The walk is therefore depth first: a node's whole subtree is read before its
        // next sibling, and a parent exists before its children.
        if (top.next == top.list->size()) {
            openLists.pop_back();
            continue;
        }
        // The position moves on before the node is read, which is why NodePath subtracts one.
        const Json& j = (*top.list)[top.next++];
        // The place is empty because the open lists already hold the node's path, and Fail adds it
        // in front.
        SceneNode* node = ReadNode(j, "", top.parent);
        // The push may move the lists in memory, so top must not be used after it.
        if (j.contains("children"))
            openLists.push_back({&Array(j["children"], "/children"), "/children", 0, node});
    }
}

// Joins the current position of each open list. With a root list at "/nodes" that has advanced to
// 3 and a child list that has advanced to 1, the result is "/nodes/2/children/0". With no open
// list it is empty.
std::string SceneReader::NodePath() const
{
    std::string path;
    for (const NodeList& open : openLists)
        path += ItemPath(open.at, open.next - 1);
    return path;
}

// The node's own keys; `at` is relative to the node (see NodePath).
SceneNode* SceneReader::ReadNode(const Json& j, const std::string& at, SceneNode* parent)
{
    CheckObject(j, at, {"name", "id", "material", "hidden", "selected", "transform",
                        "animation", "objectOffset", "object", "modifiers", "derivedObjects",
                        "customAttributes", "children"});
    if (!j.contains("name"))
        Fail(at, "missing \"name\"");
    std::string name = Text(j["name"], ChildPath(at, "name"));
    // The name stands in for a missing id, so two nodes of the same name need an id on at least
    // one of them.
    std::string id = j.contains("id") ? Text(j["id"], ChildPath(at, "id")) : name;
    // insert reports whether the id was new. The message points at the key the id came from.
    if (!nodeIds.insert(id).second)
        Fail(ChildPath(at, j.contains("id") ? "id" : "name"), "duplicate node id \"" + id + "\"");
    SceneNode* node = scene.AddNode(name, parent, id);
    // Null means the same as no key. Unlike bones, materials are looked up at once, so they must
    // be in the scene before the nodes are read.
    if (j.contains("material") && !j["material"].is_null()) {
        std::string mtlId = Text(j["material"], ChildPath(at, "material"));
        Mtl* mtl = scene.FindMaterial(mtlId);
        if (!mtl)
            Fail(ChildPath(at, "material"), "no material with id \"" + mtlId + "\"");
        node->SetMtl(mtl);
    }
    if (j.contains("hidden"))
        node->SetHidden(Bool(j["hidden"], ChildPath(at, "hidden")));
    if (j.contains("selected"))
        node->SetSelected(Bool(j["selected"], ChildPath(at, "selected")));
    if (j.contains("transform"))
        node->SetLocalTM(ReadTransform(j["transform"], ChildPath(at, "transform")));
    if (j.contains("animation"))
        ReadAnimation(node, j["animation"], ChildPath(at, "animation"));
    if (j.contains("objectOffset"))
        node->SetObjectOffset(ReadTransform(j["objectOffset"], ChildPath(at, "objectOffset")));
    if (j.contains("object") || j.contains("modifiers") || j.contains("derivedObjects")) {
        Object* obj = j.contains("object") ? ReadObject(j["object"], ChildPath(at, "object"))
                                           : NewOtherObject();
        node->SetObject(ReadModifierStack(node, obj, j, at));
    }
    if (j.contains("customAttributes"))
        ReadCustomAttributes(node, j["customAttributes"], ChildPath(at, "customAttributes"));
    return node;
}

// Scale, then rotation, then translation; or the matrix itself.
Matrix3 SceneReader::ReadTransform(const Json& j, const std::string& at) const
{
    CheckObject(j, at, {"position", "axisAngle", "scale", "matrix"});
    // A matrix already holds all the parts, so it must be the only key.
    if (j.contains("matrix")) {
        if (j.size() > 1)
            Fail(at, "\"matrix\" excludes \"position\", \"axisAngle\" and \"scale\"");
        return ReadMatrix(j["matrix"], ChildPath(at, "matrix"));
    }
    Matrix3 tm;
    if (j.contains("scale"))
        tm = ScaleMatrix(Vector3(j["scale"], ChildPath(at, "scale")));
    // Points are row vectors, so the factor on the right acts later: the rotation follows the
    // scale.
    if (j.contains("axisAngle"))
        tm = tm * AxisAngleMatrix(j["axisAngle"], ChildPath(at, "axisAngle"));
    // Set last, so that the position is neither scaled nor turned. With scale 2, 90 degrees about
    // z and position [5, 0, 0], the point (1, 0, 0) goes to (2, 0, 0), then (0, 2, 0), then (5, 2,
    // 0).
    if (j.contains("position"))
        tm.SetTrans(Vector3(j["position"], ChildPath(at, "position")));
    return tm;
}

Matrix3 SceneReader::ReadMatrix(const Json& j, const std::string& at) const
{
    // The first three rows are the axes and the fourth is the translation, so
    // [[1,0,0],[0,1,0],[0,0,1],[0,0,0]] changes nothing.
    ArrayOfSize(j, at, 4, "four rows of three numbers");
    Matrix3 tm;
    for (int r = 0; r < 4; ++r)
        tm.SetRow(r, Vector3(j[size_t(r)], ItemPath(at, size_t(r))));
    return tm;
}

namespace {

// Sine and cosine of an angle in degrees, exact at multiples of 90.
void SinCosDegrees(double degrees, double& s, double& c)
{
    // fmod keeps the sign of its argument, so -450 gives -90, and the step below lifts that to
    // 270.
    double turned = std::fmod(degrees, 360.0);
    if (turned < 0)
        turned += 360.0;
    // Through radians, the sine of 180 degrees would come out as a tiny nonzero number and leave
    // dirt in the matrix. The table avoids that. The cosine is the sine a quarter further on: for
    // 270, quarter is 3, the sine is -1 and the cosine is sines[0], which is 0.
    if (turned == 0 || turned == 90 || turned == 180 || turned == 270) {
        int quarter = int(turned / 90);
        const double sines[] = {0, 1, 0, -1};
        s = sines[quarter];
        c = sines[(quarter + 1) % 4];
        return;
    }
    double radians = turned * M_PI / 180.0;
    s = std::sin(radians);
    c = std::cos(radians);
}

}  // namespace

// Points turn counter-clockwise about the axis seen from its tip; in row-vector form the
// rows are those of the column-vector rotation transposed.
Matrix3 SceneReader::AxisAngleMatrix(const Json& j, const std::string& at) const
{
    ArrayOfSize(j, at, 4, "an axis and an angle in degrees (four numbers)");
    double k[3];
    for (int i = 0; i < 3; ++i)
        k[i] = Number(j[size_t(i)], ItemPath(at, size_t(i)));
    // The axis may have any length but zero: [0, 0, 2] turns like [0, 0, 1]. A zero axis has no
    // direction and would divide by zero below.
    double length = std::sqrt(k[0] * k[0] + k[1] * k[1] + k[2] * k[2]);
    if (length == 0)
        Fail(at, "the rotation axis is zero");
    for (double& component : k)
        component /= length;
    double s, c;
    SinCosDegrees(Number(j[3], ItemPath(at, 3)), s, c);
    double m[3][3];
    for (int r = 0; r < 3; ++r) {
        // The symmetric part of the rotation. The six lines after the loops add the part that
        // depends on the sine, with the signs for row vectors. For 90 degrees about z, s is 1 and
        // c is 0, so the first row becomes (0, 1, 0) and x turns to y.
        for (int col = 0; col < 3; ++col)
            m[r][col] = (r == col ? c : 0) + (1 - c) * k[r] * k[col];
    }
    m[0][1] += s * k[2];
    m[0][2] -= s * k[1];
    m[1][0] -= s * k[2];
    m[1][2] += s * k[0];
    m[2][0] += s * k[1];
    m[2][1] -= s * k[0];
    Matrix3 tm;
    for (int r = 0; r < 3; ++r)
        tm.SetRow(r, Point3(m[r][0], m[r][1], m[r][2]));
    return tm;
}

Object* SceneReader::ReadObject(const Json& j, const std::string& at) const
{
    // Just the type is checked here, because the allowed keys depend on it; each branch then
    // checks its own set.
    if (!j.is_object() || !j.contains("type"))
        Fail(at, "expected an object with a \"type\"");
    std::string type = Text(j["type"], ChildPath(at, "type"));
    if (type == "mesh") {
        CheckObject(j, at, {"type", "verts", "faces", "tverts", "tvFaces", "colors",
                            "colorFaces", "specifiedNormals", "convertsToNewObject"});
        bool convertsToNew = j.contains("convertsToNewObject") &&
                             Bool(j["convertsToNewObject"], ChildPath(at, "convertsToNewObject"));
        return NewMeshObject(ReadMesh(j, at), convertsToNew);
    }
    if (type == "light") {
        CheckObject(j, at, {"type", "class"});
        // The class used when the key is absent.
        Class_ID cls = Class_ID(OMNI_LIGHT_CLASS_ID, 0);
        if (j.contains("class"))
            cls = NamedClass(j["class"], ChildPath(at, "class"), kLightClasses, 3);
        // As with the 2 for helpers below, the 3 passed above is the number of table entries to
        // search, so it has to follow any change to the table.
        return new SceneLightObject(cls);
    }
    if (type == "helper") {
        CheckObject(j, at, {"type", "class"});
        Class_ID cls = Class_ID(POINTHELP_CLASS_ID, 0);
        if (j.contains("class"))
            cls = NamedClass(j["class"], ChildPath(at, "class"), kHelperClasses, 2);
        return NewHelperObject(cls);
    }
    if (type == "shape") {
        CheckObject(j, at, {"type", "mesh"});
        // A shape may come without a mesh; the flag tells NewShapeObject which case it is.
        if (!j.contains("mesh"))
            return NewShapeObject(false);
        std::string meshAt = ChildPath(at, "mesh");
        // ReadMesh leaves the key check to its caller. This list is shorter than that of a mesh
        // object: "type" and "convertsToNewObject" are not accepted inside a shape.
        CheckObject(j["mesh"], meshAt, {"verts", "faces", "tverts", "tvFaces", "colors",
                                        "colorFaces", "specifiedNormals"});
        return NewShapeObject(true, ReadMesh(j["mesh"], meshAt));
    }
    if (type == "other") {
        CheckObject(j, at, {"type"});
        return NewOtherObject();
    }
    // No return follows, so the function relies on Fail not coming back.
    Fail(ChildPath(at, "type"),
         "unknown object type \"" + type + "\" (expected mesh, light, helper, shape or other)");
}

}  // namespace maxhost
