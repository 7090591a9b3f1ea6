// Shared helpers of the corner, XML writer and material tests: the library's resources for the
// linked plug-in code, the option values restored after each test, the progress lines caught,
// the mesh element written into memory.
#pragma once
#include "corners.h"
#include "materials.h"
#include "mesh_options.h"
#include "mesh_writer.h"
#include "plugin_entry.h"
#include "progress_window.h"
#include "maxhost/resources.h"
#include "maxhost/scene.h"
#include "maxhost/ui_script.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace content {

// The option values of the mesh exporter, saved and put back around each test.
struct MeshOptions {
    float scale = g_scale;
    bool exportNormals = g_exportNormals;
    bool preserveVertexOrder = g_preserveVertexOrder;
    bool mergeVertices = g_mergeVertices;
    bool vertexColors = g_vertexColors;
    void Restore() const
    {
        g_scale = scale;
        g_exportNormals = exportNormals;
        g_preserveVertexOrder = preserveVertexOrder;
        g_mergeVertices = mergeVertices;
        g_vertexColors = vertexColors;
    }
};

// A scene file's text around its "materials" and "nodes" lists.
inline std::string SceneText(const std::string& materials, const std::string& nodes)
{
    return "{ \"materials\": [" + materials + "], \"nodes\": [" + nodes + "] }";
}

// A mesh node of the scene file with identity transform.
inline std::string MeshNodeText(const std::string& name, const std::string& object,
                                const std::string& material = std::string())
{
    std::string text = "{ \"name\": \"" + name + "\", ";
    if (!material.empty())
        text += "\"material\": \"" + material + "\", ";
    return text + "\"object\": { \"type\": \"mesh\", " + object + " } }";
}

class ContentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        static HINSTANCE module = maxhost::ModuleFromResFile(ORVELL_RES);
        g_hInstance = module;
        g_scale = 0.1f;
        g_exportNormals = true;
        g_preserveVertexOrder = false;
        g_mergeVertices = true;
        g_vertexColors = false;
        maxhost::SetTextListener([this](HWND, int controlId, const std::string& text) {
            if (controlId == 1016)
                lines.push_back(text);
        });
    }

    void TearDown() override
    {
        maxhost::SetTextListener(nullptr);
        saved.Restore();
    }

    void Load(const std::string& materials, const std::string& nodes)
    {
        scene = maxhost::LoadSceneText(SceneText(materials, nodes), "content.json");
    }
    INode* Node(const std::string& id) const { return scene->FindNode(id); }
    Mtl* Material(const std::string& id) const { return scene->FindMaterial(id); }

    // Gathers and consolidates the node's corners with a progress window up; the lines it
    // showed are in `lines` from the window's own initial text on.
    void Gather(INode* node, CornerSet& corners)
    {
        lines.clear();
        HWND progress = OpenProgressWindow();
        lines.clear();
        GatherCorners(node, corners, progress);
        ConsolidateCorners(corners, progress);
        CloseProgressWindow(progress);
    }

    // The whole export of one node: its materials collected, its mesh element as text.
    std::string MeshElement(INode* node)
    {
        ExportMaterials materials;
        CollectNodeMaterials({node}, materials);
        return MeshElement(node, materials);
    }
    std::string MeshElement(INode* node, const ExportMaterials& materials)
    {
        CornerSet corners;
        GatherCorners(node, corners, NULL);
        ConsolidateCorners(corners, NULL);
        char* buffer = NULL;
        size_t size = 0;
        FILE* xml = open_memstream(&buffer, &size);
        WriteMeshElement(node, corners, materials, xml, NULL);
        fclose(xml);
        std::string text(buffer, size);
        free(buffer);
        return text;
    }

    std::unique_ptr<maxhost::Scene> scene;
    std::vector<std::string> lines;
    MeshOptions saved;
};

}  // namespace content
