// The scene reader's materials, texture maps and custom attributes.
#include "scene_reader.h"
#include "scene_attribs.h"
#include "maxhost/plugins.h"
#include <algorithm>
#include <unordered_map>

namespace maxhost {

namespace {

// Valid slots run from 0 to 11.
const int kMapSlots = 12;

// Finds the table entry with the material's class id and compares its name. A class that is not in
// the table matches no name at all, which is how ReadMaterialBody recognises unknown classes.
bool IsClass(const SceneMtl* mtl, const char* name)
{
    for (const ClassName& entry : kMaterialClasses) {
        if (entry.cls == mtl->classId)
            return std::string(entry.name) == name;
    }
    return false;
}

}  // namespace

void SceneReader::ReadMaterials(const Json& list, const std::string& at)
{
    Array(list, at);
    // Three passes, in this order. All materials are made first, so that a sub-material can name
    // one further down the list; then the bodies link them; cycles can be looked for only when
    // every link is set. made[i] belongs to list[i] throughout.
    std::vector<SceneMtl*> made;
    for (size_t i = 0; i < list.size(); ++i)
        made.push_back(NewMaterial(list[i], ItemPath(at, i)));
    for (size_t i = 0; i < list.size(); ++i)
        ReadMaterialBody(made[i], list[i], ItemPath(at, i));
    CheckNoCycles(made, at);
}

// Makes the material of its class with its name and id; the scene owns it at once.
SceneMtl* SceneReader::NewMaterial(const Json& j, const std::string& at)
{
    CheckObject(j, at, {"id", "name", "class", "ambient", "diffuse", "specular",
                        "specularLevel", "selfIllumColor", "maps", "subMaterials",
                        "isMultiMtl", "customAttributes"});
    std::string name = j.contains("name") ? Text(j["name"], ChildPath(at, "name")) : "";
    // The name serves as id when none is given, so two materials of the same name need an "id" on
    // at least one of them.
    std::string id = j.contains("id") ? Text(j["id"], ChildPath(at, "id")) : name;
    if (id.empty())
        Fail(at, "a material without a name needs an \"id\"");
    // Checked before the material is made, so nothing is left to free on an error. The path names
    // the key the id really came from.
    if (scene.FindMaterial(id))
        Fail(ChildPath(at, j.contains("id") ? "id" : "name"), "duplicate material id \"" + id + "\"");
    // Without a "class" the material is a standard one.
    Class_ID cls = Class_ID(DMTL_CLASS_ID, 0);
    if (j.contains("class"))
        cls = NamedClass(j["class"], ChildPath(at, "class"), kMaterialClasses, 3);
    SceneMtl* mtl = new SceneMtl(cls, name);
    scene.AddMaterial(mtl, id);
    return mtl;
}

// Which keys a material takes depends on its class: colours for the standard material and
// unknown classes, maps for the standard one, sub-materials for multi and shell.
void SceneReader::ReadMaterialBody(SceneMtl* mtl, const Json& j, const std::string& at)
{
    bool standard = IsClass(mtl, "standard");
    bool multi = IsClass(mtl, "multi");
    bool shell = IsClass(mtl, "shell");
    // All keys are checked before any is read, so a misplaced key fails whatever its position.
    // "maps" on a multi material and "diffuse" on a shell fail; a class outside the table takes
    // colours but neither maps nor sub-materials.
    for (const auto& item : j.items()) {
        const std::string& key = item.key();
        bool colour = key == "ambient" || key == "diffuse" || key == "specular" ||
                      key == "specularLevel" || key == "selfIllumColor";
        if ((colour && (multi || shell)) || (key == "maps" && !standard) ||
            (key == "subMaterials" && !multi && !shell) || (key == "isMultiMtl" && !shell))
            Fail(ChildPath(at, key), "not a key of this material class");
    }
    ReadColours(mtl, j, at);
    if (j.contains("maps"))
        ReadMaps(mtl, j["maps"], ChildPath(at, "maps"));
    if (j.contains("subMaterials"))
        ReadSubMaterials(mtl, j["subMaterials"], ChildPath(at, "subMaterials"));
    if (j.contains("isMultiMtl"))
        mtl->multi = Bool(j["isMultiMtl"], ChildPath(at, "isMultiMtl"));
    if (j.contains("customAttributes"))
        ReadCustomAttributes(mtl, j["customAttributes"], ChildPath(at, "customAttributes"));
}

void SceneReader::ReadColours(SceneMtl* mtl, const Json& j, const std::string& at)
{
    // Each entry refers to a colour inside the material, so assigning through it changes the
    // material itself. Colours the file leaves out keep the value they had when the material was
    // made.
    struct {
        const char* key;
        Color& colour;
    } colours[] = {{"ambient", mtl->ambient},
                   {"diffuse", mtl->diffuse},
                   {"specular", mtl->specular},
                   {"selfIllumColor", mtl->selfIllumColor}};
    for (auto& entry : colours) {
        if (j.contains(entry.key))
            entry.colour = Color(Vector3(j[entry.key], ChildPath(at, entry.key)));
    }
    // A single number, not a colour, so it stays out of the table above.
    if (j.contains("specularLevel"))
        mtl->specularLevel = Number(j["specularLevel"], ChildPath(at, "specularLevel"));
}

void SceneReader::ReadMaps(SceneMtl* mtl, const Json& list, const std::string& at)
{
    Array(list, at);
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& j = list[i];
        std::string here = ItemPath(at, i);
        CheckObject(j, here, {"slot", "bitmap", "classId", "on"});
        if (!j.contains("slot"))
            Fail(here, "missing \"slot\"");
        int slot = int(Whole(j["slot"], ChildPath(here, "slot"), 0, kMapSlots - 1));
        // Each slot can be filled once. Without this test a second map for slot 3, say, would
        // silently replace the first.
        if (mtl->GetSubTexmap(slot))
            Fail(ChildPath(here, "slot"), "slot " + std::to_string(slot) + " holds a map already");
        // The two sides are equal when both keys are present or both are missing, so exactly one
        // of them gets through.
        if (j.contains("bitmap") == j.contains("classId"))
            Fail(here, "expected either \"bitmap\" or \"classId\"");
        Texmap* map = j.contains("bitmap")
                          ? NewBitmapTex(Text(j["bitmap"], ChildPath(here, "bitmap")))
                          : NewTexmap(OtherMapClass(j["classId"], ChildPath(here, "classId")));
        // The scene receives the map before the "on" value is read, so an error there finds it
        // already registered.
        scene.AddTexmap(map);
        mtl->SetSubTexmap(slot, map);
        // Without "on" the slot keeps whatever state it has.
        if (j.contains("on"))
            mtl->SetSubTexmapOn(slot, Bool(j["on"], ChildPath(here, "on")));
    }
}

