// The host's scene: nodes, objects, materials; what File > Export hands the exporters.
#pragma once
#include "../max.h"
#include "../iparamb2.h"
#include "../custattrib.h"
#include "../imtledit.h"
#include <memory>
#include <string>
#include <vector>

namespace maxhost {

class SceneNode;

// A scene: an implicit root node with the file's nodes below it, the materials, the time
// settings. Owns every node, object and material it holds.
class Scene : public IScene {
public:
    Scene();
    ~Scene() override;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int EnumTree(ITreeEnumProc* proc) override;
    ExpInterface* GetExpInterface();
    INode* GetRootNode();

    // Builders for tests and the scene reader. A node without parent goes below the root.
    SceneNode* AddNode(const std::string& name, SceneNode* parent = nullptr);
    // Takes ownership of a material (or texture map) made with new; returns it.
    Mtl* AddMaterial(Mtl* mtl, const std::string& id);
    Texmap* AddTexmap(Texmap* map);
    Mtl* FindMaterial(const std::string& id) const;      // by the file's id; NULL when absent
    const std::vector<std::string>& MaterialIds() const;

    int ticksPerFrame = 160;
    Interval animationRange = Interval(0, 100 * 160);

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// A node of the stand-in's scene.
class SceneNode : public INode {
public:
    // Ownership of obj passes to the node (NULL for none).
    virtual void SetObject(Object* obj) = 0;
    virtual void SetName(const std::string& name) = 0;
    virtual void SetHidden(bool hidden) = 0;
    virtual void SetSelected(bool selected) = 0;
    virtual void SetMtl(Mtl* mtl) = 0;              // owned by the scene
    virtual void SetLocalTM(const Matrix3& tm) = 0; // relative to the parent node
    virtual void SetObjectOffset(const Matrix3& offset) = 0;
};

// A mesh object. With convertsToNewObject it converts to a new triangle object on every
// ConvertToType, as a polygon object does; otherwise it is a TriObject itself.
Object* NewMeshObject(const Mesh& mesh, bool convertsToNewObject);
Object* NewLightObject(ULONG lightClassA = OMNI_LIGHT_CLASS_ID);
Object* NewHelperObject(Class_ID cls);
Object* NewShapeObject(bool convertsToMesh);
Object* NewOtherObject();

// The scene file (JSON; docs/scene-format.md). Throws HostError with "FILE: /json/path:
// cause" for an unreadable or invalid file.
std::unique_ptr<Scene> LoadSceneFile(const std::string& path);
std::unique_ptr<Scene> LoadSceneText(const std::string& text, const std::string& fileName);
void SaveSceneFile(const Scene& scene, const std::string& path);
std::string SaveSceneText(const Scene& scene);

}  // namespace maxhost
