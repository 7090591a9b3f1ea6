// The scene file reader: what it builds and how it reports bad files.
#include "maxhost/errors.h"
#include "maxhost/plugins.h"
#include "maxhost/scene.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <string>

namespace {

using maxhost::LoadSceneText;
using maxhost::Scene;
using maxhost::SceneNode;

// Loads scene texts and checks what the reader builds from them, then checks the exact message for
// each kind of bad input. The helpers wrap a piece of JSON in the smallest scene that can hold it,
// Load parses it under the name "scene.json", and that name opens the expected messages. The first
// tests look at times, nodes, transforms, meshes and materials. The SceneAttributes tests need a
// registered attribute class, so their fixture registers one before a scene is loaded and removes
// it afterwards. The error tests list a scene beside its message and pass both to ExpectError;
// unreadable files are checked apart, as they end with another exit status.
std::unique_ptr<Scene> Load(const std::string& text)
{
    return LoadSceneText(text, "scene.json");
}

// A scene with one node holding the object given.
std::string NodeWithObject(const std::string& object)
{
    // The object's text is pasted in as it stands, so it must be a whole JSON value. Its errors
    // are then found under /nodes/0/object.
    return R"({"nodes": [{"name": "n", "object": )" + object + "}]}";
}

// The cast is unchecked, so the node must hold a mesh object that evaluates to itself. The scene
// owns the result.
TriObject* MeshOf(Scene& scene, const std::string& node)
{
    return static_cast<TriObject*>(scene.FindNode(node)->EvalWorldState(0).obj);
}

TEST(SceneReader, ReadsTimesWithDefaults)
{
    auto plain = Load("{}");
    EXPECT_EQ(160, plain->ticksPerFrame);
    // The default range is 100 frames of 160 ticks.
    EXPECT_EQ(Interval(0, 16000), plain->animationRange);
    auto timed = Load(R"({"ticksPerFrame": 200, "animationRange": [-400, 8000]})");
    EXPECT_EQ(200, timed->ticksPerFrame);
    // A range may start before zero; what is refused elsewhere is an end before the start.
    EXPECT_EQ(Interval(-400, 8000), timed->animationRange);
}

TEST(SceneReader, ReadsNodesInFileOrderWithTheirFlagsAndMaterial)
{
    // Two nodes are named "b". The nested one has the id "b1", which leaves "b" free as the id
    // that the second one takes from its name.
    auto scene = Load(R"({
      "materials": [{"name": "Brick"}],
      "nodes": [
        {"name": "a", "hidden": true, "material": "Brick",
         "children": [{"name": "b", "id": "b1", "selected": true}]},
        {"name": "b"}
      ]})");
    SceneNode* a = scene->FindNode("a");
    SceneNode* b1 = scene->FindNode("b1");
    ASSERT_NE(nullptr, a);
    ASSERT_NE(nullptr, b1);
    EXPECT_TRUE(a->IsHidden(0, FALSE));
    EXPECT_FALSE(a->Selected());
    EXPECT_EQ(scene->FindMaterial("Brick"), a->GetMtl());
    // Found by its id, but GetName still gives the name from the file.
    EXPECT_STREQ("b", b1->GetName());
    EXPECT_TRUE(b1->Selected());
    EXPECT_EQ(a, b1->GetParentNode());
    EXPECT_EQ(nullptr, b1->GetMtl());
    EXPECT_EQ(scene->GetRootNode(), scene->FindNode("b")->GetParentNode());
    // Child 1 of the root is the second top-level node; the nested node is a child of "a" and does
    // not count here.
    EXPECT_STREQ("b", scene->GetRootNode()->GetChildNode(1)->GetName());
}

TEST(SceneReader, TransformIsScaleThenRotationThenPosition)
{
    // The axis [0, 0, 2] is not of unit length, so the expected matrix also shows that the reader
    // normalizes it.
    auto scene = Load(R"({"nodes": [{"name": "p",
        "transform": {"position": [10, 0, 0], "axisAngle": [0, 0, 2, 90], "scale": [2, 2, 2]},
        "objectOffset": {"position": [0, 0, 5]},
        "children": [{"name": "c", "transform": {"position": [1, 0, 0]}},
                     {"name": "m", "transform": {"matrix": [[0, 1, 0], [-1, 0, 0], [0, 0, 1], [4, 5, 6]]}}]}]})");
    // Points are row vectors, so the leftmost factor acts first: scale by 2, turn x into y and y
    // into -x, then move by 10 along x.
    Matrix3 expected = ScaleMatrix(Point3(2, 2, 2)) * Matrix3(Point3(0, 1, 0), Point3(-1, 0, 0),
                                                             Point3(0, 0, 1), Point3(10, 0, 0));
    SceneNode* p = scene->FindNode("p");
    EXPECT_EQ(expected, p->GetNodeTM(0));
    // The object offset is applied before the node's own transform: z = 5 is doubled by the scale,
    // the turn about z leaves it alone, and the position adds x = 10.
    EXPECT_EQ(Point3(10, 0, 10), p->GetObjTMAfterWSM(0).GetTrans());
    // The child's (1, 0, 0) goes through its parent: scaled to (2, 0, 0), turned to (0, 2, 0),
    // moved to (10, 2, 0).
    EXPECT_EQ(Point3(10, 2, 0), scene->FindNode("c")->GetNodeTM(0).GetTrans());
    // A matrix in the file is relative to the parent, so it is compared with the local transform.
    EXPECT_EQ(Matrix3(Point3(0, 1, 0), Point3(-1, 0, 0), Point3(0, 0, 1), Point3(4, 5, 6)),
              scene->FindNode("m")->GetLocalTM());
}

TEST(SceneReader, AxisAngleTurnsCounterClockwiseAboutTheAxis)
{
    auto scene = Load(R"({"nodes": [{"name": "x", "transform": {"axisAngle": [1, 0, 0, 90]}},
                                     {"name": "t", "transform": {"axisAngle": [0, 0, 1, 30]}}]})");
    // A quarter turn about x takes y to z. A turn the other way would give (0, 0, -1).
    EXPECT_EQ(Point3(0, 0, 1), Point3(0, 1, 0) * scene->FindNode("x")->GetNodeTM(0));
    Point3 turned = Point3(1, 0, 0) * scene->FindNode("t")->GetNodeTM(0);
    // The cosine and sine of 30 degrees; a quarter turn cannot show whether the angle is taken in
    // degrees for values in between.
    EXPECT_NEAR(0.866025f, turned.x, 1e-6f);
    EXPECT_NEAR(0.5f, turned.y, 1e-6f);
}

