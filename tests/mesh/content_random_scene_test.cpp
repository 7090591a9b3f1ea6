// Many small scenes drawn from a fixed seed: meshes with odd values (signed zeros, NaN, repeated
// corners, any smoothing bits and material ids), every kind of material nesting and every
// option. Each export must finish, and each mesh element must declare the vertices and faces it
// holds, with every face in one submesh (none at all under a multi-material without slots).
#include "export_mesh.h"
#include "frame_fixture.h"
#include "maxhost/core_interface.h"
#include "mesh_options.h"
#include <cmath>
#include <limits>
#include <random>
#include <regex>

namespace {

// Draws scenes and options from one seeded engine, exports them, and compares what the written XML
// declares with what it holds. For each seed a new scene is built first and the options are drawn
// after it, so the seed fixes both together; swapping or adding a draw changes the scenes that
// follow. The file is then cut at the closing mesh tags, and each piece is checked by counting
// patterns in the text.
class RandomScene {
public:
    explicit RandomScene(unsigned seed) : random(seed) {}

    void Build(maxhost::Scene& scene)
    {
        int nodes = Pick(1, 3);
        for (int n = 0; n < nodes; n++) {
            maxhost::SceneNode* node = scene.AddNode("node " + std::to_string(n));
            node->SetObject(maxhost::NewMeshObject(RandomMesh(), Pick(0, 1) == 1));
            node->SetMtl(RandomMaterial(scene, 2));
        }
    }

    void SetOptions()
    {
        g_exportNormals = Pick(0, 1);
        g_preserveVertexOrder = Pick(0, 1);
        g_mergeVertices = Pick(0, 1);
        g_vertexColors = Pick(0, 1);
        g_scale = Pick(0, 1) ? 0.1f : -2.5f;
    }

private:
    // Both bounds are included. How the distribution turns engine output into numbers is left to
    // the standard library, so a seed reported on one platform may give another scene elsewhere.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    float Value()
    {
        static const float odd[] = {0.0f, -0.0f, 1.0f, -1.0f, 1e-30f, 3.4e38f,
                                    std::numeric_limits<float>::quiet_NaN()};
        // About one value in four is an odd one. The 6 is the last index of the array and has to
        // follow its length. 3.4e38 lies just under the float limit, so scaling by -2.5 goes past
        // it.
        if (Pick(0, 3) == 0)
            return odd[Pick(0, 6)];
        // Quarters from -5 to 5 are exact in binary, so equal draws give equal coordinates.
        return float(Pick(-20, 20)) / 4.0f;
    }

    Point3 RandomPoint() { return Point3(Value(), Value(), Value()); }

    Mesh RandomMesh()
    {
        Mesh mesh;
        int verts = Pick(1, 6), faces = Pick(1, 8);
        mesh.setNumVerts(verts);
        for (int v = 0; v < verts; v++)
            mesh.setVert(v, RandomPoint());
        mesh.setNumFaces(faces);
        for (int f = 0; f < faces; f++) {
            // Corners are drawn independently, so a face may repeat a vertex; with a single vertex
            // it always does. Staying below verts keeps the indexes valid.
            mesh.faces[f].setVerts(Pick(0, verts - 1), Pick(0, verts - 1), Pick(0, verts - 1));
            mesh.faces[f].setSmGroup(DWORD(Pick(0, 7)));
            // Ids reach 6 while a random multi-material has at most three slots, so ids beyond the
            // slots come up often.
            mesh.faces[f].setMatID(MtlID(Pick(0, 6)));
        }
        if (Pick(0, 1)) {
            int tverts = Pick(1, 4);
            mesh.setNumTVerts(tverts);
            // The texture faces must match the mesh faces in number, since both are indexed by the
            // same f.
            mesh.setNumTVFaces(faces);
            for (int t = 0; t < tverts; t++)
                mesh.setTVert(t, RandomPoint());
            for (int f = 0; f < faces; f++)
                mesh.tvFace[f].setTVerts(Pick(0, tverts - 1), Pick(0, tverts - 1), Pick(0, tverts - 1));
        }
        return mesh;
    }

