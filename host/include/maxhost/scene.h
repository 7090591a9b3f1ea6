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
class SceneTMControl;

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
    INode* GetRootNode() const;

    // Builders for tests and the scene reader. A node without parent goes below the root.
    // The node's id is the given one, else its name; a number is appended to keep it unique.
    // A new node holds an object that converts to nothing until SetObject replaces it.
    SceneNode* AddNode(const std::string& name, SceneNode* parent = nullptr,
                       const std::string& id = std::string());
    // Takes ownership of a material (or texture map) made with new; returns it.
    Mtl* AddMaterial(Mtl* mtl, const std::string& id);
    Texmap* AddTexmap(Texmap* map);
    Mtl* FindMaterial(const std::string& id) const;      // by the file's id; NULL when absent
    const std::vector<std::string>& MaterialIds() const;
    // The id of a material of this scene; empty when the scene does not hold it.
    std::string MaterialId(Mtl* mtl) const;
    SceneNode* FindNode(const std::string& id) const;    // by the file's id; NULL when absent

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
    // A node starts with a PRS controller without keys; ownership of a new one passes to the
    // node (NULL for none). The controller's rest transform follows SetLocalTM.
    virtual void SetTMController(SceneTMControl* control) = 0;
    // The file's id of the node, unique in the scene (AddNode makes it from the name).
    virtual const std::string& GetId() = 0;
    virtual Matrix3 GetLocalTM() = 0;
    virtual Matrix3 GetObjectOffset() = 0;
};

// A material of the stand-in: standard (class (0x2, 0), twelve map slots), multi/sub-object
// (0x200, 0), the shell material (0x255, 0) or any other class. Its sub-materials and texture
// maps are not its own: the scene owns them (AddMaterial, AddTexmap).
class SceneMtl : public Mtl {
public:
    SceneMtl(Class_ID cls, const std::string& mtlName);
    Class_ID ClassID() override { return classId; }
    int NumSubMtls() override { return int(subMtls.size()); }
    Mtl* GetSubMtl(int i) override;
    void SetSubMtl(int i, Mtl* m) override;
    BOOL IsMultiMtl() override { return multi; }
    Color GetAmbient(int, BOOL) override { return ambient; }
    Color GetDiffuse(int, BOOL) override { return diffuse; }
    Color GetSpecular(int, BOOL) override { return specular; }
    float GetShininess(int, BOOL) override { return shininess; }
    float GetShinStr(int, BOOL) override { return specularLevel; }
    float GetXParency(int, BOOL) override { return transparency; }
    Color GetSelfIllumColor(int, BOOL) override { return selfIllumColor; }
    int NumSubTexmaps() override { return int(maps.size()); }
    Texmap* GetSubTexmap(int i) override;
    void SetSubTexmap(int i, Texmap* m) override;
    int SubTexmapOn(int i) override;
    void SetSubTexmapOn(int i, bool on);

    Class_ID classId;
    bool multi;  // TRUE for the multi/sub-object class; as given for the others
    std::vector<Mtl*> subMtls;
    Color ambient, diffuse, specular, selfIllumColor;
    float shininess = 0.1f;
    float specularLevel = 0.0f;
    float transparency = 0.0f;

private:
    std::vector<Texmap*> maps;
    std::vector<bool> mapOn;
};
const Class_ID kShellMtlClassID(0x255, 0);

// Texture maps: a bitmap (class (0x240, 0)) with its file path, or a map of any other class.
Texmap* NewBitmapTex(const std::string& mapName);
Texmap* NewTexmap(Class_ID cls);

// A mesh object. With convertsToNewObject it converts to a new triangle object on every
// ConvertToType, as a polygon object does; otherwise it is a TriObject itself.
Object* NewMeshObject(const Mesh& mesh, bool convertsToNewObject);
Object* NewLightObject(ULONG lightClassA = OMNI_LIGHT_CLASS_ID);
Object* NewHelperObject(Class_ID cls);
// A spline shape; with convertsToMesh it also converts to a new triangle object of mesh.
Object* NewShapeObject(bool convertsToMesh, const Mesh& mesh = Mesh());
Object* NewOtherObject();

// The scene file (JSON; docs/scene-format.md). Throws HostError with "FILE: /json/path:
// cause" for an unreadable or invalid file.
std::unique_ptr<Scene> LoadSceneFile(const std::string& path);
std::unique_ptr<Scene> LoadSceneText(const std::string& text, const std::string& fileName);
void SaveSceneFile(const Scene& scene, const std::string& path);
std::string SaveSceneText(const Scene& scene);

}  // namespace maxhost
