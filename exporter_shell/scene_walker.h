// The scene walker: collects, in walk order, the nodes that the exporter's filter accepts.
#pragma once
#include "max.h"
#include <deque>

struct NodeRecord {
    INode* node;
    Object* obj;       // the node's evaluated world-state object at the walker's time
    NodeRecord* next;  // NULL in the last record
};

class MySceneEnumProc : public ITreeEnumProc {
public:
    // Walks the whole scene at once; the list is complete when the constructor returns.
    MySceneEnumProc(IScene* scene, TimeValue time, Interface* ip);
    ~MySceneEnumProc();
    MySceneEnumProc(const MySceneEnumProc&) = delete;
    MySceneEnumProc& operator=(const MySceneEnumProc&) = delete;

    // The exporter's filter, defined by each exporter; returns TREE_CONTINUE.
    int callback(INode* node) override;
    void AddNode(INode* node, Object* obj);
    NodeRecord* NodeRecordAt(int i);  // NULL outside 0 .. Count() - 1
    int Count();

    Interface* ip;
    NodeRecord* head;
    NodeRecord* tail;
    IScene* scene;
    int count;
    TimeValue time;
    // The list's records in list order: a deque keeps each in place as the list grows and
    // answers NodeRecordAt by position.
    std::deque<NodeRecord> records;
};
