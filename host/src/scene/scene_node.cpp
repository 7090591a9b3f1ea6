// The stand-in's scene node: name, flags, material, transforms, object, children.
#include "scene_node.h"
#include <algorithm>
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

// The stand-in's objects do not change with time, and a derived object evaluates to the object
// at the bottom of its stack: the world state is found once, when the object is set. The
// skeleton exporter evaluates every bone at every key of every track.
const ObjectState& SceneNodeImpl::EvalWorldState(TimeValue, BOOL)
{
    return state;
}

// A × B applies A first: the local transform, then the parent's. Multiplied from the root
// down, as local * (the parent's node transform), without recursion for deep hierarchies,
// from the nearest ancestor whose transform at t is known; each one found is kept. The
// chain's buffer is kept between calls, since exporters ask once per node and key.
Matrix3 SceneNodeImpl::GetNodeTM(TimeValue t, Interval* valid)
{
    if (valid)
        *valid = FOREVER;
    thread_local std::vector<const SceneNodeImpl*> chain;
    chain.clear();
    Matrix3 tm;
    const SceneNodeImpl* known = this;
    for (; known; known = known->parent) {
        if (const Matrix3* found = known->KnownWorldTM(t)) {
            tm = *found;
            break;
        }
        chain.push_back(known);
    }
    size_t i = chain.size();
    if (!known) {  // the scene root's transform is its own
        tm = chain[--i]->localTM;
        chain[i]->RememberWorldTM(t, tm);
    }
    while (i-- > 0) {
        tm = chain[i]->LocalTMAt(t) * tm;
        chain[i]->RememberWorldTM(t, tm);
    }
    return tm;
}

namespace {

template <typename Entries>
typename Entries::iterator FirstNotBefore(Entries& entries, TimeValue t)
{
    return std::lower_bound(entries.begin(), entries.end(), t,
                            [](const auto& entry, TimeValue time) { return entry.first < time; });
}

}  // namespace

const Matrix3* SceneNodeImpl::KnownWorldTM(TimeValue t) const
{
    if (worldRevision != TransformRevision()) {
        worldAt.clear();
        worldRevision = TransformRevision();
        return NULL;
    }
    // The time after the last one found, or that one again, before a search.
    for (size_t i = lastWorldAt; i < worldAt.size() && i <= lastWorldAt + 1; i++) {
        if (worldAt[i].first == t) {
            lastWorldAt = i;
            return &worldAt[i].second;
        }
    }
    auto found = FirstNotBefore(worldAt, t);
    if (found == worldAt.end() || found->first != t)
        return NULL;
    lastWorldAt = size_t(found - worldAt.begin());
    return &found->second;
}

// A node asked at very many times keeps only the latest few thousand.
void SceneNodeImpl::RememberWorldTM(TimeValue t, const Matrix3& tm) const
{
    const size_t kMaxTimes = 4096;
    if (worldAt.size() >= kMaxTimes)
        worldAt.clear();
    auto place = worldAt.end();
    if (!worldAt.empty() && worldAt.back().first >= t)
        place = FirstNotBefore(worldAt, t);
    if (place != worldAt.end() && place->first == t)
        place->second = tm;
    else
        place = worldAt.insert(place, {t, tm});
    lastWorldAt = size_t(place - worldAt.begin());
}

Matrix3 SceneNodeImpl::LocalTMAt(TimeValue t) const
{
    return tmControl ? tmControl->LocalTM(t) : localTM;
}

void SceneNodeImpl::SetLocalTM(const Matrix3& tm)
{
    TransformsChanged();
    localTM = tm;
    if (tmControl)
        tmControl->SetRest(tm);
}

void SceneNodeImpl::SetTMController(SceneTMControl* control)
{
    TransformsChanged();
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
