// The whole XML file and material script of a small scene: a box under a multi-material, a
// triangle with a plain material, a mesh without faces, a hidden mesh and a light. The
// expected texts are golden files; MAXHOST_UPDATE_GOLDEN=1 writes them anew from the export
// (then review the diff).
#include "export_mesh.h"
#include "frame_fixture.h"
#include "maxhost/core_interface.h"
#include "mesh_options.h"
#include <cstdlib>

namespace {

// This scene is loaded from text, exported once with fixed options, and the resulting XML and
// script are compared as whole texts with stored ones. The box's material ids run from 0 to 5 over
// three slots and wrap around, so 0 and 3 share red, 1 and 4 green, 2 and 5 blue. Changing
// anything here changes the expected files too.
const char* const kScene = R"({
  "materials": [
    { "id": "red", "name": "Red Paint", "class": "standard" },
    { "id": "green", "name": "Green", "class": "standard" },
    { "id": "blue", "name": "Blue", "class": "standard" },
    { "id": "box colours", "name": "Box Colours", "class": "multi",
      "subMaterials": ["red", "green", "blue"] },
    { "id": "plain", "name": "Plain", "class": "standard" }
  ],
  "nodes": [
    { "name": "box", "material": "box colours",
      "transform": { "position": [5, 0, 0] },
      "object": { "type": "mesh",
        "verts": [[0,0,0],[10,0,0],[10,10,0],[0,10,0],[0,0,10],[10,0,10],[10,10,10],[0,10,10]],
        "faces": [
          { "v": [0,2,1], "smoothing": 1, "matId": 0 }, { "v": [0,3,2], "smoothing": 1, "matId": 0 },
          { "v": [4,5,6], "smoothing": 2, "matId": 1 }, { "v": [4,6,7], "smoothing": 2, "matId": 1 },
          { "v": [0,1,5], "smoothing": 4, "matId": 2 }, { "v": [0,5,4], "smoothing": 4, "matId": 2 },
          { "v": [1,2,6], "smoothing": 8, "matId": 3 }, { "v": [1,6,5], "smoothing": 8, "matId": 3 },
          { "v": [2,3,7], "smoothing": 16, "matId": 4 }, { "v": [2,7,6], "smoothing": 16, "matId": 4 },
          { "v": [3,0,4], "smoothing": 32, "matId": 5 }, { "v": [3,4,7], "smoothing": 32, "matId": 5 } ] } },
    { "name": "triangle", "material": "plain",
      "transform": { "position": [0, 0, 2], "axisAngle": [0, 0, 1, 90] },
      "object": { "type": "mesh", "verts": [[0,0,0],[4,0,0],[0,2,0]], "faces": [[0,1,2]],
                  "tverts": [[0,0,0],[1,0,0],[0,0.5,0]], "tvFaces": [[0,1,2]] } },
    { "name": "no faces", "object": { "type": "mesh", "verts": [[0,0,0]], "faces": [] } },
    { "name": "hidden", "hidden": true,
      "object": { "type": "mesh", "verts": [[0,0,0],[1,0,0],[0,1,0]], "faces": [[0,1,2]] } },
    { "name": "lamp", "object": { "type": "light" } }
  ]
})";

// Update mode writes to the same path that the comparison reads, so the next ordinary run checks
// against the new text.
const std::string kGoldenXml = std::string(TEST_DATA_DIR) + "/golden/five_nodes.mesh.xml";
const std::string kGoldenScript = std::string(TEST_DATA_DIR) + "/golden/five_nodes.material";

class SceneExportTest : public frame::MeshFrameTest {};

TEST_F(SceneExportTest, WritesTheVisibleMeshesAndTheirMaterials)
{
    // The options are globals that the export reads, and the golden texts hold for these values,
    // so they are set before the export and not left to defaults.
    g_scale = 0.1f;
    g_exportNormals = true;
    g_preserveVertexOrder = false;
    g_mergeVertices = true;
    g_vertexColors = false;
    std::unique_ptr<maxhost::Scene> fiveNodes = maxhost::LoadSceneText(kScene, "five_nodes.json");
    std::string name = Path("five_nodes.mesh");
    // A failed export stops the test before the files are read and, in update mode, before the
    // golden files are overwritten.
    ASSERT_EQ(1, ExportMesh(name.c_str(), fiveNodes->GetExpInterface(), maxhost::Core(), TRUE, 0));

    std::string xml = frame::ReadFile(name + ".xml");
    // The XML takes the mesh name with ".xml" added, while the script replaces the ending:
    // five_nodes.mesh gives five_nodes.mesh.xml and five_nodes.material.
    std::string script = frame::ReadFile(Path("five_nodes.material"));
    // Just the presence of the variable counts, so setting it to 0 also rewrites the files.
    if (std::getenv("MAXHOST_UPDATE_GOLDEN")) {
        frame::WriteFile(kGoldenXml, xml);
        frame::WriteFile(kGoldenScript, script);
        // Skipping leaves the test at this point, so a run that rewrote the files is reported as
        // skipped and not as passed.
        GTEST_SKIP() << "wrote " << kGoldenXml << " and " << kGoldenScript;
    }
    // Both texts are checked even if the first differs, so one run shows both differences.
    EXPECT_EQ(frame::ReadFile(kGoldenXml), xml);
    EXPECT_EQ(frame::ReadFile(kGoldenScript), script);
}

}  // namespace
