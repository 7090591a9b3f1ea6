// Saving scenes: the written text and save → load → save.
#include "maxhost/errors.h"
#include "maxhost/scene.h"
#include "test_files.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sstream>
#include <set>
#include <string>

namespace {

using maxhost::LoadSceneText;
using maxhost::SaveSceneText;
using maxhost::Scene;
using maxhost::SceneNode;

// Loads the text and saves the resulting scene, so what comes back depends on both the reader and
// the writer. The loaded scene is a temporary that lives until the full return expression ends,
// long enough for the save to read it.
std::string Resave(const std::string& text)
{
    return SaveSceneText(*LoadSceneText(text, "scene.json"));
}

TEST(SceneSave, WritesTheFormatWithDefaultsLeftOut)
{
    // The input mixes values that must be dropped, filled in or kept: "hidden": false disappears,
    // the missing material class comes back as "standard", and the second face keeps its object
    // form because its smoothing and matId are given.
    const std::string input = R"({"ticksPerFrame": 160, "animationRange": [0, 16000],
      "materials": [{"name": "Glass", "diffuse": [0.1, 0.2, 0.3]}],
      "nodes": [{"name": "tri", "id": "t1", "material": "Glass", "hidden": false,
                 "transform": {"position": [1, 2, 3]},
                 "object": {"type": "mesh", "verts": [[0,0,0],[1,0,0],[0,1,0]],
                            "faces": [[0,1,2], {"v": [2,1,0], "smoothing": 0, "matId": 2}]},
                 "children": [{"name": "sun", "hidden": true, "object": {"type": "light", "class": "directional"}}]}]})";
    // Compared character by character, so key order, indentation, line breaks and the final
    // newline all count. Real numbers carry a decimal point (position 1 becomes 1.0), while face
    // indices stay whole.
    const std::string expected = R"({
  "ticksPerFrame": 160,
  "animationRange": [0, 16000],
  "materials": [
    {
      "name": "Glass",
      "class": "standard",
      "ambient": [0.5882353, 0.5882353, 0.5882353],
      "diffuse": [0.1, 0.2, 0.3],
      "specular": [0.8980392, 0.8980392, 0.8980392],
      "specularLevel": 0.0,
      "selfIllumColor": [0.0, 0.0, 0.0]
    }
  ],
  "nodes": [
    {
      "name": "tri",
      "id": "t1",
      "material": "Glass",
      "transform": {"position": [1.0, 2.0, 3.0]},
      "object": {
        "type": "mesh",
        "verts": [[0.0, 0.0, 0.0], [1.0, 0.0, 0.0], [0.0, 1.0, 0.0]],
        "faces": [[0, 1, 2], {"v": [2, 1, 0], "smoothing": 0, "matId": 2}]
      },
      "children": [{"name": "sun", "hidden": true, "object": {"type": "light", "class": "directional"}}]
    }
  ]
}
)";
    EXPECT_EQ(expected, Resave(input));
}

const char* const kRichScene = R"({
  "ticksPerFrame": 200, "animationRange": [-200, 4000],
  "materials": [
    {"id": "brick", "name": "Brick Wall", "ambient": [0.2, 0.2, 0.2], "specularLevel": 0.35,
     "maps": [{"slot": 1, "bitmap": "C:\\maps\\brick.tga"}, {"slot": 3, "bitmap": "a/b.png", "on": false},
              {"slot": 10, "classId": ["0x1234", "0x5678"]}],
     "customAttributes": [
       {"className": "QZ Mat", "parameters": [
          {"id": 6, "name": "DataIDSpinner", "type": "int", "value": -5},
          {"id": 2, "name": "LightingCheckbox", "type": "bool", "value": true},
          {"id": 3, "name": "RotationSpinner", "type": "float", "value": 0.001},
          {"id": 12, "name": "Note", "type": "string", "value": "\u00e9t\u00e9"}]},
       {"className": "Bare", "noBlock": true}]},
    {"id": "empty", "name": "", "customAttributes": []},
    {"id": "m", "name": "Multi", "class": "multi", "subMaterials": ["brick", null, "shell"]},
    {"id": "shell", "name": "Shell", "class": "shell", "subMaterials": ["empty"], "isMultiMtl": true},
    {"id": "odd", "name": "Odd", "class": [7, "0xABCDEF01"], "selfIllumColor": [1, 0.5, 0]}
  ],
  "nodes": [
    {"name": "box", "material": "m", "selected": true,
     "transform": {"axisAngle": [1, 1, 0, 33], "scale": [1, 2, 3], "position": [1e-7, -0.0, 3.25]},
     "objectOffset": {"axisAngle": [0, 0, 1, 180]},
     "object": {"type": "mesh", "convertsToNewObject": true,
                "verts": [[0,0,0],[1,0,0],[0,1,0],[1,1,0]],
                "faces": [{"v": [0,1,2], "smoothing": 4294967295}, {"v": [1,3,2], "matId": 65535}],
                "tverts": [[0,0,0],[0.25,0.75,0]], "tvFaces": [[0,1,0],[1,1,1]],
                "colors": [[1,0,0],[0,0,1]], "colorFaces": [[0,1,0],[1,1,0]],
                "specifiedNormals": [[2, [0, 0, 1]]]},
     "children": [
       {"name": "box", "id": "box2", "hidden": true, "object": {"type": "helper", "class": [1, 2]}},
       {"name": "d", "object": {"type": "helper", "class": "dummy"}}]},
    {"name": "spline", "object": {"type": "shape"}},
    {"name": "text", "object": {"type": "shape", "mesh": {"verts": [[0,0,0],[1,0,0],[0,1,0]], "faces": [[0,1,2]]}}},
    {"name": "cam", "object": {"type": "other"}},
    {"name": "spot", "object": {"type": "light", "class": "spot"}}
  ]
})";

