// The mesh element as OGRE's converter reads it: without normals, and beyond 16-bit indexes.
#include "content_fixture.h"
#include "test_files.h"
#include <filesystem>

namespace {

using content::ContentTest;

class ConverterReadsTest : public ContentTest {
protected:
    // The node's mesh element through the converter to a binary mesh and back to XML; the
    // XML read back, or an empty text when the converter refused either step.
    std::string RoundTrip(INode* node)
    {
        std::string xml = folder / "node.mesh.xml", mesh = folder / "node.mesh";
        std::string back = folder / "back.mesh.xml";
        testfiles::WriteFile(xml, MeshElement(node));
        if (!Convert(xml, mesh) || !Convert(mesh, back))
            return std::string();
        return testfiles::ReadFile(back);
    }

    static bool Convert(const std::string& from, const std::string& to)
    {
        std::string command = "OgreXMLConverter -q -log /dev/null '" + from + "' '" + to +
                              "' > /dev/null 2>&1";
        return std::system(command.c_str()) == 0 && std::filesystem::exists(to);
    }

    INode* AddMesh(int faces)
    {
        scene = std::make_unique<maxhost::Scene>();
        Mesh mesh;
        mesh.setNumVerts(3);
        mesh.setVert(1, Point3(1, 0, 0));
        mesh.setVert(2, Point3(0, 1, 0));
        mesh.setNumFaces(faces);
        for (int f = 0; f < faces; f++) {
            mesh.faces[f].setVerts(0, 1, 2);
            mesh.faces[f].setSmGroup(1);
        }
        maxhost::SceneNode* node = scene->AddNode("node");
        node->SetObject(maxhost::NewMeshObject(mesh, false));
        return node;
    }

    testfiles::TempFolder folder{"meshcontent"};
};

TEST_F(ConverterReadsTest, MeshWithoutNormals)
{
    g_exportNormals = false;
    std::string back = RoundTrip(AddMesh(2));
    ASSERT_NE("", back);
    EXPECT_EQ(std::string::npos, back.find("<normal"));
    EXPECT_NE(std::string::npos, back.find("<face v1=\"3\" v2=\"4\" v3=\"5\""));
}

TEST_F(ConverterReadsTest, IndexesBeyondSixteenBitsSurvive)
{
    g_exportNormals = false;
    std::string back = RoundTrip(AddMesh(21846));
    ASSERT_NE("", back);
    EXPECT_NE(std::string::npos, back.find("vertexcount=\"65538\""));
    EXPECT_NE(std::string::npos, back.find("<face v1=\"65535\" v2=\"65536\" v3=\"65537\""));
}

}  // namespace