TEST(SceneReader, ReadsMeshFacesChannelsAndNormals)
{
    // Face 0 uses the short form, a bare list of corners, and face 1 the long form with its own
    // smoothing and material id.
    auto scene = Load(NodeWithObject(R"({"type": "mesh",
        "verts": [[0, 0, 0], [10, 0, 0], [0, 10, 0], [10, 10, 0]],
        "faces": [[0, 1, 2], {"v": [1, 3, 2], "smoothing": 6, "matId": 3}],
        "tverts": [[0, 0, 0], [1, 0.5, 0]], "tvFaces": [[0, 1, 0], [1, 1, 0]],
        "colors": [[1, 0, 0]], "colorFaces": [[0, 0, 0], [0, 0, 0]],
        "specifiedNormals": [[3, [0, 0, -1]]]})"));
    Mesh& mesh = MeshOf(*scene, "n")->GetMesh();
    ASSERT_EQ(4, mesh.getNumVerts());
    ASSERT_EQ(2, mesh.getNumFaces());
    EXPECT_EQ(Point3(10, 10, 0), mesh.getVert(3));
    // The short form falls back to smoothing group 1 and material id 0.
    EXPECT_EQ(DWORD(1), mesh.faces[0].getSmGroup());
    EXPECT_EQ(MtlID(0), mesh.faces[0].getMatID());
    EXPECT_EQ(DWORD(6), mesh.faces[1].getSmGroup());
    EXPECT_EQ(MtlID(3), mesh.faces[1].getMatID());
    EXPECT_EQ(DWORD(3), mesh.faces[1].getVert(1));
    EXPECT_EQ(2, mesh.getNumTVerts());
    EXPECT_EQ(Point3(1.0f, 0.5f, 0.0f), mesh.getTVert(1));
    EXPECT_EQ(DWORD(1), mesh.tvFace[0].getTVert(1));
    EXPECT_EQ(1, mesh.getNumMapVerts(0));
    // The colours are map channel 0: corner 2 of colour face 1 holds the index 0, which leads to
    // the one colour.
    EXPECT_EQ(Point3(1, 0, 0), mesh.mapVerts(0)[mesh.mapFaces(0)[1].getTVert(2)]);
    // Face 1 alone would give vertex 3 the normal (0, 0, 1). The count of 1 with the flag, and the
    // opposite normal below, show that the specified one wins.
    EXPECT_EQ(DWORD(SPECIFIED_NORMAL | 1), mesh.getRVert(3).rFlags);
    EXPECT_EQ(Point3(0, 0, -1), mesh.getRVert(3).rn.getNormal());
}

TEST(SceneReader, ReadsEveryObjectKind)
{
    auto scene = Load(R"({"nodes": [
        {"name": "poly", "object": {"type": "mesh", "verts": [[0,0,0],[1,0,0],[0,1,0]],
                                    "faces": [[0,1,2]], "convertsToNewObject": true}},
        {"name": "spot", "object": {"type": "light", "class": "spot"}},
        {"name": "dummy", "object": {"type": "helper", "class": "dummy"}},
        {"name": "odd", "object": {"type": "helper", "class": ["0x10", 7]}},
        {"name": "line", "object": {"type": "shape"}},
        {"name": "text", "object": {"type": "shape", "mesh": {"verts": [[0,0,0],[1,0,0],[0,1,0]],
                                                              "faces": [[0,1,2]]}}},
        {"name": "cam", "object": {"type": "other"}},
        {"name": "bare"}]})");
    // Each lookup goes through EvalWorldState, which gives an object even for the node "bare", so
    // the calls below need no null check.
    auto obj = [&](const char* name) { return scene->FindNode(name)->EvalWorldState(0).obj; };
    Object* poly = obj("poly");
    Object* tri = poly->ConvertToType(0, triObjectClassID);
    ASSERT_NE(nullptr, tri);
    // "convertsToNewObject" makes the conversion give a separate object instead of the evaluated
    // one.
    EXPECT_NE(poly, tri);
    EXPECT_EQ(1, static_cast<TriObject*>(tri)->GetMesh().getNumFaces());
    // A converted object that differs from its source belongs to the caller. It is deleted here,
    // while poly stays with the scene.
    tri->DeleteThis();
    EXPECT_EQ(Class_ID(SPOT_LIGHT_CLASS_ID, 0), obj("spot")->ClassID());
    EXPECT_EQ(Class_ID(DUMMY_CLASS_ID, 0), obj("dummy")->ClassID());
    // The two words of a class id may be given in either form, hexadecimal text or plain number.
    EXPECT_EQ(Class_ID(0x10, 7), obj("odd")->ClassID());
    EXPECT_EQ(SClass_ID(HELPER_CLASS_ID), obj("odd")->SuperClassID());
    // A shape converts to a mesh only when the file gives it one; "text" does and keeps its spline
    // shape type as well.
    EXPECT_FALSE(obj("line")->CanConvertToType(triObjectClassID));
    EXPECT_TRUE(obj("text")->CanConvertToType(triObjectClassID));
    EXPECT_TRUE(obj("text")->CanConvertToType(Class_ID(SPLINESHAPE_CLASS_ID, 0)));
    EXPECT_FALSE(obj("cam")->CanConvertToType(triObjectClassID));
    EXPECT_FALSE(obj("bare")->CanConvertToType(triObjectClassID));
}