// Plug-ins take a map of the bitmap's class for a BitmapTex, so that class comes only with
// "bitmap".
Class_ID SceneReader::OtherMapClass(const Json& j, const std::string& at) const
{
    Class_ID cls = ClassIdOf(j, at);
    if (cls == Class_ID(BMTEX_CLASS_ID, 0))
        Fail(at, "a bitmap is given by \"bitmap\" and its file path");
    return cls;
}

void SceneReader::ReadSubMaterials(SceneMtl* mtl, const Json& list, const std::string& at)
{
    Array(list, at);
    // The list gets its full size at once, filled with NULL, so a null in the file keeps its place
    // and later sub-materials stay at their index.
    mtl->subMtls.assign(list.size(), NULL);
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].is_null())
            continue;
        std::string id = Text(list[i], ItemPath(at, i));
        // The lookup works for materials later in the file as well, since ReadMaterials has made
        // them all before any body is read.
        Mtl* sub = scene.FindMaterial(id);
        if (!sub)
            Fail(ItemPath(at, i), "no material with id \"" + id + "\"");
        mtl->subMtls[i] = sub;
    }
}

// A material that holds itself, directly or deeper, would make every walk endless. Each
// material is walked once, depth first: grey while its sub-materials are walked, black after;
// reaching a grey one closes a cycle. The error names the material the walk started from.
void SceneReader::CheckNoCycles(const std::vector<SceneMtl*>& made, const std::string& at) const
{
    // Unseen must come first: its value is 0, which is what the map gives a material looked up for
    // the first time.
    enum Mark { Unseen, Grey, Black };
    std::unordered_map<Mtl*, Mark> marks;
    // A material on the current path and the index of its next sub-material. This explicit stack
    // replaces recursion, so deep nesting does not use up the call stack.
    struct Open {
        Mtl* mtl;
        int next;
    };
    for (size_t i = 0; i < made.size(); ++i) {
        // Already walked from an earlier start. When a walk ends, every material it met is black,
        // so grey never carries over into the next one.
        if (marks[made[i]] == Black)
            continue;
        std::vector<Open> open = {{made[i], 0}};
        marks[made[i]] = Grey;
        while (!open.empty()) {
            Open& top = open.back();
            // All sub-materials are done, so the material leaves the path. Turning it black allows
            // it to be shared: if A holds B and C and both hold D, D is black when C reaches it
            // and no cycle is reported.
            if (top.next >= top.mtl->NumSubMtls()) {
                marks[top.mtl] = Black;
                open.pop_back();
                continue;
            }
            // The index moves on before the push below, because the push may move the stack's
            // storage and make top invalid. Nothing may use top after it.
            Mtl* sub = top.mtl->GetSubMtl(top.next++);
            if (!sub || marks[sub] == Black)
                continue;
            // If A holds B and B holds A, the walk marks A and B grey, then meets A again while it
            // is still on the path.
            if (marks[sub] == Grey)
                Fail(ChildPath(ItemPath(at, i), "subMaterials"),
                     "material \"" + scene.MaterialId(sub) + "\" contains itself");
            marks[sub] = Grey;
            open.push_back({sub, 0});
        }
    }
}