    // None, plain, multi (with empty slots), or the shell class, nested up to depth levels.
    Mtl* RandomMaterial(maxhost::Scene& scene, int depth)
    {
        // At depth 0 only "none" and "plain" can be drawn, which ends the recursion; starting from
        // 2 there are at most two levels of slots above a leaf.
        int kind = Pick(0, depth > 0 ? 3 : 1);
        if (kind == 0)
            return NULL;
        Class_ID cls = kind == 1 ? Class_ID(DMTL_CLASS_ID, 0)
                                 : kind == 2 ? Class_ID(MULTI_CLASS_ID, 0) : maxhost::kShellMtlClassID;
        // One material in five gets an empty name. The number is taken and counted up before the
        // recursion below, so ids stay unique.
        auto* mtl = new maxhost::SceneMtl(cls, Pick(0, 4) ? "M " + std::to_string(count) : "");
        scene.AddMaterial(mtl, "m" + std::to_string(count++));
        if (kind > 1)
            for (int s = Pick(0, 3) - 1; s >= 0; s--)
                mtl->SetSubMtl(s, RandomMaterial(scene, depth - 1));
        return mtl;
    }

    std::mt19937 random;
    int count = 0;
};

int Count(const std::string& text, const std::regex& pattern)
{
    return int(std::distance(std::sregex_iterator(text.begin(), text.end(), pattern),
                             std::sregex_iterator()));
}

class RandomSceneTest : public frame::MeshFrameTest {};

// The checks of one mesh element of the written file.
void ExpectConsistentElement(const std::string& element, unsigned seed)
{
    // Static, because compiling a regex is slow and this runs for each element of 300 scenes.
    static const std::regex faceLine("<face v1=");
    static const std::regex vertexLine("<vertex>");
    static const std::regex submeshLine("<submesh ");
    static const std::regex faceCount("<faces count=\"([0-9]+)\">");
    static const std::regex vertexCount("vertexcount=\"([0-9]+)\"");
    std::smatch declaredVertices;
    // Leaves just this function on failure; the match below would be empty. The test goes on with
    // the next element.
    ASSERT_TRUE(std::regex_search(element, declaredVertices, vertexCount)) << "seed " << seed;
    int vertices = Count(element, vertexLine);
    EXPECT_EQ(std::stoi(declaredVertices[1]), vertices) << "seed " << seed;
    // The face count is declared per submesh, so the counts are added up before they are compared.
    int declaredFaces = 0;
    for (auto m = std::sregex_iterator(element.begin(), element.end(), faceCount);
         m != std::sregex_iterator(); ++m)
        declaredFaces += std::stoi((*m)[1]);
    int faces = Count(element, faceLine);
    EXPECT_EQ(declaredFaces, faces) << "seed " << seed;
    // Faces don't share written vertices, so each brings three. Without a submesh no faces are
    // written while vertices may be, and the rule can't hold.
    if (Count(element, submeshLine) > 0) {
        EXPECT_EQ(vertices, 3 * faces) << "seed " << seed;
    }
}

TEST_F(RandomSceneTest, EveryElementHoldsWhatItDeclares)
{
    for (unsigned seed = 1; seed <= 300; seed++) {
        RandomScene random(seed);
        maxhost::Scene randomScene;
        random.Build(randomScene);
        random.SetOptions();
        std::string name = Path("random.mesh");
        // This one sits in the test body, so a failed export ends the run at its seed.
        ASSERT_EQ(1, ExportMesh(name.c_str(), randomScene.GetExpInterface(), maxhost::Core(), TRUE,
                                0))
            << "seed " << seed;
        std::string xml = frame::ReadFile(name + ".xml");
        // The 8 is the length of the closing tag with its line break. The first piece also carries
        // the text before the first element, which matches none of the patterns' counts twice.
        for (size_t start = 0, end; (end = xml.find("</mesh>\n", start)) != std::string::npos;
             start = end + 8)
            ExpectConsistentElement(xml.substr(start, end - start), seed);
    }
}

}  // namespace