TEST(SceneReader, ReadsStandardMaterialsWithTheirMaps)
{
    // Slot 1 is the diffuse map, slot 3 the glossiness map and slot 9 the reflection map, read
    // back below through their ID_ names.
    auto scene = Load(R"({"materials": [
        {"id": "brick", "name": "Brick Wall", "ambient": [0.1, 0.2, 0.3], "diffuse": [0.8, 0.6, 0.4],
         "specular": [0.5, 0.5, 0.5], "specularLevel": 0.8, "selfIllumColor": [0, 0, 1],
         "maps": [{"slot": 1, "bitmap": "C:\\maps\\brick.tga"},
                  {"slot": 3, "bitmap": "gloss.png", "on": false},
                  {"slot": 9, "classId": ["0x1234", 0]}]},
        {"name": "Plain"}]})");
    Mtl* brick = scene->FindMaterial("brick");
    ASSERT_NE(nullptr, brick);
    EXPECT_STREQ("Brick Wall", brick->GetName());
    EXPECT_EQ(Class_ID(DMTL_CLASS_ID, 0), brick->ClassID());
    EXPECT_FALSE(brick->IsMultiMtl());
    EXPECT_EQ(Color(0.1f, 0.2f, 0.3f), brick->GetAmbient(0, FALSE));
    EXPECT_EQ(Color(0.8f, 0.6f, 0.4f), brick->GetDiffuse(0, FALSE));
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f), brick->GetSpecular(0, FALSE));
    EXPECT_EQ(0.8f, brick->GetShinStr(0, FALSE));
    EXPECT_EQ(Color(0, 0, 1), brick->GetSelfIllumColor(0, FALSE));
    // A standard material reports its twelve slots however many are filled; an empty slot and an
    // index past the last both give null.
    EXPECT_EQ(12, brick->NumSubTexmaps());
    Texmap* diffuseMap = brick->GetSubTexmap(ID_DI);
    ASSERT_NE(nullptr, diffuseMap);
    EXPECT_EQ(Class_ID(BMTEX_CLASS_ID, 0), diffuseMap->ClassID());
    EXPECT_STREQ("C:\\maps\\brick.tga", static_cast<BitmapTex*>(diffuseMap)->GetMapName());
    EXPECT_TRUE(brick->SubTexmapOn(ID_DI));
    // An entry with "on": false is read as a map that is switched off.
    EXPECT_FALSE(brick->SubTexmapOn(ID_SH));
    EXPECT_EQ(Class_ID(0x1234, 0), brick->GetSubTexmap(ID_RL)->ClassID());
    EXPECT_EQ(nullptr, brick->GetSubTexmap(ID_AM));
    EXPECT_EQ(nullptr, brick->GetSubTexmap(12));
    // Without the key "customAttributes" there is no container at all, unlike an empty list, which
    // gives an empty container.
    EXPECT_EQ(nullptr, brick->GetCustAttribContainer());
    ASSERT_NE(nullptr, scene->FindMaterial("Plain"));
    // The ids come in file order, and "Plain" has its name as its id.
    EXPECT_EQ((std::vector<std::string>{"brick", "Plain"}), scene->MaterialIds());
}

TEST(SceneReader, ReadsMultiShellAndOtherMaterials)
{
    // "multi" refers to materials that follow it in the file, so references have to be resolved
    // after all of them are read. Its empty name is allowed because it has an id.
    auto scene = Load(R"({"materials": [
        {"id": "multi", "name": "", "class": "multi", "subMaterials": ["a", null, "shell"]},
        {"name": "a"},
        {"name": "shell", "class": "shell", "subMaterials": ["a"]},
        {"name": "multishell", "class": "shell", "subMaterials": [], "isMultiMtl": true},
        {"name": "odd", "class": ["0x99", "0x1"], "diffuse": [1, 1, 1]}]})");
    Mtl* multi = scene->FindMaterial("multi");
    EXPECT_TRUE(multi->IsMultiMtl());
    EXPECT_STREQ("", multi->GetName());
    ASSERT_EQ(3, multi->NumSubMtls());
    EXPECT_EQ(scene->FindMaterial("a"), multi->GetSubMtl(0));
    // A null entry keeps its place, so the sub-material after it stays at index 2.
    EXPECT_EQ(nullptr, multi->GetSubMtl(1));
    EXPECT_EQ(scene->FindMaterial("shell"), multi->GetSubMtl(2));
    Mtl* shell = scene->FindMaterial("shell");
    EXPECT_EQ(Class_ID(0x255, 0), shell->ClassID());
    // A shell holds sub-materials but does not count as a multi-material unless "isMultiMtl" says
    // so, as "multishell" does.
    EXPECT_FALSE(shell->IsMultiMtl());
    EXPECT_EQ(1, shell->NumSubMtls());
    EXPECT_TRUE(scene->FindMaterial("multishell")->IsMultiMtl());
    Mtl* odd = scene->FindMaterial("odd");
    EXPECT_EQ(Class_ID(0x99, 0x1), odd->ClassID());
    // A material with a class id of its own still takes colours, but it has no map slots.
    EXPECT_EQ(Color(1, 1, 1), odd->GetDiffuse(0, FALSE));
    EXPECT_EQ(0, odd->NumSubTexmaps());
}

// An attribute with a block 0 of each value kind, as a library would register it.
class LibraryAttrib : public CustAttrib {
public:
    // The description must be set by now, because the block is created from it here and not on
    // first use.
    explicit LibraryAttrib(ParamBlockDesc2* desc)
    {
        // ReplaceReference registers the link and stores the block through SetReference; assigning
        // pblock directly would leave the block without its owner's reference.
        ReplaceReference(0, CreateParameterBlock2(desc, this));
    }
    Class_ID ClassID() override { return Class_ID(0x5CE7E570, 0x2); }
    int NumRefs() override { return 1; }
    RefTargetHandle GetReference(int i) override { return i == 0 ? pblock : nullptr; }
    // Called by the reference system, with null when the block goes away. Indices other than 0 are
    // ignored, in line with NumRefs.
    void SetReference(int i, RefTargetHandle target) override
    {
        if (i == 0)
            pblock = static_cast<IParamBlock2*>(target);
    }
    IParamBlock2* GetParamBlock(int i) override { return i == 0 ? pblock : nullptr; }
    IParamBlock2* pblock = nullptr;
};

// The entry that the scene reader finds by class id in order to create a LibraryAttrib. Its super
// class and class id must agree with what the attribute reports and with the "classId" in the test
// scenes.
class LibraryAttribDesc : public ClassDesc2 {
public:
    int IsPublic() override { return TRUE; }
    // Each attribute gets a parameter block of its own, but all are built from the one shared
    // description.
    void* Create(BOOL) override { return new LibraryAttrib(block); }
    const MCHAR* ClassName() override { return "Library Attrib"; }
    SClass_ID SuperClassID() override { return CUST_ATTRIB_CLASS_ID; }
    Class_ID ClassID() override { return Class_ID(0x5CE7E570, 0x2); }
    const MCHAR* Category() override { return ""; }
    // Not owned; the fixture points it at its own description before registering the class.
    ParamBlockDesc2* block = nullptr;
};

