// The custom-attribute container: its attributes are its references, in order.
#include "cust_attrib_container.h"
#include "cust_attrib_restore.h"
#include "custattrib.h"
#include "hold.h"
#include <algorithm>
#include <vector>

namespace maxhost {
namespace {

// The public insert and remove record an undo step and then share InsertAt and RemoveAt with the
// undo-free functions below. Slots are filled and cleared through ReplaceReference, which stores
// through SetReference; only NULL slots are added to or taken from the vector directly.
class CustAttribContainer : public ICustAttribContainer {
public:
    explicit CustAttribContainer(Animatable* o) : owner(o) {}

    Class_ID ClassID() override { return Class_ID(0x5DDB3626, 0x23B708DB); }
    void GetClassName(MSTR& s) override { s = "CustAttribContainer"; }

    int NumRefs() override { return int(attributes.size()); }
    RefTargetHandle GetReference(int i) override { return GetCustAttrib(i); }
    void SetReference(int i, RefTargetHandle target) override {
        if (i >= 0 && i < NumRefs()) attributes[i] = static_cast<CustAttrib*>(target);
    }

    int GetNumCustAttribs() override { return int(attributes.size()); }
    CustAttrib* GetCustAttrib(int i) override {
        return i >= 0 && i < NumRefs() ? attributes[i] : NULL;
    }
    Animatable* GetOwner() override { return owner; }

    void AppendCustAttrib(CustAttrib* attribute) override {
        InsertCustAttrib(GetNumCustAttribs(), attribute);
    }

    void InsertCustAttrib(int i, CustAttrib* attribute) override {
        if (!attribute) return;
        // Clamped before the record is made, so undo and redo get the index really used: with
        // three attributes, 9 becomes 3 and -1 becomes 0.
        i = std::clamp(i, 0, GetNumCustAttribs());
        if (theHold.Holding()) theHold.Put(NewCustAttribRestore(this, attribute, i, true));
        InsertAt(i, attribute);
    }

    void RemoveCustAttrib(int i) override {
        CustAttrib* attribute = GetCustAttrib(i);
        if (!attribute) return;
        // The record must exist before RemoveAt runs: its reference is what stops RemoveAt from
        // deleting the attribute.
        if (theHold.Holding()) theHold.Put(NewCustAttribRestore(this, attribute, i, false));
        RemoveAt(i);
    }

    // References move one slot down from i to make room; the moves never drop the last
    // reference of an attribute, so nothing is deleted on the way.
    void InsertAt(int i, CustAttrib* attribute) {
        // Inserting X at 1 into A, B, C goes through A, B, C, NULL, then A, B, C, C, then A, B, B,
        // C, and ends as A, X, B, C.
        attributes.push_back(NULL);
        for (int j = NumRefs() - 1; j > i; --j) ReplaceReference(j, attributes[j - 1], FALSE);
        ReplaceReference(i, attribute, FALSE);
    }

    // The attribute leaves for good unless something else (an undo record) references it.
    void RemoveAt(int i) {
        // Kept in a local, as the slot is about to be overwritten. Removing index 1 from A, B, C
        // gives A, C, C, then A, C, NULL, and the empty last slot is popped.
        CustAttrib* attribute = attributes[i];
        int last = NumRefs() - 1;
        for (int j = i; j < last; ++j) ReplaceReference(j, attributes[j + 1], FALSE);
        ReplaceReference(last, NULL, FALSE);
        attributes.pop_back();
        // Tested last, when no slot here holds the attribute any more, so a count of zero means
        // that nobody else does either.
        if (attribute->NumberOfReferencingMakers() == 0) attribute->DeleteThis();
    }

    int IndexOf(CustAttrib* attribute) const {
        auto found = std::find(attributes.begin(), attributes.end(), attribute);
        return found == attributes.end() ? -1 : int(found - attributes.begin());
    }

private:
    Animatable* owner;
    std::vector<CustAttrib*> attributes;
};

}  // namespace

ICustAttribContainer* NewCustAttribContainer(Animatable* owner) {
    return new CustAttribContainer(owner);
}

// The cast is unchecked, so the container has to be a CustAttribContainer. Unlike
// InsertCustAttrib, this does not test the attribute for NULL; callers do that. The clamp turns a
// recorded index past the present end into an append.
void InsertCustAttribUndoless(ICustAttribContainer* container, int i, CustAttrib* attribute) {
    auto* own = static_cast<CustAttribContainer*>(container);
    own->InsertAt(std::clamp(i, 0, own->GetNumCustAttribs()), attribute);
}

// Looks the attribute up by pointer, so it works even if its index has shifted, and does nothing
// if the attribute is not there.
void RemoveCustAttribUndoless(ICustAttribContainer* container, CustAttrib* attribute) {
    auto* own = static_cast<CustAttribContainer*>(container);
    int i = own->IndexOf(attribute);
    if (i >= 0) own->RemoveAt(i);
}

}  // namespace maxhost