TEST(SceneSave, SaveLoadSaveGivesTheSameText)
{
    // The first save is the baseline because the literal has its own spacing and key order, which
    // the writer does not reproduce.
    std::string first = Resave(kRichScene);
    EXPECT_EQ(first, Resave(first));
}

// Two equal saves cannot show a value already lost in the first one, so this reads individual
// values from a scene that has been through one save and load.
TEST(SceneSave, ReloadedSceneKeepsItsValues)
{
    auto scene = LoadSceneText(Resave(kRichScene), "saved.json");
    EXPECT_EQ(200, scene->ticksPerFrame);
    EXPECT_EQ(Interval(-200, 4000), scene->animationRange);
    Mtl* brick = scene->FindMaterial("brick");
    // Exact float comparison: the saved digits must read back as the very same float, not merely a
    // close one.
    EXPECT_EQ(0.35f, brick->GetShinStr(0, FALSE));
    EXPECT_FALSE(brick->SubTexmapOn(ID_SH));
    EXPECT_EQ(Class_ID(0x1234, 0x5678), brick->GetSubTexmap(ID_RR)->ClassID());
    IParamBlock2* block = brick->GetCustAttribContainer()->GetCustAttrib(0)->GetParamBlock(0);
    // Parameters are looked up by their id, not their place in the list: id 6 comes first in the
    // JSON and holds -5.
    EXPECT_EQ(-5, block->GetInt(6));
    EXPECT_EQ(0.001f, block->GetFloat(3));
    EXPECT_STREQ("\xc3\xa9t\xc3\xa9", block->GetStr(12));
    // An empty customAttributes list must still produce a container, since the pointer is used
    // here without a null check.
    EXPECT_EQ(0, scene->FindMaterial("empty")->GetCustAttribContainer()->GetNumCustAttribs());
    EXPECT_TRUE(scene->FindMaterial("shell")->IsMultiMtl());
    EXPECT_EQ(Class_ID(7, 0xABCDEF01), scene->FindMaterial("odd")->ClassID());

    // The transform is compared with one loaded directly from the literal, which avoids working
    // out by hand the matrix for the rotation, scale and offset.
    auto original = LoadSceneText(kRichScene, "scene.json");
    SceneNode* box = scene->FindNode("box");
    EXPECT_EQ(original->FindNode("box")->GetObjTMAfterWSM(0), box->GetObjTMAfterWSM(0));
    // This object has convertsToNewObject set, so the conversion returns a separate object, which
    // the test must release itself. The mesh reference below belongs to it and is valid only until
    // DeleteThis.
    TriObject* converted =
        static_cast<TriObject*>(box->EvalWorldState(0).obj->ConvertToType(0, triObjectClassID));
    ASSERT_NE(nullptr, converted);
    EXPECT_NE(box->EvalWorldState(0).obj, converted);
    Mesh& mesh = converted->GetMesh();
    // 4294967295 sets all 32 smoothing bits, so the value has to pass through the text as an
    // unsigned number.
    EXPECT_EQ(DWORD(0xFFFFFFFF), mesh.faces[0].getSmGroup());
    EXPECT_EQ(MtlID(0xFFFF), mesh.faces[1].getMatID());
    EXPECT_EQ(Point3(0.25f, 0.75f, 0.0f), mesh.getTVert(1));
    // Map channel 0 holds the vertex colors. Face 1 is [1,1,0], so its first corner is index 1,
    // which picks color [0,0,1].
    EXPECT_EQ(Point3(0, 0, 1), mesh.mapVerts(0)[mesh.mapFaces(0)[1].getTVert(0)]);
    // The low bits of rFlags hold the normal count, so one specified normal on vertex 2 gives the
    // flag combined with 1.
    EXPECT_EQ(DWORD(SPECIFIED_NORMAL | 1), mesh.getRVert(2).rFlags);
    converted->DeleteThis();
    // The position's y is -0.0, which compares equal to 0.0, so only the sign bit shows whether
    // the minus survived.
    EXPECT_TRUE(std::signbit(box->GetLocalTM().GetTrans().y));
    EXPECT_TRUE(scene->FindNode("box2")->IsHidden(0, FALSE));
    EXPECT_TRUE(scene->FindNode("text")->EvalWorldState(0).obj->CanConvertToType(triObjectClassID));
}