// Fills in the parts that all parameters need. The default value is left to the caller, who must
// set the member of def that matches the type: i for int and bool, f for float, s for string.
ParamDef Param(ParamID id, const char* name, ParamType2 type)
{
    ParamDef def;
    def.ID = id;
    def.int_name = name;
    def.type = type;
    return def;
}

// Registers LibraryAttrib for the scenes that a test loads.
class SceneAttributes : public ::testing::Test {
protected:
    // The defaults 7, 0.5, true and "x" differ from zero and from empty, so a test can tell a
    // default that was kept from a value that was never set.
    void SetUp() override
    {
        ParamDef count = Param(0, "Count", TYPE_INT);
        count.def.i = 7;
        ParamDef speed = Param(1, "Speed", TYPE_FLOAT);
        speed.def.f = 0.5f;
        ParamDef on = Param(2, "On", TYPE_BOOL);
        on.def.i = 1;
        ParamDef label = Param(3, "Label", TYPE_STRING);
        label.def.s = "x";
        // Parameters are added in the order of their ids, 0 to 3; the tests and the keys under
        // "values" address them by these ids.
        for (const ParamDef& def : {count, speed, on, label})
            block.AddParam(def);
        // The block description is complete and attached before registration, as a scene load may
        // call Create from then on.
        desc.block = &block;
        maxhost::RegisterClassDesc(&desc);
    }
    // The registry was given the address of a member, so the entry has to leave it before the
    // fixture is destroyed. The scenes are locals of the test bodies and are gone by this time.
    void TearDown() override { maxhost::UnregisterClassDesc(&desc); }

    // Declared ahead of block, whose initialiser takes its address.
    LibraryAttribDesc desc;
    ParamBlockDesc2 block{0, "values", &desc, 0};
};

// Takes the whole JSON list, so that a test can also pass an empty one. Errors inside it are found
// under /materials/0/customAttributes.
std::string MaterialWithAttributes(const std::string& attributes)
{
    return R"({"materials": [{"name": "m", "customAttributes": )" + attributes + "}]}";
}

TEST_F(SceneAttributes, LibraryAttributeIsMadeThroughItsClassAndTakesValuesById)
{
    // JSON keys are texts, so the parameter ids appear as "1", "2" and "3". Id 0 is left out on
    // purpose of its default.
    auto scene = Load(MaterialWithAttributes(
        R"([{"classId": ["0x5CE7E570", 2], "values": {"1": 0.25, "2": false, "3": "label"}}])"));
    ICustAttribContainer* container = scene->FindMaterial("m")->GetCustAttribContainer();
    ASSERT_NE(nullptr, container);
    ASSERT_EQ(1, container->GetNumCustAttribs());
    IParamBlock2* values = container->GetCustAttrib(0)->GetParamBlock(0);
    ASSERT_NE(nullptr, values);
    // Not in the file, so the default from the fixture must still be there.
    EXPECT_EQ(7, values->GetInt(0));
    EXPECT_EQ(0.25f, values->GetFloat(1));
    EXPECT_EQ(0, values->GetInt(2));
    EXPECT_STREQ("label", values->GetStr(3));
}

TEST_F(SceneAttributes, SceneDefinedAttributeHasItsOwnClassNameAndBlock)
{
    // No registered class stands behind "QZ Mat": the scene text itself supplies the class name
    // and the parameters.
    auto scene = Load(MaterialWithAttributes(R"([
        {"className": "QZ Mat", "parameters": [
            {"id": 6, "name": "DataIDSpinner", "type": "int", "value": 250},
            {"id": 3, "name": "RotationSpinner", "type": "float", "value": 1.5},
            {"id": 2, "name": "LightingCheckbox", "type": "bool", "value": false},
            {"id": 9, "name": "Note", "type": "string", "value": "hello"}]},
        {"className": "Empty", "noBlock": true}])"));
    ICustAttribContainer* container = scene->FindMaterial("m")->GetCustAttribContainer();
    ASSERT_EQ(2, container->GetNumCustAttribs());
    IParamBlock2* values = container->GetCustAttrib(0)->GetParamBlock(0);
    ASSERT_NE(nullptr, values);
    ParamBlockDesc2* definition = values->GetDesc();
    EXPECT_STREQ("QZ Mat", definition->cd->ClassName());
    ASSERT_EQ(4, definition->count);
    // The ids run 6, 3, 2, 9. Finding them at the first and last place shows that the order of the
    // file is kept and not sorted.
    EXPECT_STREQ("DataIDSpinner", definition->paramdefs[0].int_name);
    EXPECT_STREQ("Note", definition->paramdefs[3].int_name);
    int sortOffset = 100;
    Interval valid = FOREVER;
    // sortOffset starts at 100, a value the file does not hold, so reading 250 proves that
    // GetValue wrote it.
    EXPECT_TRUE(values->GetValue(6, 0, sortOffset, valid));
    EXPECT_EQ(250, sortOffset);
    EXPECT_EQ(1.5f, values->GetFloat(3));
    EXPECT_EQ(0, values->GetInt(2));
    EXPECT_STREQ("hello", values->GetStr(9));
    // "noBlock" gives an attribute that exists but has no parameter block, so code that reads
    // attributes has to expect null here.
    EXPECT_EQ(nullptr, container->GetCustAttrib(1)->GetParamBlock(0));
}

// "parameters": [] is a block 0 without parameters, unlike "noBlock", and is saved as such.
TEST_F(SceneAttributes, SceneDefinedAttributeWithoutParametersHasAnEmptyBlock)
{
    auto scene = Load(MaterialWithAttributes(R"([{"className": "QZ Mat", "parameters": []}])"));
    CustAttrib* attribute = scene->FindMaterial("m")->GetCustAttribContainer()->GetCustAttrib(0);
    IParamBlock2* values = attribute->GetParamBlock(0);
    ASSERT_NE(nullptr, values);
    EXPECT_EQ(0, values->ID());
    EXPECT_STREQ("QZ Mat", values->GetDesc()->cd->ClassName());
    // The block is present and empty. Saving must write the empty list and not "noBlock", or a
    // reload would turn the block into null.
    EXPECT_EQ(0, values->GetDesc()->count);
    std::string saved = maxhost::SaveSceneText(*scene);
    EXPECT_NE(std::string::npos, saved.find(R"({"className": "QZ Mat", "parameters": []})"))
        << saved;
}