void SceneReader::ReadCustomAttributes(Animatable* owner, const Json& list,
                                       const std::string& at)
{
    Array(list, at);
    // The container has to be allocated before it is asked for. An empty list therefore still
    // leaves the owner with a container.
    owner->AllocCustAttribContainer();
    ICustAttribContainer* container = owner->GetCustAttribContainer();
    for (size_t i = 0; i < list.size(); ++i) {
        const Json& j = list[i];
        std::string here = ItemPath(at, i);
        // "classId" is tested first, so an attribute with both keys is read as a library one,
        // whose key list does not include "className".
        if (j.is_object() && j.contains("classId"))
            ReadLibraryAttribute(container, j, here);
        else if (j.is_object() && j.contains("className"))
            ReadSceneAttribute(container, j, here);
        else
            Fail(here, "expected an attribute with \"classId\" or \"className\"");
    }
}

// An attribute of a loaded library, made through its class descriptor; its block 0 values
// are set by parameter id.
void SceneReader::ReadLibraryAttribute(ICustAttribContainer* container, const Json& j,
                                       const std::string& at)
{
    CheckObject(j, at, {"classId", "values"});
    Class_ID cls = ClassIdOf(j["classId"], ChildPath(at, "classId"));
    void* made = CreateInstance(CUST_ATTRIB_CLASS_ID, cls);
    if (!made)
        Fail(ChildPath(at, "classId"), "no loaded library registers the custom attribute class " +
                                           ClassIdText(cls));
    // The instance arrives as a void pointer, so nothing checks this cast; it rests on the class
    // having been looked up under the custom attribute superclass.
    CustAttrib* attribute = static_cast<CustAttrib*>(made);
    // Appended before its values are read, so the container already holds the attribute if one of
    // them is bad.
    container->AppendCustAttrib(attribute);
    if (!j.contains("values"))
        return;
    std::string valuesAt = ChildPath(at, "values");
    const Json& values = j["values"];
    if (!values.is_object())
        Fail(valuesAt, "expected an object");
    // May be NULL. An empty "values" object then passes, while any key in it fails below as an
    // unknown parameter.
    IParamBlock2* block = attribute->GetParamBlock(0);
    for (const auto& item : values.items()) {
        std::string here = ChildPath(valuesAt, item.key());
        const std::string& key = item.key();
        // Signs, spaces and empty keys are refused, and five digits at most keep std::stol from
        // running out of range. "40000" passes here but fails the next test, which ends at 32767,
        // the largest value a 16-bit signed id can hold.
        bool digits = !key.empty() && key.size() <= 5 &&
                      std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
        long id = digits ? std::stol(key) : -1;
        if (id < 0 || id > 0x7FFF)
            Fail(here, "expected a parameter id as the key");
        // The cast to ParamID comes after the range test, so it cannot cut the number down to some
        // other valid id.
        ParamDef* def = block ? block->GetDesc()->GetParamDefByID(ParamID(id)) : NULL;
        if (!def)
            Fail(here, "the attribute's block 0 has no parameter " + item.key());
        SetParamValue(block, *def, item.value(), here);
    }
}

