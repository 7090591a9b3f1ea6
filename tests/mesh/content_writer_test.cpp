// The XML mesh element: exact text of small meshes, options, submeshes by material slot.
#include "content_fixture.h"

namespace {

using content::ContentTest;
using content::MeshNodeText;

// Small meshes are loaded or built by hand, sent through gathering, consolidation and the XML
// writer by the fixture's MeshElement, and the text is compared. Whole elements are spelled out
// where the layout matters; other cases cut out the submeshes or look for single lines. The
// options are globals that the fixture resets before each test, so a test changes them after that
// and before it calls MeshElement.
const char* const kTriangle = "\"verts\": [[0,0,0],[10,0,0],[0,10,0]], \"faces\": [[0,1,2]]";

// The submeshes element for (name, faces) entries, each face f as corners 3f, 3f+1, 3f+2.
struct ExpectedSubmesh {
    // The name as it stands in the XML, with prefix, replaced blanks and escapes; empty for a slot
    // without a collected material.
    std::string name;
    // Positions of the faces in the mesh, in the order they are written, not vertex numbers.
    std::vector<int> faces;
};
std::string SubmeshesText(const std::vector<ExpectedSubmesh>& submeshes,
                          const char* use32bit = "false")
{
    std::string text = "\t<submeshes>\n";
    for (const ExpectedSubmesh& s : submeshes) {
        text += "\t\t<submesh material=\"" + s.name +
                "\" usesharedvertices=\"true\" use32bitindexes=\"" + use32bit + "\">\n";
        text += "\t\t\t<faces count=\"" + std::to_string(s.faces.size()) + "\">\n";
        // The indexes follow from the face's place in the mesh, not in the submesh: face 3 is
        // written as 9, 10, 11 even when it comes first in its submesh.
        for (int f : s.faces)
            text += "\t\t\t\t<face v1=\"" + std::to_string(3 * f) + "\" v2=\"" +
                    std::to_string(3 * f + 1) + "\" v3=\"" + std::to_string(3 * f + 2) + "\"/>\n";
        text += "\t\t\t</faces>\n\t\t</submesh>\n";
    }
    // An empty list leaves just the opening and closing tags, the form expected for a
    // multi-material without slots.
    return text + "\t</submeshes>\n";
}

size_t CountOf(const std::string& text, const std::string& piece)
{
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        count++;
    return count;
}

std::string SubmeshesOf(const std::string& element)
{
    size_t start = element.find("\t<submeshes>\n");
    size_t end = element.rfind("</mesh>\n");
    // If a marker is missing the whole element is returned, so the failing comparison prints what
    // was written.
    if (start == std::string::npos || end == std::string::npos)
        return element;
    return element.substr(start, end - start);
}

TEST_F(ContentTest, OneTriangleWithTheDefaultOptions)
{
    // With scale 0.1 a point (x, y, z) is written as (x, z, -y): (0, 10, 0) becomes (0, 0, -1),
    // and the normal (0, 0, 1) becomes (0, 1, -0). The "-0" comes from negating zero and is part
    // of the expected text. Without a texture channel u is 0 and v, being flipped, is 1.
    Load("", MeshNodeText("tri", kTriangle));
    EXPECT_EQ("<mesh>\n"
              "\t<sharedgeometry vertexcount=\"3\">\n"
              "\t\t<vertexbuffer positions=\"true\" normals=\"true\" colours_diffuse=\"false\""
              " texture_coords=\"1\" texture_coords_dimensions_0=\"2\">\n"
              "\t\t\t<vertex>\n"
              "\t\t\t\t<position x=\"0\" y=\"0\" z=\"-0\"/>\n"
              "\t\t\t\t<normal x=\"0\" y=\"1\" z=\"-0\"/>\n"
              "\t\t\t\t<texcoord u=\"0\" v=\"1\"/>\n"
              "\t\t\t</vertex>\n"
              "\t\t\t<vertex>\n"
              "\t\t\t\t<position x=\"1\" y=\"0\" z=\"-0\"/>\n"
              "\t\t\t\t<normal x=\"0\" y=\"1\" z=\"-0\"/>\n"
              "\t\t\t\t<texcoord u=\"0\" v=\"1\"/>\n"
              "\t\t\t</vertex>\n"
              "\t\t\t<vertex>\n"
              "\t\t\t\t<position x=\"0\" y=\"0\" z=\"-1\"/>\n"
              "\t\t\t\t<normal x=\"0\" y=\"1\" z=\"-0\"/>\n"
              "\t\t\t\t<texcoord u=\"0\" v=\"1\"/>\n"
              "\t\t\t</vertex>\n"
              "\t\t</vertexbuffer>\n"
              "\t</sharedgeometry>\n"
              "\t<submeshes>\n"
              "\t\t<submesh material=\"\" usesharedvertices=\"true\" use32bitindexes=\"false\">\n"
              "\t\t\t<faces count=\"1\">\n"
              "\t\t\t\t<face v1=\"0\" v2=\"1\" v3=\"2\"/>\n"
              "\t\t\t</faces>\n"
              "\t\t</submesh>\n"
              "\t</submeshes>\n"
              "</mesh>\n",
              MeshElement(Node("tri")));
}

TEST_F(ContentTest, NormalsOffColoursOnTextureCoordinatesAndAMaterial)
{
    // The first vertex (10, 20, 30) is scaled by 0.1 and turned to (1, 3, -2). Its v of 0.75 is
    // written as 1 - 0.75 = 0.25. The colour face points three times at the one colour, so the
    // three vertices repeat it.
    Load("{ \"id\": \"brick\", \"name\": \"Brick Wall\" }",
         MeshNodeText("wall",
                      "\"verts\": [[10,20,30],[0,0,0],[1,0,0]], \"faces\": [[0,1,2]],"
                      " \"tverts\": [[0.25,0.75,0],[0,0,0],[1,1,0]], \"tvFaces\": [[0,1,2]],"
                      " \"colors\": [[1,0.5,0]], \"colorFaces\": [[0,0,0]]",
                      "brick"));
    g_exportNormals = false;
    g_vertexColors = true;
    EXPECT_EQ("<mesh>\n"
              "\t<sharedgeometry vertexcount=\"3\">\n"
              "\t\t<vertexbuffer positions=\"true\" normals=\"false\" colours_diffuse=\"true\""
              " texture_coords=\"1\" texture_coords_dimensions_0=\"2\">\n"
              "\t\t\t<vertex>\n"
              "\t\t\t\t<position x=\"1\" y=\"3\" z=\"-2\"/>\n"
              "\t\t\t\t<colour_diffuse value =\"1 0.5 0\"/>\n"
              "\t\t\t\t<texcoord u=\"0.25\" v=\"0.25\"/>\n"
              "\t\t\t</vertex>\n"
              "\t\t\t<vertex>\n"
              "\t\t\t\t<position x=\"0\" y=\"0\" z=\"-0\"/>\n"
              "\t\t\t\t<colour_diffuse value =\"1 0.5 0\"/>\n"
              "\t\t\t\t<texcoord u=\"0\" v=\"1\"/>\n"
              "\t\t\t</vertex>\n"
              "\t\t\t<vertex>\n"
              "\t\t\t\t<position x=\"0.1\" y=\"0\" z=\"-0\"/>\n"
              "\t\t\t\t<colour_diffuse value =\"1 0.5 0\"/>\n"
              "\t\t\t\t<texcoord u=\"1\" v=\"0\"/>\n"
              "\t\t\t</vertex>\n"
              "\t\t</vertexbuffer>\n"
              "\t</sharedgeometry>\n"
              "\t<submeshes>\n"
              "\t\t<submesh material=\"Brick_Wall\" usesharedvertices=\"true\""
              " use32bitindexes=\"false\">\n"
              "\t\t\t<faces count=\"1\">\n"
              "\t\t\t\t<face v1=\"0\" v2=\"1\" v3=\"2\"/>\n"
              "\t\t\t</faces>\n"
              "\t\t</submesh>\n"
              "\t</submeshes>\n"
              "</mesh>\n",
              MeshElement(Node("wall")));
}

TEST_F(ContentTest, ColoursOnWithoutAColourChannelWriteZeros)
{
    Load("", MeshNodeText("tri", kTriangle));
    g_vertexColors = true;
    std::string text = MeshElement(Node("tri"));
    EXPECT_NE(std::string::npos, text.find("colours_diffuse=\"true\""));
    EXPECT_EQ(3u, CountOf(text, "<colour_diffuse"));
    // Finding three zero lines beside three colour lines in total means that no vertex got another
    // colour.
    EXPECT_EQ(3u, CountOf(text, "\t\t\t\t<colour_diffuse value =\"0 0 0\"/>\n"));
}

TEST_F(ContentTest, ScaleAppliesToPositionsOnly)
{
    Load("", MeshNodeText("tri", "\"verts\": [[10,20,30],[0,0,0],[1,0,0]], \"faces\": [[0,1,2]]"));
    g_scale = 2.0f;
    std::string text = MeshElement(Node("tri"));
    // (10, 20, 30) doubled is (20, 40, 60), written as (20, 60, -40).
    EXPECT_NE(std::string::npos, text.find("<position x=\"20\" y=\"60\" z=\"-40\"/>\n"));
    EXPECT_NE(std::string::npos, text.find("<position x=\"2\" y=\"0\" z=\"-0\"/>\n"));
    // The face normal (0, -3, 2) / sqrt(13), unscaled, turned to Y-up.
    EXPECT_NE(std::string::npos, text.find("<normal x=\"0\" y=\"0.5547\" z=\"0.83205\"/>\n"));
}

// Faces of material ids 0, 4, 5, 1, 2 (in this order) over slots of the node's material.
const char* const kFiveFaces =
    "\"verts\": [[0,0,0],[1,0,0],[0,1,0]], \"faces\": [ { \"v\": [0,1,2], \"matId\": 0 },"
    " { \"v\": [0,1,2], \"matId\": 4 }, { \"v\": [0,1,2], \"matId\": 5 },"
    " { \"v\": [0,1,2], \"matId\": 1 }, { \"v\": [0,1,2], \"matId\": 2 } ]";

TEST_F(ContentTest, SubmeshesBySlot)
{
    // The material "abc" sits in slot 3 of "gap", but over four slots the ids 0, 4, 5, 1, 2 wrap
    // to 0, 0, 1, 1, 2, so that slot gets no face and no submesh.
    Load("{ \"id\": \"A\", \"name\": \"A\" }, { \"id\": \"B\", \"name\": \"B b\" },"
         " { \"id\": \"C\", \"name\": \"C\" },"
         " { \"id\": \"abc\", \"name\": \"M\", \"class\": \"multi\", \"subMaterials\": [\"A\", \"B\", \"C\"] },"
         " { \"id\": \"ab\", \"name\": \"M\", \"class\": \"multi\", \"subMaterials\": [\"A\", \"B\"] },"
         " { \"id\": \"gap\", \"name\": \"G\", \"class\": \"multi\", \"subMaterials\": [\"A\", null, \"C\", \"abc\"] },"
         " { \"id\": \"one\", \"name\": \"One\", \"class\": \"multi\", \"subMaterials\": [\"A\"] },"
         " { \"id\": \"none\", \"name\": \"None\", \"class\": \"multi\", \"subMaterials\": [] }",
         MeshNodeText("abc", kFiveFaces, "abc") + "," + MeshNodeText("ab", kFiveFaces, "ab") + "," +
             MeshNodeText("gap", kFiveFaces, "gap") + "," +
             MeshNodeText("one", kFiveFaces, "one") + "," +
             MeshNodeText("none", kFiveFaces, "none") + "," + MeshNodeText("plain", kFiveFaces, "B"));
    // The numbers are face positions, not ids. For "abc" the ids 0, 4, 5, 1, 2 modulo 3 give slots
    // 0, 1, 2, 1, 2, hence faces {0}, {1, 3}, {2, 4}. For "ab", modulo 2, they give 0, 0, 1, 1, 0,
    // hence {0, 1, 4} and {2, 3}.
    struct Case {
        const char* node;
        std::vector<ExpectedSubmesh> submeshes;
        const char* why;
    } cases[] = {
        {"abc", {{"M/A", {0}}, {"M/B_b", {1, 3}}, {"M/C", {2, 4}}}, "ids 4 and 5 wrap to 1 and 2"},
        {"ab", {{"M/A", {0, 1, 4}}, {"M/B_b", {2, 3}}}, "two slots: even ids, odd ids"},
        {"gap",
         {{"G/A", {0, 1}}, {"", {2, 3}}, {"G/C", {4}}},
         "an empty slot and a multi-material in a slot have no collected material; slot 3 is empty"},
        {"one", {{"", {0, 1, 2, 3, 4}}}, "one slot: the multi-material itself, not collected"},
        {"none", {}, "a multi-material without sub-materials: no submesh"},
        {"plain", {{"B_b", {0, 1, 2, 3, 4}}}, "a plain material: every id in its one slot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(SubmeshesText(c.submeshes), SubmeshesOf(MeshElement(Node(c.node))));
    }
}

// Markup characters, and the tabs and line breaks that an XML reader would turn into blanks.
TEST_F(ContentTest, MaterialNameIsEscaped)
{
    // The raw strings hold JSON escapes that the scene loader decodes, so the second name contains
    // real tabs and line breaks. These are written as character references, while a blank becomes
    // an underscore and an apostrophe stays as it is.
    struct Case {
        const char* nameJson;
        const char* written;
    } cases[] = {
        {R"(R&D <\"x\"> 'y')", "R&amp;D_&lt;&quot;x&quot;&gt;_'y'"},
        {R"(a\tb\nc\rd\t)", "a&#9;b&#10;c&#13;d&#9;"},
    };
    for (const Case& c : cases) {
        Load(std::string("{ \"id\": \"odd\", \"name\": \"") + c.nameJson + "\" }",
             MeshNodeText("tri", kTriangle, "odd"));
        EXPECT_EQ(SubmeshesText({{c.written, {0}}}), SubmeshesOf(MeshElement(Node("tri"))))
            << c.nameJson;
    }
}

// More than 65535 vertices need 32-bit indexes: OGRE's converter would cut them to 16 bits.
TEST_F(ContentTest, IndexWidthFollowsTheVertexCount)
{
    // These counts lie on both sides of the limit: 21845 faces give 65535 vertices, 21846 give
    // 65538.
    for (int faces : {21845, 21846}) {
        scene = std::make_unique<maxhost::Scene>();
        Mesh mesh;
        mesh.setNumVerts(3);
        mesh.setVert(1, Point3(1, 0, 0));
        mesh.setVert(2, Point3(0, 1, 0));
        mesh.setNumFaces(faces);
        // The faces share the same three mesh vertices, and merging is on, yet three vertices are
        // written per face; the counts below depend on that.
        for (int f = 0; f < faces; f++)
            mesh.faces[f].setVerts(0, 1, 2);
        maxhost::SceneNode* node = scene->AddNode("big");
        node->SetObject(maxhost::NewMeshObject(mesh, false));
        g_exportNormals = false;
        std::string text = MeshElement(node);
        bool wide = faces * 3 > 65535;
        EXPECT_NE(std::string::npos,
                  text.find("<sharedgeometry vertexcount=\"" + std::to_string(3 * faces) + "\">"));
        EXPECT_NE(std::string::npos,
                  text.find(std::string("use32bitindexes=\"") + (wide ? "true" : "false") + "\""))
            << faces;
        EXPECT_NE(std::string::npos, text.find("<faces count=\"" + std::to_string(faces) + "\">"));
        // The closing tag is part of the search, so this must be the last face. For 21846 faces it
        // reads 65535, 65536, 65537, where the last two no longer fit 16 bits.
        std::string last = "<face v1=\"" + std::to_string(3 * faces - 3) + "\" v2=\"" +
                           std::to_string(3 * faces - 2) + "\" v3=\"" +
                           std::to_string(3 * faces - 1) + "\"/>\n\t\t\t</faces>";
        EXPECT_NE(std::string::npos, text.find(last));
    }
}

// A slot past 32767 keeps its faces and a material index past 32767 its name: both are used
// whole, not cut to 16 bits.
TEST_F(ContentTest, SlotAndMaterialIndexPastSixteenBits)
{
    scene = std::make_unique<maxhost::Scene>();
    auto* multi = new maxhost::SceneMtl(Class_ID(MULTI_CLASS_ID, 0), "M");
    auto* far = new maxhost::SceneMtl(Class_ID(DMTL_CLASS_ID, 0), "Far");
    auto* filler = new maxhost::SceneMtl(Class_ID(DMTL_CLASS_ID, 0), "Filler");
    // Filling slot 40000 makes 40001 slots, so the id 40000 set below reaches its slot without
    // wrapping. Held in a signed 16-bit number it would turn into -25536.
    multi->SetSubMtl(40000, far);  // slots 0 to 39999 are empty
    scene->AddMaterial(multi, "multi");
    scene->AddMaterial(far, "far");
    scene->AddMaterial(filler, "filler");
    Mesh mesh;
    mesh.setNumVerts(3);
    mesh.setNumFaces(2);
    mesh.faces[0].setVerts(0, 1, 2);
    mesh.faces[0].setMatID(40000);
    // This face is given no material id and is expected in slot 0, which is empty, so its submesh
    // has no name.
    mesh.faces[1].setVerts(0, 1, 2);
    maxhost::SceneNode* node = scene->AddNode("far");
    node->SetObject(maxhost::NewMeshObject(mesh, false));
    node->SetMtl(multi);

    ExportMaterials materials;
    // The collection is filled by hand to put far at index 40000, since a real one would hold the
    // filler just once. Materials and prefixes must stay equally long, because far's prefix "M" is
    // found at the same index.
    materials.Materials.assign(40000, filler);
    materials.MaterialPrefixes.assign(40000, std::string());
    materials.Materials.push_back(far);
    materials.MaterialPrefixes.push_back("M");
    EXPECT_EQ(SubmeshesText({{"", {1}}, {"M/Far", {0}}}),
              SubmeshesOf(MeshElement(node, materials)));
}

TEST_F(ContentTest, PreservedOrderWritesTheSameVertices)
{
    Load("", MeshNodeText("quad", "\"verts\": [[0,0,0],[10,0,0],[0,10,0],[10,10,0]],"
                                  " \"faces\": [[0,1,2],[1,3,2]]"));
    // Taken before the option is switched on, so this is the text of the ordinary order. The two
    // faces share vertices 1 and 2, which gives merging something to work on.
    std::string sorted = MeshElement(Node("quad"));
    g_preserveVertexOrder = true;
    // With the order preserved, merging on or off must not change a single character, whether in
    // the vertices or in the face indexes.
    for (bool merge : {false, true}) {
        g_mergeVertices = merge;
        EXPECT_EQ(sorted, MeshElement(Node("quad"))) << "merge " << merge;
    }
}

}  // namespace
