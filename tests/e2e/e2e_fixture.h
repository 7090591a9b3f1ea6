// The end-to-end fixture: maxhost run as a subprocess in a temporary folder, small scene
// files, and readers for what it writes.
#pragma once
#include "e2e/run_process.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <array>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace e2e {

const std::string kMaxhost = std::string(TEST_BIN_DIR) + "/maxhost";

// A triangle mesh node; "extra" adds keys to the node object.
inline std::string TriangleNode(const std::string& name, const std::string& extra = "")
{
    // The comma after "extra" is added here, so "extra" comes without one: "hidden": true gives
    // "name": ..., "hidden": true, "object": ... Both arguments go in unescaped and must already
    // be valid JSON text.
    return R"({ "name": ")" + name + R"(", )" + extra + (extra.empty() ? "" : ", ") +
           R"("object": { "type": "mesh", "verts": [[0,0,0],[10,0,0],[0,10,0]], "faces": [[0,1,2]] } })";
}

// Several nodes must come already joined by commas; an empty string gives a scene without nodes.
inline std::string SceneWithNodes(const std::string& nodes)
{
    return R"({ "nodes": [ )" + nodes + " ] }";
}

// A box of twelve triangles under a multi-material of three colours; the faces use the
// material ids 0, 0, 1, 1, 2, 2, 0, 0, 1, 1, 2, 2.
inline const char* MultiMaterialBoxScene()
{
    // Each material id covers two separate pairs of faces, id 0 for instance the faces 0, 1, 6 and
    // 7, so a submesh has to gather faces that are not neighbours. ExpectedBox in the converter
    // test lists the result and must change along with this scene.
    return R"({
  "materials": [
    { "id": "red", "name": "Red", "class": "standard", "diffuse": [1, 0, 0] },
    { "id": "green", "name": "Green", "class": "standard", "diffuse": [0, 1, 0] },
    { "id": "blue", "name": "Blue", "class": "standard", "diffuse": [0, 0, 1] },
    { "id": "multi", "name": "Box Multi", "class": "multi", "subMaterials": ["red", "green", "blue"] }
  ],
  "nodes": [
    { "name": "box", "material": "multi",
      "object": { "type": "mesh",
        "verts": [[0,0,0],[10,0,0],[10,10,0],[0,10,0],[0,0,10],[10,0,10],[10,10,10],[0,10,10]],
        "faces": [
          { "v": [0,2,1], "matId": 0 }, { "v": [0,3,2], "matId": 0 },
          { "v": [4,5,6], "matId": 1 }, { "v": [4,6,7], "matId": 1 },
          { "v": [0,1,5], "matId": 2 }, { "v": [0,5,4], "matId": 2 },
          { "v": [1,2,6], "matId": 0 }, { "v": [1,6,5], "matId": 0 },
          { "v": [2,3,7], "matId": 1 }, { "v": [2,7,6], "matId": 1 },
          { "v": [3,0,4], "matId": 2 }, { "v": [3,4,7], "matId": 2 } ] } }
  ]
})";
}

// What an OGRE XML mesh holds, as far as these tests compare it.
struct MeshSummary {
    struct Submesh {
        std::string material;
        std::vector<std::array<int, 3>> faces;
        // The order of the faces counts, and so does the corner each triangle starts with.
        bool operator==(const Submesh& o) const { return material == o.material && faces == o.faces; }
    };
    // Stays -1 when the XML has no shared geometry, which keeps that apart from a count of 0.
    int vertexCount = -1;
    std::vector<Submesh> submeshes;
};

// An attribute value with its character references and entities replaced by the characters.
inline std::string AttributeText(const std::string& value)
{
    // The names include the semicolon because the name cut out below does too.
    static const std::pair<const char*, char> kEntities[] = {
        {"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"quot;", '"'}, {"apos;", '\''}};
    std::string text;
    for (size_t i = 0; i < value.size(); i++) {
        size_t end = value.find(';', i);
        // An ampersand with no semicolon after it is copied as it stands.
        if (value[i] != '&' || end == std::string::npos) {
            text += value[i];
            continue;
        }
        std::string name = value.substr(i + 1, end - i);
        // The name holds at least its semicolon, so name[0] exists. For a decimal reference such
        // as "&#9;" the name is "#9;", and stoi reads 9 and stops at the semicolon: a tab.
        if (name[0] == '#')
            text += char(std::stoi(name.substr(1)));
        for (const auto& entity : kEntities)
            if (name == entity.first)
                text += entity.second;
        // Going on behind the semicolon decodes the text just once: "&amp;lt;" becomes "&lt;" and
        // not "<".
        i = end;
    }
    return text;
}

// Matches patterns instead of parsing the XML, so it relies on double quotes, single blanks and
// the attribute order written in the patterns. It reads both the exporter's XML and the XML
// converted back from a binary mesh.
inline MeshSummary SummariseMeshXml(const std::string& xml)
{
    MeshSummary summary;
    std::smatch m;
    if (std::regex_search(xml, m, std::regex(R"re(<sharedgeometry vertexcount="(\d+)")re")))
        summary.vertexCount = std::stoi(m[1]);
    std::regex submesh(R"re(<submesh material="([^"]*)")re");
    std::regex face(R"re(<face v1="(\d+)" v2="(\d+)" v3="(\d+)")re");
    for (std::sregex_iterator s(xml.begin(), xml.end(), submesh), end; s != end; ++s) {
        // Faces are looked for only between this submesh's opening tag and the next closing one,
        // so none is counted for a neighbour; without a closing tag the rest of the text is taken.
        size_t from = s->position() + s->length();
        size_t to = xml.find("</submesh>", from);
        // A named string, because the face iterator below keeps pointing into it.
        std::string body = xml.substr(from, to == std::string::npos ? std::string::npos : to - from);
        MeshSummary::Submesh entry{AttributeText((*s)[1]), {}};
        for (std::sregex_iterator f(body.begin(), body.end(), face); f != end; ++f)
            entry.faces.push_back({std::stoi((*f)[1]), std::stoi((*f)[2]), std::stoi((*f)[3])});
        summary.submeshes.push_back(entry);
    }
    return summary;
}

// The material names of the mesh's submeshes, in order.
inline std::vector<std::string> SubmeshMaterials(const std::string& xml)
{
    std::vector<std::string> materials;
    for (const MeshSummary::Submesh& submesh : SummariseMeshXml(xml).submeshes)
        materials.push_back(submesh.material);
    return materials;
}

using testfiles::FilesIn;

class MaxhostTest : public ::testing::Test {
protected:
    RunResult Maxhost(const std::vector<std::string>& args,
                      const std::map<std::string, std::string>& env = {})
    {
        // The program runs inside the temporary folder, so tests can pass relative names such as
        // "scene.json", the same ones WriteScene uses.
        return RunProgram(kMaxhost, args, work.Path(), env);
    }

    void WriteScene(const std::string& file, const std::string& text) { WriteFile(work / file, text); }

    // Text that is not valid JSON makes parse throw, which fails the test.
    nlohmann::json ReadJson(const std::string& file) { return nlohmann::json::parse(ReadFile(work / file)); }

    // GoogleTest builds a new fixture object for each test, so tests share no folder; several runs
    // within one test do, and find the files of the earlier runs.
    TempFolder work;
};

}  // namespace e2e