TEST(SceneSave, BuiltScenesSaveAndLoadBack)
{
    Scene scene;
    maxhost::SceneMtl* multi = new maxhost::SceneMtl(Class_ID(MULTI_CLASS_ID, 0), "Multi");
    maxhost::SceneMtl* plain = new maxhost::SceneMtl(Class_ID(DMTL_CLASS_ID, 0), "Plain");
    plain->SetSubTexmap(ID_DI, scene.AddTexmap(maxhost::NewBitmapTex("d.tga")));
    // Filling only slot 1 leaves slot 0 null, and that gap must survive the save so that "Plain"
    // does not move down.
    multi->SetSubMtl(1, plain);
    scene.AddMaterial(multi, "multi");
    scene.AddMaterial(plain, "plain");
    SceneNode* node = scene.AddNode("n");
    node->SetMtl(multi);
    node->SetObjectOffset(RotateZMatrix(0.5f));
    Mesh mesh;
    mesh.setNumVerts(3);
    mesh.setNumFaces(1);
    mesh.faces[0].setVerts(0, 1, 2);
    node->SetObject(maxhost::NewMeshObject(mesh, false));
    // A child with the same name as its parent. After the reload it is found as "n#2", while its
    // own name is still "n".
    scene.AddNode("n", node)->SetObject(maxhost::NewHelperObject(Class_ID(POINTHELP_CLASS_ID, 0)));

    std::string saved = SaveSceneText(scene);
    auto loaded = LoadSceneText(saved, "built.json");
    EXPECT_EQ(saved, SaveSceneText(*loaded));
    EXPECT_EQ(RotateZMatrix(0.5f), loaded->FindNode("n")->GetObjectOffset());
    EXPECT_STREQ("n", loaded->FindNode("n#2")->GetName());
    Mtl* loadedMulti = loaded->FindNode("n")->GetMtl();
    // Stops the test here if the count is wrong, before the slots are indexed below.
    ASSERT_EQ(2, loadedMulti->NumSubMtls());
    EXPECT_EQ(nullptr, loadedMulti->GetSubMtl(0));
    EXPECT_STREQ("d.tga", static_cast<BitmapTex*>(loadedMulti->GetSubMtl(1)->GetSubTexmap(ID_DI))->GetMapName());
}

TEST(SceneSave, FilesRoundTripThroughATemporaryFolder)
{
    testfiles::TempFolder folder("scene_save");
    const std::string path = folder / "saved.json";
    auto scene = LoadSceneText(kRichScene, "scene.json");
    maxhost::SaveSceneFile(*scene, path);
    std::string text = testfiles::ReadFile(path);
    EXPECT_EQ(SaveSceneText(*scene), text);
    EXPECT_EQ(text, SaveSceneText(*maxhost::LoadSceneFile(path)));
    try {
        // The folder "missing" was never created, so the save has to throw. ADD_FAILURE reports
        // the case where it returns normally.
        maxhost::SaveSceneFile(*scene, folder / "missing/saved.json");
        ADD_FAILURE() << "no error";
    } catch (const maxhost::HostError& error) {
        EXPECT_EQ(maxhost::EXIT_CANTCREATE, error.ExitStatus());
        EXPECT_EQ(folder / "missing/saved.json: cannot write: No such file or directory",
                  error.what());
    }
    // A save that cannot take the place of what is there leaves it whole and nothing beside it.
    const std::string taken = folder / "taken.json";
    // A directory now occupies the target path, and its subfolder makes it non-empty, so any
    // replacement or removal would show up in the checks below.
    ASSERT_EQ(0, mkdir(taken.c_str(), 0755));
    ASSERT_EQ(0, mkdir((taken + "/inside").c_str(), 0755));
    try {
        maxhost::SaveSceneFile(*scene, taken);
        ADD_FAILURE() << "no error";
    } catch (const maxhost::HostError& error) {
        EXPECT_EQ(maxhost::EXIT_CANTCREATE, error.ExitStatus());
        EXPECT_EQ(taken + ": cannot write: Is a directory", error.what());
    }
    EXPECT_TRUE(std::filesystem::is_directory(taken + "/inside"));
    // The listing must match exactly: a leftover partial file or a newly created "missing" folder
    // would add a third name.
    EXPECT_EQ((std::set<std::string>{"saved.json", "taken.json"}),
              testfiles::FilesIn(folder.Path()));
}

}  // namespace
