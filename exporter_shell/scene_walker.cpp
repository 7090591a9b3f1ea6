// The scene walker's list of collected nodes; the filter (callback) belongs to each exporter.
#include "scene_walker.h"

MySceneEnumProc::MySceneEnumProc(IScene* theScene, TimeValue t, Interface* i)
    : ip(i), head(NULL), tail(NULL), scene(theScene), count(0), time(t)
{
    // The walk calls callback on this object before the constructor returns, so the list fields
    // must already be initialised here.
    scene->EnumTree(this);
}

MySceneEnumProc::~MySceneEnumProc()
{
    head = tail = NULL;
    count = 0;
    records.clear();
}

void MySceneEnumProc::AddNode(INode* node, Object* obj)
{
    records.push_back(NodeRecord{node, obj, NULL});
    // Points at the deque's own copy, which later push_back calls leave in place, so head, tail
    // and next stay valid.
    NodeRecord* record = &records.back();
    if (tail)
        tail->next = record;
    tail = record;
    if (!head)
        head = record;
    count++;
}

NodeRecord* MySceneEnumProc::NodeRecordAt(int i)
{
    if (i < 0 || i >= count)
        return NULL;
    return &records[size_t(i)];
}

int MySceneEnumProc::Count()
{
    return count;
}
