// The stand-in's scene: the node tree below an implicit root, materials and texture maps.
#include "scene_node.h"
#include <map>
#include <memory>

namespace maxhost {

struct Scene::Impl {
    std::unique_ptr<SceneNodeImpl> root{new SceneNodeImpl("Scene Root", "", NULL)};
    std::vector<std::unique_ptr<SceneNodeImpl>> nodes;  // creation order
    std::map<std::string, SceneNodeImpl*> nodesById;
    std::vector<std::string> materialIds;
    std::vector<Mtl*> materials;                         // parallel to materialIds
    std::vector<Texmap*> texmaps;
    ExpInterface expInterface;

    struct WalkEntry {
        SceneNodeImpl* node;
        size_t subtreeEnd;
    };
    const std::vector<WalkEntry>& WalkOrder();
    std::vector<WalkEntry> walkOrder;
    bool walkOrderValid = false;
};

Scene::Scene() : impl(new Impl)
{
    impl->expInterface.theScene = this;
}

// Nodes first (they delete their objects), then the materials and the maps they use.
Scene::~Scene()
{
    impl->nodes.clear();
    for (Mtl* mtl : impl->materials)
        mtl->DeleteThis();
    for (Texmap* map : impl->texmaps)
        map->DeleteThis();
}

// The nodes in walk order (depth first), each with the position past its subtree. Built
// without recursion, so that a deep hierarchy costs no stack, and kept until a node is added:
// an export walks the whole scene several times.
const std::vector<Scene::Impl::WalkEntry>& Scene::Impl::WalkOrder()
{
    if (walkOrderValid)
        return walkOrder;
    walkOrder.clear();
    struct Open {
        SceneNodeImpl* node;
        size_t next;
        size_t entry;  // its place in walkOrder
    };
    std::vector<Open> open = {{root.get(), 0, 0}};
    while (!open.empty()) {
        Open& top = open.back();
        if (top.next == top.node->Children().size()) {
            if (top.node != root.get())
                walkOrder[top.entry].subtreeEnd = walkOrder.size();
            open.pop_back();
            continue;
        }
        SceneNodeImpl* node = top.node->Children()[top.next++];
        open.push_back({node, 0, walkOrder.size()});
        walkOrder.push_back({node, 0});
    }
    walkOrderValid = true;
    return walkOrder;
}

// TREE_IGNORECHILDREN skips the node's children; TREE_ABORT ends the walk.
int Scene::EnumTree(ITreeEnumProc* proc)
{
    const std::vector<Impl::WalkEntry>& order = impl->WalkOrder();
    for (size_t i = 0; i < order.size();) {
        int result = proc->callback(order[i].node);
        if (result == TREE_ABORT)
            return TREE_ABORT;
        i = result == TREE_IGNORECHILDREN ? order[i].subtreeEnd : i + 1;
    }
    return TREE_CONTINUE;
}

ExpInterface* Scene::GetExpInterface()
{
    return &impl->expInterface;
}

INode* Scene::GetRootNode() const
{
    return impl->root.get();
}

SceneNode* Scene::AddNode(const std::string& name, SceneNode* parent, const std::string& id)
{
    std::string base = id.empty() ? name : id;
    std::string unique = base;
    for (int n = 2; FindNode(unique); ++n)
        unique = base + "#" + std::to_string(n);
    SceneNodeImpl* parentImpl = parent ? static_cast<SceneNodeImpl*>(parent) : impl->root.get();
    impl->nodes.emplace_back(new SceneNodeImpl(name, unique, parentImpl));
    impl->walkOrderValid = false;
    impl->nodesById[unique] = impl->nodes.back().get();
    return impl->nodes.back().get();
}

Mtl* Scene::AddMaterial(Mtl* mtl, const std::string& id)
{
    impl->materialIds.push_back(id);
    impl->materials.push_back(mtl);
    return mtl;
}

Texmap* Scene::AddTexmap(Texmap* map)
{
    impl->texmaps.push_back(map);
    return map;
}

Mtl* Scene::FindMaterial(const std::string& id) const
{
    for (size_t i = 0; i < impl->materialIds.size(); ++i) {
        if (impl->materialIds[i] == id)
            return impl->materials[i];
    }
    return NULL;
}

const std::vector<std::string>& Scene::MaterialIds() const
{
    return impl->materialIds;
}

std::string Scene::MaterialId(Mtl* mtl) const
{
    for (size_t i = 0; i < impl->materials.size(); ++i) {
        if (impl->materials[i] == mtl)
            return impl->materialIds[i];
    }
    return std::string();
}

SceneNode* Scene::FindNode(const std::string& id) const
{
    auto found = impl->nodesById.find(id);
    return found == impl->nodesById.end() ? NULL : found->second;
}

}  // namespace maxhost
