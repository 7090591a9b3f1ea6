// The undo system. Changes made between Begin and Accept form one undoable operation.
#pragma once
#include "maxheap.h"
#include "maxtypes.h"

class RestoreObj : public MaxHeapOperators {
public:
    virtual ~RestoreObj() {}
    virtual void Restore(int isUndo) = 0;
    virtual void Redo() = 0;
    virtual MSTR Description() { return MSTR("---"); }
};

class Hold : public MaxHeapOperators {
public:
    Hold();
    ~Hold();
    void Begin();
    void Put(RestoreObj* rob);  // takes ownership; dropped when nothing is holding
    int Holding() const;
    void Accept(const MCHAR* name);
    void Cancel();
    // Undoes and redoes the latest accepted operation; FALSE when there is none.
    BOOL Undo();
    BOOL Redo();
    int NumUndoEntries() const;
    MSTR UndoEntryName(int i) const;  // 0 is the latest
    int NumRedoEntries() const;
    void ClearUndo();

private:
    struct Impl;
    Impl* impl;
};

extern Hold theHold;
