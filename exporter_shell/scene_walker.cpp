// The scene walker's list of collected nodes; the filter (callback) belongs to each exporter.
#include "scene_walker.h"

MySceneEnumProc::MySceneEnumProc(IScene* theScene, TimeValue t, Interface* i)
    : ip(i), head(NULL), tail(NULL), scene(theScene), count(0), time(t)
{
    scene->EnumTree(this);
}

MySceneEnumProc::~MySceneEnumProc()
{
    NodeRecord* record = head;
    while (record) {
        NodeRecord* next = record->next;
        delete record;
        record = next;
    }
    head = tail = NULL;
    count = 0;
    records.clear();
}

void MySceneEnumProc::AddNode(INode* node, Object* obj)
{
    NodeRecord* record = new NodeRecord{node, obj, NULL};
    if (tail)
        tail->next = record;
    tail = record;
    if (!head)
        head = record;
    count++;
    records.push_back(record);
}

NodeRecord* MySceneEnumProc::NodeRecordAt(int i)
{
    if (i < 0 || i >= count)
        return NULL;
    return records[size_t(i)];
}

int MySceneEnumProc::Count()
{
    return count;
}
