// The stand-in's scene node: name, flags, material, transforms, object, children.
#include "scene_node.h"
#include "scene_objects.h"

namespace maxhost {

// A node starts with an object that converts to nothing, so that every node evaluates to one,
// and (below the root) with a PRS controller without keys.
SceneNodeImpl::SceneNodeImpl(const std::string& nodeName, const std::string& nodeId,
                             SceneNodeImpl* parentNode)
    : name(nodeName), id(nodeId), parent(parentNode)
{
    if (parent) {
        parent->children.push_back(this);
        SetTMController(new SceneTMControl);
    }
    SetObject(NewOtherObject());
}

SceneNodeImpl::~SceneNodeImpl()
{
    if (object)
        object->DeleteThis();
    if (tmControl)
        tmControl->DeleteThis();
}

// A derived object evaluates to the object at the bottom of its stack.
const ObjectState& SceneNodeImpl::EvalWorldState(TimeValue time, BOOL)
{
    state = object ? object->Eval(time) : ObjectState();
    return state;
}

// A × B applies A first: the local transform, then the parent's.
Matrix3 SceneNodeImpl::GetNodeTM(TimeValue t, Interval* valid)
{
    if (valid)
        *valid = FOREVER;
    if (!parent)
        return localTM;
    return (tmControl ? tmControl->LocalTM(t) : localTM) * parent->GetNodeTM(t, NULL);
}

void SceneNodeImpl::SetLocalTM(const Matrix3& tm)
{
    localTM = tm;
    if (tmControl)
        tmControl->SetRest(tm);
}

void SceneNodeImpl::SetTMController(SceneTMControl* control)
{
    if (tmControl && tmControl != control)
        tmControl->DeleteThis();
    tmControl = control;
    if (tmControl)
        tmControl->SetRest(localTM);
}

Matrix3 SceneNodeImpl::GetObjTMAfterWSM(TimeValue t, Interval* valid)
{
    return objectOffset * GetNodeTM(t, valid);
}

Matrix3 SceneNodeImpl::GetObjectTM(TimeValue t, Interval* valid)
{
    return GetObjTMAfterWSM(t, valid);
}

INode* SceneNodeImpl::GetChildNode(int i)
{
    return i >= 0 && i < int(children.size()) ? children[size_t(i)] : NULL;
}

void SceneNodeImpl::SetObject(Object* obj)
{
    if (object && object != obj)
        object->DeleteThis();
    object = obj;
}

}  // namespace maxhost