TEST_F(SceneAttributes, SceneDefinedAttributeClonesIntoABlockOfItsOwn)
{
    auto scene = Load(MaterialWithAttributes(
        R"([{"className": "QZ Mat", "parameters": [{"id": 6, "name": "DataIDSpinner", "type": "int", "value": 4}]}])"));
    CustAttrib* original = scene->FindMaterial("m")->GetCustAttribContainer()->GetCustAttrib(0);
    RemapDir* remap = NewRemapDir();
    CustAttrib* copy = static_cast<CustAttrib*>(remap->CloneRef(original));
    // The directory serves for the cloning alone; the copy outlives it.
    DeleteRemapDir(remap);
    ASSERT_NE(nullptr, copy);
    // The pointers are compared first, since a shared block would make the value checks below
    // meaningless.
    ASSERT_NE(original->GetParamBlock(0), copy->GetParamBlock(0));
    EXPECT_STREQ("QZ Mat", copy->GetParamBlock(0)->GetDesc()->cd->ClassName());
    copy->GetParamBlock(0)->SetValue(6, 0, 9);
    // Setting 9 in the copy must leave the original at 4.
    EXPECT_EQ(4, original->GetParamBlock(0)->GetInt(6));
    EXPECT_EQ(9, copy->GetParamBlock(0)->GetInt(6));
    // The copy was not put into the scene, so the test deletes it itself.
    copy->DeleteThis();
}

TEST_F(SceneAttributes, EmptyListGivesAnEmptyContainer)
{
    auto scene = Load(MaterialWithAttributes("[]"));
    ICustAttribContainer* container = scene->FindMaterial("m")->GetCustAttribContainer();
    // An empty list still creates the container; leaving the key out gives null instead.
    ASSERT_NE(nullptr, container);
    EXPECT_EQ(0, container->GetNumCustAttribs());
}

TEST_F(SceneAttributes, SavedLibraryAttributeKeepsItsClassAndEveryValueById)
{
    // One value is given and three are left to their defaults.
    auto scene = Load(MaterialWithAttributes(R"([{"classId": ["0x5CE7E570", 2], "values": {"0": -3}}])"));
    std::string saved = maxhost::SaveSceneText(*scene);
    // Saving writes all four values, the defaults included, so the file no longer depends on what
    // the library's defaults are. The bool comes back as true and the class id in hexadecimal.
    EXPECT_NE(std::string::npos,
              saved.find(R"({"classId": ["0x5CE7E570", "0x2"], "values": {"0": -3, "1": 0.5, "2": true, "3": "x"}})"))
        << saved;
    // The first save may rewrite the input, but a second must change nothing.
    EXPECT_EQ(saved, maxhost::SaveSceneText(*Load(saved)));
}

TEST_F(SceneAttributes, NodesTakeAttributesLikeMaterialsAndKeepThemWhenSaved)
{
    // Three states that must stay apart: a filled list, an empty list and no key at all.
    auto scene = Load(R"({"nodes": [
        {"name": "tagged", "customAttributes": [
            {"classId": ["0x5CE7E570", 2], "values": {"0": 5}},
            {"className": "Tag", "parameters": [{"id": 1, "name": "Label", "type": "string", "value": "hand"}]}]},
        {"name": "empty", "customAttributes": []},
        {"name": "none"}]})");
    ICustAttribContainer* tagged = scene->FindNode("tagged")->GetCustAttribContainer();
    ASSERT_NE(nullptr, tagged);
    ASSERT_EQ(2, tagged->GetNumCustAttribs());
    // The two kinds of attribute sit in one container in file order, the library's first and the
    // one defined by the scene after it.
    EXPECT_EQ(5, tagged->GetCustAttrib(0)->GetParamBlock(0)->GetInt(0));
    EXPECT_STREQ("hand", tagged->GetCustAttrib(1)->GetParamBlock(0)->GetStr(1));
    ICustAttribContainer* empty = scene->FindNode("empty")->GetCustAttribContainer();
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(0, empty->GetNumCustAttribs());
    EXPECT_EQ(nullptr, scene->FindNode("none")->GetCustAttribContainer());

    std::string saved = maxhost::SaveSceneText(*scene);
    auto reloaded = Load(saved);
    // The three states are checked again after a reload, because equal texts alone would not show
    // a state that was lost in the first save.
    EXPECT_EQ(2, reloaded->FindNode("tagged")->GetCustAttribContainer()->GetNumCustAttribs());
    EXPECT_EQ(0, reloaded->FindNode("empty")->GetCustAttribContainer()->GetNumCustAttribs());
    EXPECT_EQ(nullptr, reloaded->FindNode("none")->GetCustAttribContainer());
    EXPECT_EQ(saved, maxhost::SaveSceneText(*reloaded));
}

// Both members are borrowed pointers, so texts that are put together at run time are kept in named
// strings that outlive the table.
struct ErrorCase {
    const char* scene;
    const char* message;
};

// Loads the scene and demands a HostError with the data error status and exactly this message. A
// scene that loads is recorded as a failure; the caller's loop still goes on to the next case.
void ExpectError(const ErrorCase& c)
{
    // Adds the scene to a failure's output, as the line number is the same for all cases.
    SCOPED_TRACE(c.scene);
    try {
        Load(c.scene);
        ADD_FAILURE() << "no error";
    } catch (const maxhost::HostError& error) {
        EXPECT_EQ(maxhost::EXIT_DATAERR, error.ExitStatus());
        EXPECT_EQ(std::string(c.message), error.what());
    }
}

// Only the two keys, without braces, so that the same triangle can be extended by further keys.
const char* const kTriangle = R"("verts": [[0,0,0],[1,0,0],[0,1,0]], "faces": [[0,1,2]])";

// The extra text follows directly after the triangle, so it has to begin with a comma. The
// triangle's 3 vertices and 1 face are the limits named in the expected messages.
std::string MeshNode(const std::string& extra)
{
    return NodeWithObject(std::string(R"({"type": "mesh", )") + kTriangle + extra + "}");
}

