// A write that fails (a full disk, here a file-size limit in a child process) ends the export
// with 0 and without a converter run, whichever file it hits; the files stay as far as they
// were written.
#include "export_mesh.h"
#include "file_size_limit.h"
#include "frame_fixture.h"
#include "maxhost/core_interface.h"
#include "maxhost/records.h"

namespace {

namespace fs = std::filesystem;

const rlim_t kLimit = 4096;

class FailedWriteTest : public frame::MeshFrameTest {
protected:
    // A mesh node of `faces` faces under a multi-material of `materials` sub-materials.
    void AddScene(int faces, int materials)
    {
        Mtl* multi = scene.AddMaterial(new maxhost::SceneMtl(Class_ID(MULTI_CLASS_ID, 0), "Set"),
                                       "set");
        for (int i = 0; i < materials; i++) {
            std::string id = "material " + std::to_string(i);
            multi->SetSubMtl(i, scene.AddMaterial(
                                    new maxhost::SceneMtl(Class_ID(DMTL_CLASS_ID, 0), id), id));
        }
        AddMeshNode("box", faces)->SetMtl(multi);
    }

    // The export's result and the number of converter runs, as 10 * result + runs, from a
    // child process whose files cannot grow past limit.
    int ExportUnderLimit(rlim_t limit)
    {
        std::string name = Path("foo.mesh");
        return testfiles::RunWithFileSizeLimit(limit, [&] {
            int result =
                ExportMesh(name.c_str(), scene.GetExpInterface(), maxhost::Core(), TRUE, 0);
            return 10 * result + int(maxhost::Processes().size());
        });
    }
};

TEST_F(FailedWriteTest, MaterialScriptPastTheLimit)
{
    AddScene(1, 60);
    EXPECT_EQ(0, ExportUnderLimit(kLimit));
    EXPECT_EQ(kLimit, fs::file_size(Path("foo.material")));
    std::string xml = frame::ReadFile(Path("foo.mesh.xml"));
    EXPECT_EQ(xml.size() - 8, xml.rfind("</mesh>\n"));
}

// The mesh writer gathers its text and writes it in large pieces; their failure counts too.
TEST_F(FailedWriteTest, XmlFilePastTheLimit)
{
    AddScene(2000, 1);
    EXPECT_EQ(0, ExportUnderLimit(kLimit));
    EXPECT_EQ(kLimit, fs::file_size(Path("foo.mesh.xml")));
    std::string script = frame::ReadFile(Path("foo.material"));
    EXPECT_EQ(0u, script.find("material Set/material_0\n"));
    EXPECT_EQ(script.size() - 2, script.rfind("}\n"));
}

TEST_F(FailedWriteTest, BothFilesWithinTheLimit)
{
    AddScene(1, 2);
    EXPECT_EQ(11, ExportUnderLimit(kLimit));
    EXPECT_LT(fs::file_size(Path("foo.mesh.xml")), kLimit);
}

}  // namespace
