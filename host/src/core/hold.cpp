// The undo system: restore objects collected between Begin and Accept form one named entry.
#include "hold.h"
#include <string>
#include <utility>
#include <vector>

// The records are owned through raw pointers: Put takes them in, and each one is deleted by Put,
// Cancel or DeleteRecords.
Hold theHold;

namespace {

typedef std::vector<RestoreObj*> Records;

struct UndoEntry {
    std::string name;
    Records records;
};

void DeleteRecords(Records& records) {
    for (RestoreObj* record : records) delete record;
    records.clear();
}

void DeleteEntries(std::vector<UndoEntry>& entries) {
    for (UndoEntry& entry : entries) DeleteRecords(entry.records);
    entries.clear();
}

}  // namespace

struct Hold::Impl {
    Records pending;
    std::vector<size_t> levelStarts;  // where each nested Begin's records start in pending
    std::vector<UndoEntry> undo, redo;
};

Hold::Hold() : impl(new Impl) {}

Hold::~Hold() {
    ClearUndo();
    DeleteRecords(impl->pending);
    delete impl;
}

void Hold::Begin() { impl->levelStarts.push_back(impl->pending.size()); }

// Ownership passes here in both cases. Outside an operation the record is deleted at once, so the
// caller must not use it afterwards.
void Hold::Put(RestoreObj* rob) {
    if (!rob) return;
    if (Holding())
        impl->pending.push_back(rob);
    else
        delete rob;
}

int Hold::Holding() const { return !impl->levelStarts.empty(); }

// A nested Accept leaves its records to the enclosing operation; an operation that recorded
// nothing leaves no entry.
void Hold::Accept(const MCHAR* name) {
    if (!Holding()) return;
    impl->levelStarts.pop_back();
    if (Holding() || impl->pending.empty()) return;
    // Dropped only once there is an entry to add, so an operation that recorded nothing keeps the
    // redo list.
    DeleteEntries(impl->redo);
    impl->undo.push_back(UndoEntry{name ? name : "", std::move(impl->pending)});
    // A moved-from vector has no promised content; clearing it makes the next Begin start at 0.
    impl->pending.clear();
}

void Hold::Cancel() {
    if (!Holding()) return;
    size_t start = impl->levelStarts.back();
    impl->levelStarts.pop_back();
    Records& pending = impl->pending;
    // Newest first, and only back to the innermost Begin: with starts {0, 2} and five records, 4,
    // 3 and 2 are restored and 0 and 1 stay with the enclosing operation. Restore gets FALSE,
    // unlike in Undo, as these records never reach Redo.
    for (size_t i = pending.size(); i > start; --i) {
        pending[i - 1]->Restore(FALSE);
        delete pending[i - 1];
    }
    pending.resize(start);
}

BOOL Hold::Undo() {
    if (Holding() || impl->undo.empty()) return FALSE;
    UndoEntry entry = std::move(impl->undo.back());
    impl->undo.pop_back();
    for (size_t i = entry.records.size(); i > 0; --i) entry.records[i - 1]->Restore(TRUE);
    // The same records move between the two lists, so nothing is deleted here.
    impl->redo.push_back(std::move(entry));
    return TRUE;
}

BOOL Hold::Redo() {
    if (Holding() || impl->redo.empty()) return FALSE;
    UndoEntry entry = std::move(impl->redo.back());
    impl->redo.pop_back();
    for (RestoreObj* record : entry.records) record->Redo();
    impl->undo.push_back(std::move(entry));
    return TRUE;
}

int Hold::NumUndoEntries() const { return int(impl->undo.size()); }
int Hold::NumRedoEntries() const { return int(impl->redo.size()); }

MSTR Hold::UndoEntryName(int i) const {
    int n = NumUndoEntries();
    if (i < 0 || i >= n) return MSTR("");
    // Index 0 is the newest entry: with three entries, i = 0 reads undo[2].
    return MSTR(impl->undo[size_t(n - 1 - i)].name);
}

void Hold::ClearUndo() {
    DeleteEntries(impl->undo);
    DeleteEntries(impl->redo);
}
