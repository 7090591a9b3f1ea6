/*
 * Replays one attribute change in either direction. The record keeps the container and the
 * attribute in a HeldPair, whose references tell it when either one goes away. Restore and Redo
 * both end in Apply, with opposite directions, and Apply uses the container's undo-free functions
 * so that a replay leaves no new records. Once either pointer is NULL, a replay does nothing.
 */
#include "cust_attrib_restore.h"
#include "cust_attrib_container.h"
#include "custattrib.h"

namespace maxhost {
namespace {

// References the container (never deleting it: its owner does) and the attribute.
class HeldPair : public ReferenceMaker {
public:
    enum { CONTAINER_REF, ATTRIBUTE_REF, NUM_REFS };
    // The NULL initializers of the two members take effect before this body, so the first
    // ReplaceReference calls find empty slots.
    HeldPair(ICustAttribContainer* c, CustAttrib* a) {
        ReplaceReference(CONTAINER_REF, c);
        ReplaceReference(ATTRIBUTE_REF, a);
    }
    ~HeldPair() override { ReplaceReference(CONTAINER_REF, NULL, FALSE); }
    int NumRefs() override { return NUM_REFS; }
    RefTargetHandle GetReference(int i) override {
        if (i == CONTAINER_REF) return container;
        return i == ATTRIBUTE_REF ? attribute : NULL;
    }
    void SetReference(int i, RefTargetHandle target) override {
        if (i == CONTAINER_REF) container = static_cast<ICustAttribContainer*>(target);
        if (i == ATTRIBUTE_REF) attribute = static_cast<CustAttrib*>(target);
    }

    ICustAttribContainer* container = NULL;  // NULL once the container is deleted
    CustAttrib* attribute = NULL;
};

class CustAttribRestore : public RestoreObj {
public:
    CustAttribRestore(ICustAttribContainer* container, CustAttrib* attribute, int i, bool ins)
        : held(container, attribute), index(i), inserted(ins) {}

    // Undo is the reverse of the recorded change: an insertion is removed, a removal is inserted
    // again.
    void Restore(int) override { Apply(!inserted); }
    void Redo() override { Apply(inserted); }
    MSTR Description() override {
        return MSTR(inserted ? "Add Custom Attribute" : "Remove Custom Attribute");
    }

private:
    void Apply(bool insert) {
        if (!held.container || !held.attribute) return;
        if (insert)
            InsertCustAttribUndoless(held.container, index, held.attribute);
        else
            RemoveCustAttribUndoless(held.container, held.attribute);
    }

    HeldPair held;
    int index;
    bool inserted;
};

}  // namespace

RestoreObj* NewCustAttribRestore(ICustAttribContainer* container, CustAttrib* attribute,
                                 int index, bool inserted) {
    return new CustAttribRestore(container, attribute, index, inserted);
}

}  // namespace maxhost
