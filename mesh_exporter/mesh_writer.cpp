// The OGRE XML mesh element of one node: shared geometry with one vertex per corner, then one
// submesh per material slot that holds faces.
#include "mesh_writer.h"
#include "conversion.h"
#include "mesh_options.h"
#include "progress_window.h"

namespace {

// Text is gathered here and written to the stream in large pieces.
class XmlOutput {
public:
    explicit XmlOutput(FILE* file) : stream(file) { text.reserve(CHUNK_SIZE + CHUNK_SIZE / 4); }
    ~XmlOutput() { Flush(); }
    XmlOutput(const XmlOutput&) = delete;
    XmlOutput& operator=(const XmlOutput&) = delete;

    XmlOutput& operator<<(const char* piece)
    {
        text += piece;
        return *this;
    }
    XmlOutput& operator<<(const std::string& piece)
    {
        text += piece;
        return *this;
    }
    XmlOutput& operator<<(float value)
    {
        AppendFloat(text, value);
        return *this;
    }
    XmlOutput& operator<<(int value)
    {
        text += IntToString(value);
        return *this;
    }
    // Ends a line; the text goes out once a chunk is full.
    void EndLine()
    {
        if (text.size() >= CHUNK_SIZE)
            Flush();
    }

private:
    static const size_t CHUNK_SIZE = 1 << 20;
    void Flush()
    {
        if (!text.empty())
            fwrite(text.data(), 1, text.size(), stream);
        text.clear();
    }
    FILE* stream;
    std::string text;
};

// OGRE's converter reads the file as XML: markup characters in attribute values are escaped.
std::string EscapeAttribute(const std::string& value)
{
    std::string escaped;
    escaped.reserve(value.size());
    for (char c : value) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c; break;
        }
    }
    return escaped;
}

void WriteVertex(const CornerSet& corners, int k, XmlOutput& out)
{
    const Point3& p = corners.UniquePositions[corners.PositionRemap[k]];
    out << "\t\t\t<vertex>\n";
    out << "\t\t\t\t<position x=\"" << p.x * g_scale << "\" y=\"" << p.z * g_scale << "\" z=\""
        << -p.y * g_scale << "\"/>\n";
    if (g_exportNormals) {
        Point3 n = corners.UniqueNormals[corners.NormalRemap[k]].Normalize();
        out << "\t\t\t\t<normal x=\"" << n.x << "\" y=\"" << n.z << "\" z=\"" << -n.y << "\"/>\n";
    }
    if (g_vertexColors) {
        const Point3& c = corners.CornerColours[k];
        out << "\t\t\t\t<colour_diffuse value =\"" << c.x << " " << c.y << " " << c.z << "\"/>\n";
    }
    const Point3& t = corners.UniqueUVs[corners.UVRemap[k]];
    out << "\t\t\t\t<texcoord u=\"" << t.x << "\" v=\"" << 1.0f - t.y << "\"/>\n";
    out << "\t\t\t</vertex>\n";
    out.EndLine();
}

void WriteSharedGeometry(const CornerSet& corners, XmlOutput& out)
{
    int count = int(corners.PositionRemap.size());
    out << "\t<sharedgeometry vertexcount=\"" << count << "\">\n";
    out << "\t\t<vertexbuffer positions=\"true\" normals=\"" << (g_exportNormals ? "true" : "false")
        << "\" colours_diffuse=\"" << (g_vertexColors ? "true" : "false")
        << "\" texture_coords=\"1\" texture_coords_dimensions_0=\"2\">\n";
    for (int k = 0; k < count; k++)
        WriteVertex(corners, k, out);
    out << "\t\t</vertexbuffer>\n";
    out << "\t</sharedgeometry>\n";
}

// One entry per slot that holds faces, in slot order, with the faces of each slot.
struct Submeshes {
    std::vector<int> SubmeshFaceCounts;
    std::vector<int> SubmeshIds;
    std::vector<int> SubmeshMaterials;
    std::vector<std::vector<int>> slotFaces;  // faces of every slot, ascending
};

int SlotCount(Mtl* mtl)
{
    if (mtl == NULL || !mtl->IsMultiMtl())
        return 1;
    return mtl->NumSubMtls();
}

Submeshes BuildSubmeshes(Mtl* mtl, Mesh* mesh, const ExportMaterials& materials)
{
    Submeshes lists;
    int slots = SlotCount(mtl);
    if (slots <= 0 || mesh == NULL)
        return lists;
    lists.slotFaces.resize(size_t(slots));
    for (int f = 0; f < mesh->getNumFaces(); f++)
        lists.slotFaces[mesh->faces[f].getMatID() % slots].push_back(f);
    for (int s = 0; s < slots; s++) {
        if (lists.slotFaces[s].empty())
            continue;
        Mtl* slotMaterial = slots > 1 ? mtl->GetSubMtl(s) : mtl;
        lists.SubmeshFaceCounts.push_back(int(lists.slotFaces[s].size()));
        lists.SubmeshIds.push_back(s);
        lists.SubmeshMaterials.push_back(FindMaterial(materials.Materials, slotMaterial));
    }
    return lists;
}

// The name of the submesh's material; empty for a material that was not collected.
std::string SubmeshMaterialName(const ExportMaterials& materials, int index)
{
    if (index < 0 || index >= int(materials.Materials.size()))
        return std::string();
    return ExportedMaterialName(materials, index);
}

void WriteSubmesh(const Submeshes& lists, size_t i, int vertexCount,
                  const ExportMaterials& materials, const CornerSet& corners, XmlOutput& out)
{
    // Slot numbers and material indexes are read back as 16-bit values.
    short slot = short(lists.SubmeshIds[i]);
    short material = short(lists.SubmeshMaterials[i]);
    out << "\t\t<submesh material=\"" << EscapeAttribute(SubmeshMaterialName(materials, material))
        << "\" usesharedvertices=\"true\" use32bitindexes=\""
        << (vertexCount > 65535 ? "true" : "false") << "\">\n";
    out << "\t\t\t<faces count=\"" << lists.SubmeshFaceCounts[i] << "\">\n";
    if (slot >= 0 && slot < int(lists.slotFaces.size())) {
        for (int f : lists.slotFaces[slot]) {
            const Face& face = corners.ExportFaces[f];
            out << "\t\t\t\t<face v1=\"" << int(face.v[0]) << "\" v2=\"" << int(face.v[1])
                << "\" v3=\"" << int(face.v[2]) << "\"/>\n";
            out.EndLine();
        }
    }
    out << "\t\t\t</faces>\n";
    out << "\t\t</submesh>\n";
}

}  // namespace

void WriteMeshElement(INode* node, const CornerSet& corners, const ExportMaterials& materials,
                      FILE* xml, HWND progress)
{
    Mtl* mtl = node->GetMtl();
    const char* name = node->GetName();
    XmlOutput out(xml);
    ShowProgressLine(progress, "Exporting %s - Vertices...\n", name);
    out << "<mesh>\n";
    WriteSharedGeometry(corners, out);

    ShowProgressLine(progress, "Exporting %s - Faces...\n", name);
    Mesh* mesh = corners.tri != nullptr ? &corners.tri->GetMesh() : NULL;
    Submeshes lists = BuildSubmeshes(mtl, mesh, materials);
    out << "\t<submeshes>\n";
    int vertexCount = int(corners.PositionRemap.size());
    for (size_t i = 0; i < lists.SubmeshIds.size(); i++)
        WriteSubmesh(lists, i, vertexCount, materials, corners, out);
    out << "\t</submeshes>\n";
    out << "</mesh>\n";
}