TEST(SceneReaderErrors, StructureAndTypes)
{
    // Places are JSON pointers, with "/" for the document itself. In a key, "~" is written as ~0
    // and "/" as ~1, so "a/b~" becomes a~1b~0. The value 1e39 fits a double but not a float, while
    // 1e400 fits neither; [1e400] shows that such a number is reported ahead of the wrong outer
    // type.
    const ErrorCase cases[] = {
        {"[]", "scene.json: /: expected an object"},
        {R"({"scene": {}})", "scene.json: /scene: unknown key (expected ticksPerFrame, animationRange, materials or nodes)"},
        {R"({"ticksPerFrame": "160"})", "scene.json: /ticksPerFrame: expected a whole number from 1 to 4800"},
        {R"({"ticksPerFrame": 0})", "scene.json: /ticksPerFrame: expected a whole number from 1 to 4800"},
        {R"({"animationRange": [0]})", "scene.json: /animationRange: expected a start and an end tick"},
        {R"({"animationRange": [10, 0]})", "scene.json: /animationRange: the range ends before it starts"},
        {R"({"nodes": {}})", "scene.json: /nodes: expected an array"},
        {R"({"nodes": [{"id": "x"}]})", "scene.json: /nodes/0: missing \"name\""},
        {R"({"nodes": [{"name": 5}]})", "scene.json: /nodes/0/name: expected a text"},
        {R"({"nodes": [{"name": "a", "hidden": 1}]})", "scene.json: /nodes/0/hidden: expected true or false"},
        {R"({"nodes": [{"name": "a", "children": [{"name": "b", "colour": 1}]}]})",
         "scene.json: /nodes/0/children/0/colour: unknown key (expected name, id, material, hidden, "
         "selected, transform, animation, objectOffset, object, modifiers, derivedObjects, "
         "customAttributes or children)"},
        {R"({"a/b~": 1})", "scene.json: /a~1b~0: unknown key (expected ticksPerFrame, animationRange, materials or nodes)"},
        {R"({"nodes": [{"name": "a", "transform": {"position": [1, 2]}}]})",
         "scene.json: /nodes/0/transform/position: expected three numbers"},
        {R"({"nodes": [{"name": "a", "transform": {"position": [1, 2, "3"]}}]})",
         "scene.json: /nodes/0/transform/position/2: expected a number"},
        {R"({"nodes": [{"name": "a", "transform": {"position": [1, 1e39, 3]}}]})",
         "scene.json: /nodes/0/transform/position/1: the number is beyond the range of a float"},
        {R"({"materials": [{"name": "m", "specularLevel": -1e300}]})",
         "scene.json: /materials/0/specularLevel: the number is beyond the range of a float"},
        // Beyond the range of a double: the parser itself refuses them.
        {R"({"ticksPerFrame": 1e400})", "scene.json: /ticksPerFrame: the number is beyond the range of a float"},
        {R"({"nodes": [{"name": "a", "children": [{"name": "b"}, {"name": "c", "transform": {"position": [1, -1e400, 3]}}]}]})",
         "scene.json: /nodes/0/children/1/transform/position/1: the number is beyond the range of a float"},
        {"[1e400]", "scene.json: /0: the number is beyond the range of a float"},
        {"1e400", "scene.json: /: the number is beyond the range of a float"},
        // A NUL would end the text in the host.
        {R"({"nodes": [{"name": "Red\u0000Paint"}]})", "scene.json: /nodes/0/name: the text holds U+0000, where the host's texts end"},
        {R"({"materials": [{"name": "m", "maps": [{"slot": 1, "bitmap": "a\u0000.tga"}]}]})",
         "scene.json: /materials/0/maps/0/bitmap: the text holds U+0000, where the host's texts end"},
        {R"({"nodes": [{"name": "a", "transform": {"matrix": [[1,0,0],[0,1,0],[0,0,1],[0,0,0]], "scale": [1,1,1]}}]})",
         "scene.json: /nodes/0/transform: \"matrix\" excludes \"position\", \"axisAngle\" and \"scale\""},
        {R"({"nodes": [{"name": "a", "transform": {"matrix": [[1,0,0],[0,1,0],[0,0,1]]}}]})",
         "scene.json: /nodes/0/transform/matrix: expected four rows of three numbers"},
        {R"({"nodes": [{"name": "a", "objectOffset": {"axisAngle": [0, 0, 0, 90]}}]})",
         "scene.json: /nodes/0/objectOffset/axisAngle: the rotation axis is zero"},
        {R"({"materials": [{"name": "m", "maps": [{"slot": 1, "bitmap": "a.tga", "filter": 1}]}]})",
         "scene.json: /materials/0/maps/0/filter: unknown key (expected slot, bitmap, classId or on)"},
    };
    for (const ErrorCase& c : cases)
        ExpectError(c);
}

