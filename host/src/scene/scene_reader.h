// The scene file reader: builds a Scene from the JSON document, checking every value.
#pragma once
#include "scene_json.h"
#include <initializer_list>
#include <map>
#include <set>

namespace maxhost {

class SceneNodeImpl;
class SceneMtl;
class SceneTMControl;
template <class Key>
class SceneKeyControl;
struct RotationKey;
class SceneDerivedObject;
class SceneSkinModifier;
class ScenePhysiqueModifier;
struct PhysiqueVertex;
struct ModifierOptions;
struct SceneAttribDefinition;

// JSON pointers of the places that errors name.
std::string ChildPath(const std::string& at, const std::string& key);
std::string ItemPath(const std::string& at, size_t index);

// The document of a scene file; a text that is not JSON is reported as an invalid scene.
Json ParseScene(const std::string& text, const std::string& fileName);

class SceneReader {
public:
    SceneReader(const std::string& fileName, Scene& target) : file(fileName), scene(target) {}
    void ReadScene(const Json& root);

    // Checked values; each reports a wrong one through Fail.
    [[noreturn]] void Fail(const std::string& at, const std::string& cause) const;
    void CheckObject(const Json& j, const std::string& at,
                     std::initializer_list<const char*> keys) const;
    long long Whole(const Json& j, const std::string& at, long long min, long long max) const;
    float Number(const Json& j, const std::string& at) const;
    bool Bool(const Json& j, const std::string& at) const;
    std::string Text(const Json& j, const std::string& at) const;
    const Json& Array(const Json& j, const std::string& at) const;
    // The array under key, or an empty one when j has no such key.
    const Json& OptionalArray(const Json& j, const char* key, const std::string& at) const;
    const Json& ArrayOfSize(const Json& j, const std::string& at, size_t size,
                            const std::string& expected) const;
    Point3 Vector3(const Json& j, const std::string& at) const;
    Class_ID ClassIdOf(const Json& j, const std::string& at) const;
    // A class by name from the table, or any class by its id.
    Class_ID NamedClass(const Json& j, const std::string& at, const ClassName* table,
                        size_t count) const;

private:
    void ReadTimes(const Json& root);
    // Materials: made in a first pass, so that sub-materials may refer forward.
    void ReadMaterials(const Json& list, const std::string& at);
    SceneMtl* NewMaterial(const Json& j, const std::string& at);
    void ReadMaterialBody(SceneMtl* mtl, const Json& j, const std::string& at);
    void ReadColours(SceneMtl* mtl, const Json& j, const std::string& at);
    void ReadMaps(SceneMtl* mtl, const Json& list, const std::string& at);
    Class_ID OtherMapClass(const Json& j, const std::string& at) const;
    void ReadSubMaterials(SceneMtl* mtl, const Json& list, const std::string& at);
    void CheckNoCycles(const std::vector<SceneMtl*>& made, const std::string& at) const;
    void ReadCustomAttributes(Animatable* owner, const Json& list, const std::string& at);
    void ReadLibraryAttribute(ICustAttribContainer* container, const Json& j,
                              const std::string& at);
    void ReadSceneAttribute(ICustAttribContainer* container, const Json& j,
                            const std::string& at);
    void ReadSceneParam(SceneAttribDefinition& definition, const Json& p,
                        const std::string& at) const;
    void SetParamValue(IParamBlock2* block, const ParamDef& def, const Json& j,
                       const std::string& at) const;

    // Nodes, their transforms and objects.
    void ReadNodes(const Json& list, const std::string& at, SceneNode* parent);
    SceneNode* ReadNode(const Json& j, const std::string& at, SceneNode* parent);
    std::string NodePath() const;
    Matrix3 ReadTransform(const Json& j, const std::string& at) const;
    Matrix3 ReadMatrix(const Json& j, const std::string& at) const;
    Matrix3 AxisAngleMatrix(const Json& j, const std::string& at) const;
    Object* ReadObject(const Json& j, const std::string& at) const;
    Mesh ReadMesh(const Json& j, const std::string& at) const;
    void ReadFaces(Mesh& mesh, const Json& list, const std::string& at) const;
    void ReadFace(Face& face, const Json& j, const std::string& at, int numVerts) const;
    void ReadMapChannel(Mesh& mesh, int channel, const Json& j, const std::string& at,
                        const char* vertsKey, const char* facesKey) const;
    void ReadSpecifiedNormals(Mesh& mesh, const Json& list, const std::string& at) const;

    // Node animation (reader_animation.cpp).
    void ReadAnimation(SceneNode* node, const Json& j, const std::string& at);
    template <class Key, class MakeKey>
    void ReadKeys(std::vector<Key>& keys, const Json& list, const std::string& at,
                  const char* valueKey, MakeKey key) const;
    template <class Key>
    void ReadPointKeys(SceneKeyControl<Key>& track, const Json& list, const std::string& at) const;
    void ReadRotationKeys(SceneKeyControl<RotationKey>& track, const Json& list,
                          const std::string& at) const;
    void ReadSubAnims(SceneTMControl& control, const Json& list, const std::string& at) const;

    // Modifier stacks (reader_modifiers.cpp). The stack's derived objects wrap base, which
    // the result owns (base itself without a stack).
    Object* ReadModifierStack(SceneNode* node, Object* base, const Json& j, const std::string& at);
    void ReadModifiers(SceneNode* node, SceneDerivedObject& derived, const Json& list,
                       const std::string& at);
    void ReadModifierOptions(ModifierOptions& options, const Json& j, const std::string& at) const;
    void ReadSkin(SceneSkinModifier& skin, const Json& j, const std::string& at);
    void ReadPhysique(ScenePhysiqueModifier& physique, const Json& j, const std::string& at);
    void ReadPhysiqueVertex(PhysiqueVertex& vertex, const Json& j, const std::string& at);
    void AddBoneReference(INode** slot, const Json& id, const std::string& at);
    void ResolveBoneReferences();

    std::string file;
    Scene& scene;
    std::set<std::string> nodeIds;
    // Bones named by node id, filled in once every node is read.
    struct PendingBone {
        INode** slot;
        std::string id;
        std::string at;
    };
    std::vector<PendingBone> pendingBones;
    // The lists of nodes being read, outermost first: each with its place and the position
    // after the node being read.
    struct NodeList {
        const Json* list;
        std::string at;
        size_t next;
        SceneNode* parent;
    };
    std::vector<NodeList> openLists;
};

}  // namespace maxhost
