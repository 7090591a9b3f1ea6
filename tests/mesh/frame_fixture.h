// Shared helpers of the mesh exporter's tests: the library's resources for the linked plug-in
// code, a scene and a temporary folder per test, the converter starts recorded (not run).
#pragma once
#include "maxhost/records.h"
#include "maxhost/resources.h"
#include "maxhost/scene.h"
#include "maxhost/ui_script.h"
#include "plugin_entry.h"
#include "test_files.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace frame {

// A mesh of `faces` triangles, all over the same three vertices.
inline Mesh TriangleMesh(int faces)
{
    Mesh mesh;
    mesh.setNumVerts(3);
    mesh.setVert(0, Point3(0, 0, 0));
    mesh.setVert(1, Point3(10, 0, 0));
    mesh.setVert(2, Point3(0, 10, 0));
    mesh.setNumFaces(faces);
    for (int f = 0; f < faces; f++) {
        mesh.faces[f].setVerts(0, 1, 2);
        mesh.faces[f].setSmGroup(1);
    }
    return mesh;
}

using testfiles::ReadFile;
using testfiles::WriteFile;

// Whether this process holds a descriptor of the file (a stream left open).
inline bool IsOpenInThisProcess(const std::string& path)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path target = fs::weakly_canonical(path, error);
    for (const fs::directory_entry& fd : fs::directory_iterator("/proc/self/fd", error)) {
        fs::path link = fs::read_symlink(fd.path(), error);
        if (!error && link == target)
            return true;
    }
    return false;
}

class MeshFrameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static HINSTANCE module = maxhost::ModuleFromResFile(ORVELL_RES);
        g_hInstance = module;
        maxhost::ClearRecords();
        maxhost::SetProcessInterceptor([](const maxhost::ProcessRecord&) { return DWORD(0); });
    }

    void TearDown() override
    {
        maxhost::SetProcessInterceptor(nullptr);
        maxhost::SetTextListener(nullptr);
        maxhost::SetDialogObserver(nullptr);
        maxhost::SetUiScript({});
    }

    std::string Path(const std::string& file) const { return temp / file; }

    // No window left open and no file of the temporary folder held open.
    void ExpectNothingLeft()
    {
        EXPECT_TRUE(maxhost::OpenWindows().empty());
        for (const std::filesystem::directory_entry& file :
             std::filesystem::directory_iterator(temp.Path()))
            EXPECT_FALSE(IsOpenInThisProcess(file.path())) << file.path();
    }

    maxhost::SceneNode* AddObjectNode(const std::string& name, Object* obj,
                                      maxhost::SceneNode* parent = nullptr)
    {
        maxhost::SceneNode* node = scene.AddNode(name, parent);
        node->SetObject(obj);
        return node;
    }
    maxhost::SceneNode* AddMeshNode(const std::string& name, int faces = 1,
                                    maxhost::SceneNode* parent = nullptr)
    {
        return AddObjectNode(name, maxhost::NewMeshObject(TriangleMesh(faces), false), parent);
    }

    maxhost::Scene scene;
    testfiles::TempFolder temp{"meshframe"};
};

}  // namespace frame
