// The stand-in's scene node.
#pragma once
#include <utility>
#include <vector>
#include "maxhost/scene.h"
#include "maxhost/animation.h"

namespace maxhost {

class SceneNodeImpl : public SceneNode {
public:
    SceneNodeImpl(const std::string& name, const std::string& id, SceneNodeImpl* parent);
    ~SceneNodeImpl() override;

    const MCHAR* GetName() override { return name.c_str(); }
    int Selected() override { return selected; }
    int IsHidden(DWORD, BOOL) override { return hidden; }
    const ObjectState& EvalWorldState(TimeValue time, BOOL evalHidden) override;
    Matrix3 GetNodeTM(TimeValue t, Interval* valid) override;
    Matrix3 GetObjTMAfterWSM(TimeValue t, Interval* valid) override;
    Matrix3 GetObjectTM(TimeValue t, Interval* valid) override;
    INode* GetParentNode() override { return parent; }
    int IsRootNode() override { return parent == NULL; }
    int NumberOfChildren() override { return int(children.size()); }
    INode* GetChildNode(int i) override;
    Mtl* GetMtl() override { return mtl; }
    Control* GetTMController() override { return tmControl; }
    Object* GetObjectRef() override { return object; }

    void SetObject(Object* obj) override;
    void SetName(const std::string& text) override { name = text; }
    void SetHidden(bool value) override { hidden = value; }
    void SetSelected(bool value) override { selected = value; }
    void SetMtl(Mtl* material) override { mtl = material; }
    void SetLocalTM(const Matrix3& tm) override;
    void SetTMController(SceneTMControl* control) override;
    void SetObjectOffset(const Matrix3& offset) override { objectOffset = offset; }
    const std::string& GetId() override { return id; }
    Matrix3 GetLocalTM() override { return localTM; }
    Matrix3 GetObjectOffset() override { return objectOffset; }

    const std::vector<SceneNodeImpl*>& Children() const { return children; }

private:
    // The local transform at t: from the controller's keys, or the rest transform.
    Matrix3 LocalTMAt(TimeValue t) const;
    // The world transform at t as found before, or NULL.
    const Matrix3* KnownWorldTM(TimeValue t) const;
    void RememberWorldTM(TimeValue t, const Matrix3& tm) const;

    // The fields that every tree walk reads come first: an export walks the whole scene
    // several times.
    std::string name;
    bool hidden = false;
    bool selected = false;
    Object* object = NULL;
    ObjectState state;
    SceneNodeImpl* parent;
    std::vector<SceneNodeImpl*> children;  // owned by the scene
    SceneTMControl* tmControl = NULL;      // owned
    std::string id;
    Mtl* mtl = NULL;
    Matrix3 localTM;
    Matrix3 objectOffset;
    // World transforms found by time, in time order, while TransformRevision() is
    // worldRevision: the skeleton exporter asks for a bone and its parent at every key of every
    // track, one time after the other, so the place of the last one found is kept.
    mutable std::vector<std::pair<TimeValue, Matrix3>> worldAt;
    mutable size_t lastWorldAt = 0;
    mutable unsigned long worldRevision = 0;
};

}  // namespace maxhost