// An attribute defined by the scene itself: a class name and its own block 0, whose
// parameters start at the values given.
void SceneReader::ReadSceneAttribute(ICustAttribContainer* container, const Json& j,
                                     const std::string& at)
{
    CheckObject(j, at, {"className", "parameters", "noBlock"});
    // Shared, because the attribute made below keeps using the definition after this function has
    // ended.
    auto definition = std::make_shared<SceneAttribDefinition>(
        Text(j["className"], ChildPath(at, "className")));
    bool noBlock = j.contains("noBlock") && Bool(j["noBlock"], ChildPath(at, "noBlock"));
    // Equal sides mean either both or neither: "noBlock": true together with parameters fails, and
    // so does leaving out both. "noBlock": false beside "parameters" is accepted.
    if (noBlock == j.contains("parameters"))
        Fail(at, "expected either \"parameters\" or \"noBlock\": true");
    // The block must exist before the parameters are read, since ReadSceneParam looks in it for
    // duplicate ids.
    if (!noBlock)
        definition->MakeBlock();
    std::string listAt = ChildPath(at, "parameters");
    const Json& list = OptionalArray(j, "parameters", listAt);
    for (size_t i = 0; i < list.size(); ++i)
        ReadSceneParam(*definition, list[i], ItemPath(listAt, i));
    // Made only when the definition has all its parameters. The values follow in a second pass,
    // set on the attribute's own block.
    SceneCustAttrib* attribute = new SceneCustAttrib(definition);
    container->AppendCustAttrib(attribute);
    for (size_t i = 0; i < list.size(); ++i) {
        IParamBlock2* block = attribute->GetParamBlock(0);
        // The id can be read directly here, because ReadSceneParam has already checked its
        // presence and range for every item.
        const ParamDef& def = *block->GetDesc()->GetParamDefByID(ParamID(list[i]["id"].get<int>()));
        SetParamValue(block, def, list[i]["value"], ChildPath(ItemPath(listAt, i), "value"));
    }
}

void SceneReader::ReadSceneParam(SceneAttribDefinition& definition, const Json& p,
                                 const std::string& at) const
{
    CheckObject(p, at, {"id", "name", "type", "value"});
    // All four keys are required, so the reads below need no test for a missing one.
    for (const char* key : {"id", "name", "type", "value"}) {
        if (!p.contains(key))
            Fail(at, std::string("missing \"") + key + "\"");
    }
    ParamDef def;
    def.ID = ParamID(Whole(p["id"], ChildPath(at, "id"), 0, 0x7FFF));
    // A negative index means the id is still free. This has to be asked before AddParam, which
    // would make the id known.
    if (definition.block && definition.block->IDtoIndex(def.ID) >= 0)
        Fail(ChildPath(at, "id"), "duplicate parameter id " + std::to_string(def.ID));
    std::string type = Text(p["type"], ChildPath(at, "type"));
    const ParamTypeName* kind = NULL;
    // Runs through the whole table and keeps the match; kind stays NULL when no name fits.
    for (const ParamTypeName& entry : kParamTypes)
        kind = type == entry.name ? &entry : kind;
    if (!kind)
        Fail(ChildPath(at, "type"),
             "unknown parameter type \"" + type + "\" (expected int, float, bool or string)");
    def.type = kind->type;
    // Only a string parameter passes its text along with the definition. Values of the other types
    // reach the block later, through SetParamValue.
    std::string text = def.type == TYPE_STRING ? Text(p["value"], ChildPath(at, "value")) : "";
    definition.AddParam(def, Text(p["name"], ChildPath(at, "name")), text);
}

// Sets one block value from the file, read as the parameter's type asks.
void SceneReader::SetParamValue(IParamBlock2* block, const ParamDef& def, const Json& j,
                                const std::string& at) const
{
    // The value's C++ type selects the overload of SetValue, so each case converts to exactly the
    // type its parameter stores. All values are set at time 0.
    switch (def.type) {
    case TYPE_INT:
        block->SetValue(def.ID, 0, int(Whole(j, at, INT32_MIN, INT32_MAX)));
        break;
    case TYPE_BOOL:
        // Whole numbers are taken as well as true and false, and kept as they are: true becomes 1,
        // while 2 stays 2.
        if (!j.is_boolean() && !j.is_number_integer())
            Fail(at, "expected true, false or a whole number");
        block->SetValue(def.ID, 0, j.is_boolean() ? int(j.get<bool>())
                                                  : int(Whole(j, at, INT32_MIN, INT32_MAX)));
        break;
    case TYPE_FLOAT:
    case TYPE_ANGLE:
    case TYPE_PCNT_FRAC:
    case TYPE_WORLD:
        // The number goes to the block as it stands in the file; no unit is converted here, also
        // not for angles and fractions.
        block->SetValue(def.ID, 0, Number(j, at));
        break;
    case TYPE_STRING:
    case TYPE_FILENAME:
        // The temporary string lives until the end of this statement, so the pointer is valid only
        // during the call.
        block->SetValue(def.ID, 0, Text(j, at).c_str());
        break;
    case TYPE_POINT3:
        block->SetValue(def.ID, 0, Vector3(j, at));
        break;
    case TYPE_RGBA:
        // Read as three numbers like a point, then turned into a Color to reach the overload for
        // colours.
        block->SetValue(def.ID, 0, Color(Vector3(j, at)));
        break;
    }
}

}  // namespace maxhost
