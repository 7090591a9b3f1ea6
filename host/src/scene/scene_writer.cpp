// The scene writer: the same format that the reader takes, defaults left out.
#include "scene_writer.h"
#include "scene_attribs.h"
#include "maxhost/errors.h"
#include "maxhost/modifiers.h"

namespace maxhost {

namespace {

// Rows 0-2 as the identity: the position alone (nothing at all for the identity).
Json TransformJson(const Matrix3& tm)
{
    Json j = Json::object();
    // Clearing the translation in a copy lets the comparison look at rows 0-2 alone. A pure move
    // by (10, 0, 0) gives {"position": [10, 0, 0]}; any rotation or scale gives "matrix" with all
    // four rows of tm, the translation being the last, so nothing is lost by leaving "position"
    // out.
    Matrix3 rotation = tm;
    rotation.NoTrans();
    if (rotation != Matrix3()) {
        j["matrix"] = Json::array();
        for (int r = 0; r < 4; ++r)
            j["matrix"].push_back(PointJson(tm.GetRow(r)));
    } else if (tm.GetTrans() != Point3(0.0f, 0.0f, 0.0f)) {
        j["position"] = PointJson(tm.GetTrans());
    }
    return j;
}

// Reads one parameter in the JSON form that suits its declared type. Animatable values are sampled
// at time 0, so keys on a parameter are not written. Types without a case of their own are read as
// a float.
Json ParamValueJson(IParamBlock2* block, const ParamDef& def)
{
    Interval valid = FOREVER;
    switch (def.type) {
    case TYPE_INT:
        return block->GetInt(def.ID);
    case TYPE_BOOL: {
        int value = block->GetInt(def.ID);
        // Only 0 and 1 become false and true. A block may hold another integer in a BOOL
        // parameter, and a 2, say, is written as the number 2 rather than flattened to true.
        return value == 0 || value == 1 ? Json(value == 1) : Json(value);
    }
    case TYPE_STRING:
    case TYPE_FILENAME: {
        const MCHAR* text = block->GetStr(def.ID);
        // A null string and an empty one both come out as "", so the document does not tell them
        // apart.
        return text ? text : "";
    }
    case TYPE_POINT3: {
        Point3 p;
        block->GetValue(def.ID, 0, p, valid);
        return PointJson(p);
    }
    case TYPE_RGBA: {
        Color c;
        block->GetValue(def.ID, 0, c, valid);
        return ColorJson(c);
    }
    default:
        return FloatJson(block->GetFloat(def.ID));
    }
}

// The fallback "float" has to agree with the default case of ParamValueJson, which reads such a
// parameter with GetFloat; otherwise the type written would not match the value beside it.
const char* ParamTypeText(ParamType2 type)
{
    for (const ParamTypeName& entry : kParamTypes) {
        if (entry.type == type)
            return entry.name;
    }
    return "float";
}

// Writes the attribute together with its definition: the class name, and for each parameter its
// name and type besides the value. LibraryAttributeJson, by contrast, gives only IDs and values.
// Both look at parameter block 0 alone.
Json SceneAttributeJson(SceneCustAttrib* attribute)
{
    Json j = Json::object();
    j["className"] = attribute->Definition().classDesc.Name();
    IParamBlock2* block = attribute->GetParamBlock(0);
    if (!block) {
        // Sets an attribute that has no block apart from one whose block declares no parameters,
        // which gets an empty "parameters" list.
        j["noBlock"] = true;
        return j;
    }
    j["parameters"] = Json::array();
    ParamBlockDesc2* desc = block->GetDesc();
    for (int k = 0; k < desc->count; ++k) {
        const ParamDef& def = desc->paramdefs[k];
        Json p = Json::object();
        p["id"] = def.ID;
        p["name"] = def.int_name;
        p["type"] = ParamTypeText(def.type);
        p["value"] = ParamValueJson(block, def);
        j["parameters"].push_back(p);
    }
    return j;
}

Json LibraryAttributeJson(CustAttrib* attribute)
{
    Json j = Json::object();
    j["classId"] = ClassIdJson(attribute->ClassID());
    IParamBlock2* block = attribute->GetParamBlock(0);
    if (!block)
        return j;
    j["values"] = Json::object();
    ParamBlockDesc2* desc = block->GetDesc();
    for (int k = 0; k < desc->count; ++k) {
        const ParamDef& def = desc->paramdefs[k];
        // JSON object keys are strings, so parameter ID 3 becomes the key "3".
        j["values"][std::to_string(def.ID)] = ParamValueJson(block, def);
    }
    return j;
}

}  // namespace

// Builds the whole document from the scene. Nodes and sub-material lists refer to materials by ID
// only, so each material is described in full just once, in the "materials" list.
Json SceneWriter::Write()
{
    Json root = Json::object();
    root["ticksPerFrame"] = scene.ticksPerFrame;
    root["animationRange"] =
        Json::array({scene.animationRange.Start(), scene.animationRange.End()});
    root["materials"] = Json::array();
    for (const std::string& id : scene.MaterialIds())
        root["materials"].push_back(MaterialJson(scene.FindMaterial(id), id));
    root["nodes"] = ChildrenJson(scene.GetRootNode());
    return root;
}

// Turns a material pointer into the ID that stands for it in the document. An empty ID means that
// the scene does not know the material, which is reported as an error, since the reference would
// lead nowhere. The pointer must not be null; both callers test it first.
std::string SceneWriter::IdOf(Mtl* mtl) const
{
    std::string id = scene.MaterialId(mtl);
    if (id.empty())
        SceneFileError(EXIT_CANTCREATE, "scene", "",
                       "material \"" + std::string(mtl->GetName()) + "\" is not a material of the scene");
    return id;
}

Json SceneWriter::MaterialJson(Mtl* mtl, const std::string& id) const
{
    Json j = Json::object();
    std::string name = mtl->GetName().std();
    // The ID is written only where it differs from the name: "Wood" with ID "Wood" gets a name
    // alone, while "Wood" with ID "Wood2" gets both.
    if (id != name)
        j["id"] = id;
    j["name"] = name;
    Class_ID cls = mtl->ClassID();
    j["class"] = ClassJson(cls, kMaterialClasses, 3);
    // Multi and shell materials are described by their sub-materials, and the colour values are
    // left out for them.
    bool withSubs = cls == Class_ID(MULTI_CLASS_ID, 0) || cls == kShellMtlClassID;
    if (!withSubs) {
        j["ambient"] = ColorJson(mtl->GetAmbient(0, FALSE));
        j["diffuse"] = ColorJson(mtl->GetDiffuse(0, FALSE));
        j["specular"] = ColorJson(mtl->GetSpecular(0, FALSE));
        j["specularLevel"] = FloatJson(mtl->GetShinStr(0, FALSE));
        j["selfIllumColor"] = ColorJson(mtl->GetSelfIllumColor(0, FALSE));
    }
    if (cls == Class_ID(DMTL_CLASS_ID, 0))
        MapsJson(mtl, j);
    if (withSubs) {
        j["subMaterials"] = Json::array();
        for (int i = 0; i < mtl->NumSubMtls(); ++i) {
            Mtl* sub = mtl->GetSubMtl(i);
            // An empty slot is kept as null, because the position in the list is the sub-material
            // index: A, nothing, B gives ["A", null, "B"]. Writing IDs instead of nested materials
            // also means that no recursion happens here, however materials refer to each other.
            j["subMaterials"].push_back(sub ? Json(IdOf(sub)) : Json());
        }
    }
    if (cls == kShellMtlClassID && mtl->IsMultiMtl())
        j["isMultiMtl"] = true;
    if (ICustAttribContainer* container = mtl->GetCustAttribContainer())
        j["customAttributes"] = AttributesJson(container);
    return j;
}

// Adds "maps" to j only if at least one slot is filled. Empty slots are skipped, so each entry
// carries its slot number; without it the reader could not tell slot 1 from slot 3.
void SceneWriter::MapsJson(Mtl* mtl, Json& j) const
{
    Json maps = Json::array();
    for (int slot = 0; slot < mtl->NumSubTexmaps(); ++slot) {
        Texmap* map = mtl->GetSubTexmap(slot);
        if (!map)
            continue;
        Json entry = Json::object();
        entry["slot"] = slot;
        // A bitmap is identified by its file name, any other map only by its class ID; its own
        // settings are not written.
        if (BitmapTex* bitmap = dynamic_cast<BitmapTex*>(map))
            entry["bitmap"] = bitmap->GetMapName();
        else
            entry["classId"] = ClassIdJson(map->ClassID());
        entry["on"] = mtl->SubTexmapOn(slot) != 0;
        maps.push_back(entry);
    }
    if (!maps.empty())
        j["maps"] = maps;
}

Json SceneWriter::AttributesJson(ICustAttribContainer* container) const
{
    Json list = Json::array();
    for (int i = 0; i < container->GetNumCustAttribs(); ++i) {
        CustAttrib* attribute = container->GetCustAttrib(i);
        // The cast picks the form: attributes of the host's own class carry their definition
        // along, all others are named by class ID.
        if (SceneCustAttrib* own = dynamic_cast<SceneCustAttrib*>(attribute))
            list.push_back(SceneAttributeJson(own));
        else
            list.push_back(LibraryAttributeJson(attribute));
    }
    return list;
}

// Depth first without recursion, so that a deep hierarchy costs no stack: each node goes into
// its parent's list, and its children into a "children" list of its own, the node's last key.
Json SceneWriter::ChildrenJson(INode* parent) const
{
    Json list = Json::array();
    struct Open {
        INode* parent;
        int next;
        Json* list;
    };
    std::vector<Open> open = {{parent, 0, &list}};
    while (!open.empty()) {
        // This reference is good only until open.push_back below, which may move the vector's
        // elements. That is why next is advanced before the push and top is not used after it.
        Open& top = open.back();
        if (top.next == top.parent->NumberOfChildren()) {
            open.pop_back();
            continue;
        }
        SceneNode* node = static_cast<SceneNode*>(top.parent->GetChildNode(top.next++));
        // Growing a list may move the nodes in it, and with them their "children" lists. The
        // stored list pointers survive because a list grows only while its entry is on top of the
        // stack, when no list below it is open. For A with child B, then C: A is added, B goes
        // into A's list, that list is closed, and only then is C added.
        top.list->push_back(NodeJson(node));
        if (node->NumberOfChildren() > 0) {
            Json& children = top.list->back()["children"] = Json::array();
            open.push_back({node, 0, &children});
        }
    }
    return list;
}

Json SceneWriter::NodeJson(SceneNode* node) const
{
    Json j = Json::object();
    j["name"] = node->GetName();
    if (node->GetId() != node->GetName())
        j["id"] = node->GetId();
    if (Mtl* mtl = node->GetMtl())
        j["material"] = IdOf(mtl);
    if (node->IsHidden(0, FALSE))
        j["hidden"] = true;
    if (node->Selected())
        j["selected"] = true;
    // An identity transform comes back as an empty object, and the key is then left out; the
    // object offset and the animation follow the same pattern.
    Json transform = TransformJson(node->GetLocalTM());
    if (!transform.empty())
        j["transform"] = transform;
    Json offset = TransformJson(node->GetObjectOffset());
    if (!offset.empty())
        j["objectOffset"] = offset;
    Json animation = AnimationJson(node->GetTMController());
    if (!animation.empty())
        j["animation"] = animation;
    // The object reference is written in two parts: the base object here, and the derived objects
    // above it by ModifierStackJson, which walks the same reference.
    j["object"] = ObjectJson(BaseObjectOf(node->GetObjectRef()));
    ModifierStackJson(node->GetObjectRef(), j);
    if (ICustAttribContainer* container = node->GetCustAttribContainer())
        j["customAttributes"] = AttributesJson(container);
    return j;
}

}  // namespace maxhost