TEST(SceneReaderErrors, Objects)
{
    const std::string badFace = NodeWithObject(R"({"type": "mesh", "verts": [[0,0,0]], "faces": [[0, 1]]})");
    // Index 3 is the first one past three vertices; the place names the corner inside "v".
    const std::string farFace = NodeWithObject(R"({"type": "mesh", "verts": [[0,0,0],[1,0,0],[0,1,0]], "faces": [{"v": [0, 1, 3]}]})");
    // 65536 is one more than a 16-bit material id can hold. The mesh has no vertices either, but
    // the bad id is what gets reported.
    const std::string badMatId = NodeWithObject(R"({"type": "mesh", "faces": [{"v": [0, 0, 0], "matId": 65536}]})");
    const std::string farTVert = MeshNode(R"(, "tverts": [[0,0,0]], "tvFaces": [[0, 0, 1]])");
    // One face needs one texture face. The list is there but too short, so the place is the list
    // itself.
    const std::string fewTVFaces = MeshNode(R"(, "tverts": [[0,0,0]], "tvFaces": [])");
    // Here the list is missing altogether, so the message can only point at the object.
    const std::string noColorFaces = MeshNode(R"(, "colors": [[1,0,0]])");
    const std::string farColour = MeshNode(R"(, "colors": [[1,0,0]], "colorFaces": [[0, 2, 0]])");
    // Normals are given per vertex, so the index is held against the 3 vertices and may run from 0
    // to 2.
    const std::string farNormal = MeshNode(R"(, "specifiedNormals": [[3, [0, 0, 1]]])");
    // "class" is a key of lights and helpers; on a mesh it is refused, and the message lists the
    // keys that fit.
    const std::string meshKey = MeshNode(R"(, "class": "point")");
    // The built texts above must stay named locals, as the table keeps only their c_str pointers.
    // The last case shows that the mesh inside a shape takes a shorter list of keys, without
    // "type".
    const ErrorCase cases[] = {
        {badFace.c_str(), "scene.json: /nodes/0/object/faces/0: expected three vertex indices"},
        {farFace.c_str(), "scene.json: /nodes/0/object/faces/0/v/2: vertex index 3 is beyond the 3 vertices"},
        {badMatId.c_str(), "scene.json: /nodes/0/object/faces/0/matId: expected a whole number from 0 to 65535"},
        {farTVert.c_str(), "scene.json: /nodes/0/object/tvFaces/0/2: texture vertex index 1 is beyond the 1 texture vertices"},
        {fewTVFaces.c_str(), "scene.json: /nodes/0/object/tvFaces: expected 1 tvFaces, one per face, found 0"},
        {noColorFaces.c_str(), "scene.json: /nodes/0/object: expected 1 colorFaces, one per face, found 0"},
        {farColour.c_str(), "scene.json: /nodes/0/object/colorFaces/0/1: colour index 2 is beyond the 1 colours"},
        {farNormal.c_str(), "scene.json: /nodes/0/object/specifiedNormals/0/0: expected a whole number from 0 to 2"},
        {meshKey.c_str(), "scene.json: /nodes/0/object/class: unknown key (expected type, verts, faces, tverts, "
                               "tvFaces, colors, colorFaces, specifiedNormals or convertsToNewObject)"},
        {R"({"nodes": [{"name": "a", "object": {"type": "camera"}}]})",
         "scene.json: /nodes/0/object/type: unknown object type \"camera\" (expected mesh, light, helper, shape or other)"},
        {R"({"nodes": [{"name": "a", "object": {"verts": []}}]})",
         "scene.json: /nodes/0/object: expected an object with a \"type\""},
        {R"({"nodes": [{"name": "a", "object": {"type": "helper", "class": "bone"}}]})",
         "scene.json: /nodes/0/object/class: unknown class \"bone\" (expected point, dummy or a class id)"},
        {R"({"nodes": [{"name": "a", "object": {"type": "light", "class": ["0x1011"]}}]})",
         "scene.json: /nodes/0/object/class: expected a class id: two words, each a number or a hexadecimal text"},
        {R"({"nodes": [{"name": "a", "object": {"type": "shape", "mesh": {"type": "mesh"}}}]})",
         "scene.json: /nodes/0/object/mesh/type: unknown key (expected verts, faces, tverts, tvFaces, "
         "colors, colorFaces or specifiedNormals)"},
    };
    for (const ErrorCase& c : cases)
        ExpectError(c);
}

TEST(SceneReaderErrors, IdsAndReferences)
{
    // An id falls back to the name, so an explicit id can clash with another entry's name, and
    // nodes clash across levels of the tree. Map class 0x240 is the bitmap's own, which is refused
    // as a bare class id because the file path would be missing.
    const ErrorCase cases[] = {
        {R"({"materials": [{"name": "m"}, {"id": "m"}]})", "scene.json: /materials/1/id: duplicate material id \"m\""},
        {R"({"materials": [{"diffuse": [1, 1, 1]}]})", "scene.json: /materials/0: a material without a name needs an \"id\""},
        {R"({"nodes": [{"name": "a"}, {"name": "b", "children": [{"name": "a"}]}]})",
         "scene.json: /nodes/1/children/0/name: duplicate node id \"a\""},
        {R"({"nodes": [{"name": "a", "material": "brick"}]})", "scene.json: /nodes/0/material: no material with id \"brick\""},
        {R"({"materials": [{"name": "m", "class": "multi", "subMaterials": [null, "x"]}]})",
         "scene.json: /materials/0/subMaterials/1: no material with id \"x\""},
        {R"({"materials": [{"name": "a", "class": "multi", "subMaterials": ["b"]}, {"name": "b", "class": "shell", "subMaterials": ["a"]}]})",
         "scene.json: /materials/0/subMaterials: material \"a\" contains itself"},
        {R"({"materials": [{"name": "m", "class": "multi", "maps": []}]})",
         "scene.json: /materials/0/maps: not a key of this material class"},
        {R"({"materials": [{"name": "m", "subMaterials": []}]})",
         "scene.json: /materials/0/subMaterials: not a key of this material class"},
        {R"({"materials": [{"name": "m", "class": "glass"}]})",
         "scene.json: /materials/0/class: unknown class \"glass\" (expected standard, multi, shell or a class id)"},
        {R"({"materials": [{"name": "m", "maps": [{"slot": 12, "bitmap": "a"}]}]})",
         "scene.json: /materials/0/maps/0/slot: expected a whole number from 0 to 11"},
        {R"({"materials": [{"name": "m", "maps": [{"slot": 1, "bitmap": "a"}, {"slot": 1, "bitmap": "b"}]}]})",
         "scene.json: /materials/0/maps/1/slot: slot 1 holds a map already"},
        {R"({"materials": [{"name": "m", "maps": [{"slot": 1}]}]})",
         "scene.json: /materials/0/maps/0: expected either \"bitmap\" or \"classId\""},
        {R"({"materials": [{"name": "m", "maps": [{"slot": 1, "classId": ["0x240", 0]}]}]})",
         "scene.json: /materials/0/maps/0/classId: a bitmap is given by \"bitmap\" and its file path"},
    };
    for (const ErrorCase& c : cases)
        ExpectError(c);
}

// Forty multi-materials, each holding the next one twice: 2^40 paths, each material checked
// once. A cycle below such a chain is still found and named.
TEST(SceneReaderErrors, SharedSubMaterialsAreCheckedOnce)
{
    // Writes m0 to m39, each naming the next material twice, and then m40, which holds only the
    // entry passed in: null ends the chain, and a quoted id closes a loop.
    auto chain = [](const std::string& last) {
        std::string text = R"({"materials": [)";
        for (int i = 0; i < 40; i++) {
            std::string next = "\"m" + std::to_string(i + 1) + "\"";
            text += R"({"name": "m)" + std::to_string(i) + R"(", "class": "multi", "subMaterials": [)" +
                    next + ", " + next + "]},";
        }
        return text + R"({"name": "m40", "class": "multi", "subMaterials": [)" + last + "]}]}";
    };
    std::unique_ptr<Scene> scene = Load(chain("null"));
    // m0 to m40 make 41 materials. Following each path separately would not end in any useful
    // time, so reaching this line is part of the test.
    EXPECT_EQ(41u, scene->MaterialIds().size());
    // The walk starts at m0, whose place is reported, but the name is that of m20, the first
    // material met again. The built text lives until the end of this statement, long enough for
    // its c_str pointer.
    ExpectError({chain(R"("m20")").c_str(),
                 "scene.json: /materials/0/subMaterials: material \"m20\" contains itself"});
}

