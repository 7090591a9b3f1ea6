// The OGRE XML mesh element of one node: shared geometry with one vertex per corner, then one
// submesh per material slot that holds faces.
#include "mesh_writer.h"
#include "conversion.h"
#include "mesh_options.h"
#include "progress_window.h"

namespace {

const size_t CHUNK_SIZE = 1 << 20;

// Text is gathered here and written to the stream in large pieces.
class XmlOutput {
public:
    explicit XmlOutput(FILE* file) : stream(file) { text.reserve(CHUNK_SIZE + CHUNK_SIZE / 4); }
    ~XmlOutput() { Flush(); }
    XmlOutput(const XmlOutput&) = delete;
    XmlOutput& operator=(const XmlOutput&) = delete;

    std::string& Text() { return text; }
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
    XmlOutput& operator<<(int value)
    {
        text += IntToString(value);
        return *this;
    }
    // Ends a piece of output; the text goes out once a chunk is full.
    void EndPiece()
    {
        if (text.size() >= CHUNK_SIZE)
            Flush();
    }

private:
    void Flush()
    {
        if (!text.empty())
            fwrite(text.data(), 1, text.size(), stream);
        text.clear();
    }
    FILE* stream;
    std::string text;
};

// Z-up to Y-up; only positions are scaled.
void AppendPositionLine(std::string& out, const Point3& p)
{
    AppendXYZ(out, "\t\t\t\t<position", p.x * g_scale, p.z * g_scale, -p.y * g_scale);
}

void AppendNormalLine(std::string& out, const Point3& normal)
{
    Point3 n = normal.Normalize();
    AppendXYZ(out, "\t\t\t\t<normal", n.x, n.z, -n.y);
}

void AppendTexCoordLine(std::string& out, const Point3& t)
{
    out += "\t\t\t\t<texcoord u=\"";
    AppendFloat(out, t.x);
    out += "\" v=\"";
    AppendFloat(out, 1.0f - t.y);
    out += "\"/>\n";
}

void AppendColourLine(std::string& out, const Point3& c)
{
    out += "\t\t\t\t<colour_diffuse value =\"";
    AppendFloat(out, c.x);
    out += " ";
    AppendFloat(out, c.y);
    out += " ";
    AppendFloat(out, c.z);
    out += "\"/>\n";
}

// The line of every entry of a unique list, made once: the corners that share an entry share
// its text.
class LineTable {
public:
    LineTable(const std::vector<Point3>& values, void (*appendLine)(std::string&, const Point3&))
    {
        ends.reserve(values.size() + 1);
        ends.push_back(0);
        for (const Point3& value : values) {
            appendLine(text, value);
            ends.push_back(text.size());
        }
    }
    void AppendTo(std::string& out, int i) const
    {
        out.append(text.data() + ends[i], ends[i + 1] - ends[i]);
    }

private:
    std::string text;
    std::vector<size_t> ends;
};

void WriteVertices(const CornerSet& corners, XmlOutput& out)
{
    LineTable positions(corners.UniquePositions, AppendPositionLine);
    LineTable normals(g_exportNormals ? corners.UniqueNormals : std::vector<Point3>(),
                      AppendNormalLine);
    LineTable texCoords(corners.UniqueUVs, AppendTexCoordLine);
    std::string& text = out.Text();
    int count = int(corners.PositionRemap.size());
    for (int k = 0; k < count; k++) {
        text += "\t\t\t<vertex>\n";
        positions.AppendTo(text, corners.PositionRemap[k]);
        if (g_exportNormals)
            normals.AppendTo(text, corners.NormalRemap[k]);
        if (g_vertexColors)
            AppendColourLine(text, corners.CornerColours[k]);
        texCoords.AppendTo(text, corners.UVRemap[k]);
        text += "\t\t\t</vertex>\n";
        out.EndPiece();
    }
}

void WriteSharedGeometry(const CornerSet& corners, XmlOutput& out)
{
    int count = int(corners.PositionRemap.size());
    out << "\t<sharedgeometry vertexcount=\"" << count << "\">\n";
    out << "\t\t<vertexbuffer positions=\"true\" normals=\"" << (g_exportNormals ? "true" : "false")
        << "\" colours_diffuse=\"" << (g_vertexColors ? "true" : "false")
        << "\" texture_coords=\"1\" texture_coords_dimensions_0=\"2\">\n";
    WriteVertices(corners, out);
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
    // Slot numbers and material indexes are used whole: cut to 16 bits, a slot past 32767
    // would lose its faces under their count and a material past 32767 its name.
    std::string name = SubmeshMaterialName(materials, lists.SubmeshMaterials[i]);
    out << "\t\t<submesh material=\"" << EscapeAttribute(name)
        << "\" usesharedvertices=\"true\" use32bitindexes=\""
        << (vertexCount > 65535 ? "true" : "false") << "\">\n";
    out << "\t\t\t<faces count=\"" << lists.SubmeshFaceCounts[i] << "\">\n";
    for (int f : lists.slotFaces[lists.SubmeshIds[i]]) {
        const Face& face = corners.ExportFaces[f];
        out << "\t\t\t\t<face v1=\"" << int(face.v[0]) << "\" v2=\"" << int(face.v[1])
            << "\" v3=\"" << int(face.v[2]) << "\"/>\n";
        out.EndPiece();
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
