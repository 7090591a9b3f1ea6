// The reference system: makers hold targets by numbered references; a target knows the
// makers that reference it and is deleted when the last reference goes with delOld.
#include "ref.h"
#include <algorithm>

// Does nothing itself; a new maker holds no targets until HoldTarget grows its list.
ReferenceMaker::ReferenceMaker() {}

ReferenceMaker::~ReferenceMaker() {
    for (size_t i = 0; i < held.size(); ++i) {
        ReferenceTarget* target = held[i];
        // Emptied before the release, because the release may delete the target. SetReference is
        // not called here: in a base destructor a derived class's override can no longer be
        // reached.
        held[i] = NULL;
        if (target) target->ReleaseMaker(this, TRUE);
    }
}

int ReferenceMaker::NumRefs() { return 0; }
RefTargetHandle ReferenceMaker::GetReference(int) { return NULL; }
void ReferenceMaker::SetReference(int, RefTargetHandle) {}

RefResult ReferenceMaker::NotifyRefChanged(Interval, RefTargetHandle, PartID&, RefMessage) {
    return REF_SUCCEED;
}

RefResult ReferenceMaker::ReplaceReference(int which, RefTargetHandle newtarg, BOOL delOld) {
    // NumRefs() is 0 unless overridden, so a maker that does not override it refuses every index
    // here.
    if (which < 0 || which >= NumRefs()) return REF_FAIL;
    HoldTarget(which, newtarg, delOld);
    return REF_SUCCEED;
}

void ReferenceMaker::HoldTarget(int which, RefTargetHandle newtarg, BOOL delOld) {
    // The list grows only as far as needed: index 2 on an empty list gives three slots, with 0 and
    // 1 NULL.
    if (size_t(which) >= held.size()) held.resize(size_t(which) + 1, NULL);
    ReferenceTarget* old = held[which];
    if (old == newtarg) return;
    held[which] = newtarg;
    // The new target is registered before the old one is released. If deleting the old target
    // drops its own reference to the new one, this entry keeps the new one alive.
    if (newtarg) newtarg->makers.push_back(this);
    SetReference(which, newtarg);
    if (old) old->ReleaseMaker(this, delOld);
}

RefResult ReferenceMaker::DeleteReference(int which) {
    // Checked against the slots actually grown, not NumRefs(), so an index that was never held
    // fails.
    if (which < 0 || size_t(which) >= held.size()) return REF_FAIL;
    HoldTarget(which, NULL, TRUE);
    return REF_SUCCEED;
}

RefResult ReferenceMaker::DeleteAllRefsFromMe() {
    for (size_t i = 0; i < held.size(); ++i) HoldTarget(int(i), NULL, TRUE);
    return REF_SUCCEED;
}

ReferenceTarget::ReferenceTarget() {}

// The makers that still reference this target lose those references: their slots become
// NULL, so that nothing points at the deleted object.
ReferenceTarget::~ReferenceTarget() {
    while (!makers.empty()) {
        ReferenceMaker* maker = makers.back();
        makers.pop_back();
        // A maker that holds this target in two slots has two entries; each pass clears the next
        // slot still pointing here.
        auto slot = std::find(maker->held.begin(), maker->held.end(), this);
        if (slot == maker->held.end()) continue;
        *slot = NULL;
        maker->SetReference(int(slot - maker->held.begin()), NULL);
    }
}

void ReferenceTarget::ReleaseMaker(ReferenceMaker* maker, BOOL delOld) {
    auto entry = std::find(makers.begin(), makers.end(), maker);
    // Removes one entry, not all of this maker's, so a target held in two slots survives the first
    // release.
    if (entry != makers.end()) makers.erase(entry);
    if (delOld && makers.empty()) DeleteThis();
}

RefTargetHandle ReferenceTarget::Clone(RemapDir&) { return NULL; }

void ReferenceTarget::NotifyDependents(Interval changeInt, PartID partID, RefMessage message) {
    // A copy, because a maker may add or drop references while it is being notified.
    std::vector<ReferenceMaker*> dependents = makers;
    for (ReferenceMaker* maker : dependents) {
        // Passed by reference, so each maker gets its own copy and cannot change what the next one
        // sees.
        PartID part = partID;
        maker->NotifyRefChanged(changeInt, this, part, message);
    }
}