TEST_F(SceneAttributes, AttributeErrors)
{
    // A well-formed class id that the fixture does not register; the message gives both words so
    // that the absent library can be identified.
    const std::string unknownClass = MaterialWithAttributes(R"([{"classId": ["0x389D4B26", "0x492D2E2A"]}])");
    // The fixture defines the ids 0 to 3, so 4 is the first unknown one.
    const std::string unknownParam = MaterialWithAttributes(R"([{"classId": ["0x5CE7E570", 2], "values": {"4": 1}}])");
    const std::string badKey = MaterialWithAttributes(R"([{"classId": ["0x5CE7E570", 2], "values": {"one": 1}}])");
    // A sign or a leading space would pass many number parsers. Refusing them keeps one spelling
    // for each id, so the same parameter cannot be given under two keys.
    const std::string signedKey = MaterialWithAttributes(R"([{"classId": ["0x5CE7E570", 2], "values": {"+1": 1}}])");
    const std::string spacedKey = MaterialWithAttributes(R"([{"classId": ["0x5CE7E570", 2], "values": {" 1": 1}}])");
    // Parameter 0 is an int, and a fraction is refused instead of being cut to 1.
    const std::string badValue = MaterialWithAttributes(R"([{"classId": ["0x5CE7E570", 2], "values": {"0": 1.5}}])");
    const std::string neither = MaterialWithAttributes(R"([{"values": {}}])");
    // The two keys contradict each other, one asking for a block and the other for none.
    const std::string both = MaterialWithAttributes(R"([{"className": "A", "noBlock": true, "parameters": []}])");
    const std::string badType = MaterialWithAttributes(
        R"([{"className": "A", "parameters": [{"id": 0, "name": "x", "type": "double", "value": 1}]}])");
    // Values are looked up by id, so a repeated id is refused even though the names differ.
    const std::string twice = MaterialWithAttributes(
        R"([{"className": "A", "parameters": [{"id": 0, "name": "x", "type": "int", "value": 1}, {"id": 0, "name": "y", "type": "int", "value": 2}]}])");
    const std::string noValue = MaterialWithAttributes(
        R"([{"className": "A", "parameters": [{"id": 0, "name": "x", "type": "int"}]}])");
    // A bool takes true, false or a whole number, but not a text.
    const std::string wrongValue = MaterialWithAttributes(
        R"([{"className": "A", "parameters": [{"id": 0, "name": "x", "type": "bool", "value": "yes"}]}])");
    const ErrorCase cases[] = {
        {unknownClass.c_str(), "scene.json: /materials/0/customAttributes/0/classId: no loaded library registers the custom attribute class (0x389D4B26, 0x492D2E2A)"},
        {unknownParam.c_str(), "scene.json: /materials/0/customAttributes/0/values/4: the attribute's block 0 has no parameter 4"},
        {badKey.c_str(), "scene.json: /materials/0/customAttributes/0/values/one: expected a parameter id as the key"},
        {signedKey.c_str(), "scene.json: /materials/0/customAttributes/0/values/+1: expected a parameter id as the key"},
        {spacedKey.c_str(), "scene.json: /materials/0/customAttributes/0/values/ 1: expected a parameter id as the key"},
        {badValue.c_str(), "scene.json: /materials/0/customAttributes/0/values/0: expected a whole number from -2147483648 to 2147483647"},
        {neither.c_str(), "scene.json: /materials/0/customAttributes/0: expected an attribute with \"classId\" or \"className\""},
        {both.c_str(), "scene.json: /materials/0/customAttributes/0: expected either \"parameters\" or \"noBlock\": true"},
        {badType.c_str(), "scene.json: /materials/0/customAttributes/0/parameters/0/type: unknown parameter type \"double\" (expected int, float, bool or string)"},
        {twice.c_str(), "scene.json: /materials/0/customAttributes/0/parameters/1/id: duplicate parameter id 0"},
        {noValue.c_str(), "scene.json: /materials/0/customAttributes/0/parameters/0: missing \"value\""},
        {wrongValue.c_str(), "scene.json: /materials/0/customAttributes/0/parameters/0/value: expected true, false or a whole number"},
    };
    for (const ErrorCase& c : cases)
        ExpectError(c);
}

TEST(SceneReaderErrors, TextThatIsNotJson)
{
    try {
        Load("{\"nodes\": [}");
        ADD_FAILURE() << "no error";
    } catch (const maxhost::HostError& error) {
        EXPECT_EQ(maxhost::EXIT_DATAERR, error.ExitStatus());
        // The column counts from 1: the brace is 1, "nodes" with its quotes 2 to 8, the colon 9,
        // the space 10 and the bracket 11, so the stray brace is 12.
        EXPECT_EQ(std::string("scene.json: parse error at line 1, column 12: syntax error while "
                              "parsing value - unexpected '}'; expected '[', '{', or a literal"),
                  error.what());
    }
}

TEST(SceneReaderErrors, FileThatCannotBeRead)
{
    const std::string folder = ::testing::TempDir();
    // The path itself opens the message, because LoadSceneFile has no other name for the scene. A
    // folder is listed beside the absent file since it exists and still must be refused at
    // opening.
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {"/nonexistent/scene.json", "/nonexistent/scene.json: cannot open: No such file or directory"},
        {folder, folder + ": cannot open: Is a directory"},
    };
    for (const auto& c : cases) {
        try {
            maxhost::LoadSceneFile(c.path);
            ADD_FAILURE() << "no error for " << c.path;
        } catch (const maxhost::HostError& error) {
            // A file that cannot be opened ends with a status of its own, apart from the one for a
            // file whose contents are bad.
            EXPECT_EQ(maxhost::EXIT_NOINPUT, error.ExitStatus());
            EXPECT_EQ(c.message, error.what());
        }
    }
}

}  // namespace
