// Copy operations: the remap directory and what every clone inherits from its original.
#include "ref.h"
#include "custattrib.h"
#include "icustattribcontainer.h"
#include "cust_attrib_container.h"
#include <map>

namespace {

// Maps each original to its copy, so an object reached through several references is cloned once
// and the clones share that one copy.
class HostRemapDir : public RemapDir {
public:
    RefTargetHandle GetCopy(RefTargetHandle from) override {
        auto entry = copies.find(from);
        return entry == copies.end() ? NULL : entry->second;
    }
    void AddEntry(RefTargetHandle hfrom, RefTargetHandle hto) override { copies[hfrom] = hto; }
    RefTargetHandle CloneRef(RefTargetHandle oldTarg) override {
        if (!oldTarg) return NULL;
        if (RefTargetHandle copy = GetCopy(oldTarg)) return copy;
        // The entry is added after Clone returns, so a lookup made during Clone finds this object
        // only if Clone has registered it itself.
        RefTargetHandle copy = oldTarg->Clone(*this);
        if (copy) AddEntry(oldTarg, copy);
        return copy;
    }

private:
    std::map<RefTargetHandle, RefTargetHandle> copies;
};

}  // namespace

RemapDir* NewRemapDir() { return new HostRemapDir; }

void DeleteRemapDir(RemapDir* dir) {
    if (dir) dir->DeleteThis();
}

// The clone gets a clone of each custom attribute that agrees to be copied, in order.
void ReferenceTarget::BaseClone(ReferenceTarget* from, ReferenceTarget* to, RemapDir& remap) {
    if (!from || !to) return;
    ICustAttribContainer* source = from->GetCustAttribContainer();
    if (!source) return;
    // The container has to be allocated before it is fetched. An original without one returned
    // above, which leaves the clone's container untouched.
    to->AllocCustAttribContainer();
    ICustAttribContainer* target = to->GetCustAttribContainer();
    for (int i = 0; i < source->GetNumCustAttribs(); ++i) {
        CustAttrib* attribute = source->GetCustAttrib(i);
        if (!attribute || !attribute->CheckCopyAttribTo(target)) continue;
        auto* copy = static_cast<CustAttrib*>(remap.CloneRef(attribute));
        // Appending at the present end keeps the order without gaps when an attribute is skipped:
        // A, B, C with B refusing gives A at 0 and C at 1.
        if (copy) maxhost::InsertCustAttribUndoless(target, target->GetNumCustAttribs(), copy);
    }
}
