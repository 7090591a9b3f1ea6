// The stand-in's scene node: name, flags, material, transforms, object, children.
#include "scene_node.h"
#include "scene_objects.h"

namespace maxhost {

// A node starts with an object that converts to nothing, so that every node evaluates to one,
// and (below the root) with a PRS controller without keys.
SceneNodeImpl::SceneNodeImpl(const std::string& nodeName, const std::string& nodeId,
                             SceneNodeImpl* parentNode)
    : name(nodeName), parent(parentNode), id(nodeId)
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
// The stand-in's objects do not change with time, and a derived object evaluates to the object
// at the bottom of its stack: the world state is found once, when the object is set. The
// exporters evaluate every node at every key of every track.
const ObjectState& SceneNodeImpl::EvalWorldState(TimeValue, BOOL)
{
    return state;
}

// A × B applies A first: the local transform, then the parent's. Multiplied from the root
// down, as local * (the parent's node transform), without recursion for deep hierarchies;
// the chain's buffer is kept between calls, since exporters ask once per node and key.
Matrix3 SceneNodeImpl::GetNodeTM(TimeValue t, Interval* valid)
{
    if (valid)
        *valid = FOREVER;
    thread_local std::vector<const SceneNodeImpl*> chain;
    chain.clear();
    for (const SceneNodeImpl* node = this; node; node = node->parent)
        chain.push_back(node);
    Matrix3 tm = chain.back()->localTM;
    for (size_t i = chain.size() - 1; i-- > 0;)
        tm = chain[i]->LocalTMAt(t) * tm;
    return tm;
}

Matrix3 SceneNodeImpl::LocalTMAt(TimeValue t) const
{
    return tmControl ? tmControl->LocalTM(t) : localTM;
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
    state = object ? object->Eval(0) : ObjectState();
}

}  // namespace maxhost
