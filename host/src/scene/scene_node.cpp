// The stand-in's scene node: name, flags, material, transforms, object, children.
#include "scene_node.h"
#include "scene_objects.h"

namespace maxhost {

// A node starts with an object that converts to nothing, so that every node evaluates to one.
SceneNodeImpl::SceneNodeImpl(const std::string& nodeName, const std::string& nodeId,
                             SceneNodeImpl* parentNode)
    : name(nodeName), id(nodeId), parent(parentNode)
{
    if (parent)
        parent->children.push_back(this);
    SetObject(NewOtherObject());
}

SceneNodeImpl::~SceneNodeImpl()
{
    if (object)
        object->DeleteThis();
}

const ObjectState& SceneNodeImpl::EvalWorldState(TimeValue, BOOL)
{
    state.obj = object;
    return state;
}

// A × B applies A first: the local transform, then the parent's. Multiplied from the root
// down, as localTM * (the parent's node transform), without recursion for deep hierarchies.
Matrix3 SceneNodeImpl::GetNodeTM(TimeValue, Interval* valid)
{
    if (valid)
        *valid = FOREVER;
    std::vector<const SceneNodeImpl*> chain;
    for (const SceneNodeImpl* node = this; node; node = node->parent)
        chain.push_back(node);
    Matrix3 tm = chain.back()->localTM;
    for (size_t i = chain.size() - 1; i-- > 0;)
        tm = chain[i]->localTM * tm;
    return tm;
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
