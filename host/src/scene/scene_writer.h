// The scene writer: a Scene as the JSON document that the reader takes back.
#pragma once
#include "scene_json.h"

namespace maxhost {

struct PhysiqueVertex;

class SceneWriter {
public:
    explicit SceneWriter(const Scene& source) : scene(source) {}
    Json Write();

private:
    std::string IdOf(Mtl* mtl) const;
    Json MaterialJson(Mtl* mtl, const std::string& id) const;
    void MapsJson(Mtl* mtl, Json& j) const;
    Json AttributesJson(ICustAttribContainer* container) const;
    Json ChildrenJson(INode* parent) const;
    Json NodeJson(SceneNode* node) const;  // without its children
    // Modifier stacks (writer_modifiers.cpp): adds the stack of the node's object ref to node.
    void ModifierStackJson(Object* ref, Json& node) const;
    Json ModifierJson(Modifier* mod) const;
    Json PhysiqueVertexJson(const PhysiqueVertex& vertex) const;
    Json BoneJson(INode* bone) const;

    const Scene& scene;
};

// An object of a node as the file writes it.
Json ObjectJson(Object* obj);
// A node's transform controller; an empty object for the default (a PRS controller without
// keys).
Json AnimationJson(Control* control);

// The document as text: short values on one line, longer ones a line per key or element.
std::string PrintJson(const Json& j);

}  // namespace maxhost
