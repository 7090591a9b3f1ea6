// Which nodes a skeleton export walks: meshes passing the name filters, "tag_" nodes, and
// point and dummy helpers while helpers count as tags.
#include "skeleton_filter.h"
#include "conversion.h"
#include "skeleton_options.h"
#include "vantor.h"

namespace {

const char* const BIP_PREFIX = "Bip";
const char* const TAG_PREFIX = "tag_";

bool IsHelper(Object* obj)
{
    return obj->SuperClassID() == HELPER_CLASS_ID;
}

// A tag name passes unless only the listed tags are wanted.
bool IsWantedTag(const char* name)
{
    return !g_onlyTags || NameEqualsEntry(name, g_tags);
}

bool IsCollected(INode* node, Object* obj)
{
    const char* name = node->GetName();
    // Helpers are decided here, before the "Bip" test, whatever their names.
    if (g_helpersAsTags && IsHelper(obj))
        return IsPointOrDummy(obj) && IsWantedTag(name);
    if (!obj->CanConvertToType(triObjectClassID))
        return false;
    if (g_ignoreBip && NameBeginsWith(name, BIP_PREFIX))
        return false;
    if (NameBeginsWith(name, TAG_PREFIX))
        return IsWantedTag(name);
    return !g_onlyPrefixed || NameBeginsWithEntry(name, g_prefixes);
}

}  // namespace

// A byte loop rather than strncmp: the filter runs for every node of every walk.
bool NameBeginsWith(const char* name, const char* text)
{
    while (*text != '\0') {
        if (*name++ != *text++)
            return false;
    }
    return true;
}

bool NameBeginsWith(const char* name, const std::string& text)
{
    return NameBeginsWith(name, text.c_str());
}

bool NameEqualsEntry(const char* name, const std::vector<std::string>& entries)
{
    return FindString(entries, name) != -1;
}

bool NameBeginsWithEntry(const char* name, const std::vector<std::string>& entries)
{
    for (const std::string& entry : entries) {
        if (NameBeginsWith(name, entry))
            return true;
    }
    return false;
}

bool IsPointOrDummy(Object* obj)
{
    Class_ID id = obj->ClassID();
    return id == Class_ID(POINTHELP_CLASS_ID, 0) || id == Class_ID(DUMMY_CLASS_ID, 0);
}

int MySceneEnumProc::callback(INode* node)
{
    if (g_exportSelected && !node->Selected())
        return TREE_CONTINUE;
    if (node->IsHidden(0, FALSE))
        return TREE_CONTINUE;
    Object* obj = node->EvalWorldState(time, TRUE).obj;
    if (obj != NULL && IsCollected(node, obj))
        AddNode(node, obj);
    return TREE_CONTINUE;
}

Box3 GetBoundingBox(MySceneEnumProc& walker)
{
    Box3 bounds;
    bounds.Init();
    ViewExp* viewport = walker.ip->GetActiveViewport();
    for (NodeRecord* record = walker.head; record != NULL; record = record->next) {
        Box3 box;
        record->obj->GetWorldBoundBox(walker.time, record->node, viewport, box);
        bounds += box;
    }
    walker.ip->ReleaseViewport(viewport);
    return bounds;
}
