// The undo system and the undoable changes of custom-attribute containers.
#include "core_test_objects.h"
#include "hold.h"
#include "icustattribcontainer.h"
#include <gtest/gtest.h>
#include <string>

using namespace coretest;

namespace {

// A restore object that writes what happens to it into a shared journal.
class JournalRestore : public RestoreObj {
public:
    // The journal pointer is borrowed, while the name is copied, so a record can still write its
    // own name when it is destroyed long after the call that made it.
    JournalRestore(std::string* j, const std::string& n) : journal(j), name(n) {}
    ~JournalRestore() override { *journal += "~" + name + " "; }
    // A nonzero argument comes from Undo and zero from Cancel, so the journal shows which of the
    // two took the change back.
    void Restore(int isUndo) override { *journal += (isUndo ? "undo " : "cancel ") + name + " "; }
    void Redo() override { *journal += "redo " + name + " "; }

private:
    // Not owned. The destructor writes through it too, so the string has to outlive the record;
    // the fixture's TearDown empties the hold while its journal still exists.
    std::string* journal;
    std::string name;
};

// Gives each test an owner with an attribute container and an empty undo history. The hold is
// global, so it is cleared on both sides of a test.
class CoreUndo : public ::testing::Test {
protected:
    void SetUp() override {
        // Clearing comes before the counter is reset: deleting old records can delete attributes
        // they kept alive, and those deletions must not count for this test.
        theHold.ClearUndo();
        TestAttrib::deletions = 0;
        owner.AllocCustAttribContainer();
        container = owner.GetCustAttribContainer();
    }
    // Runs before the members are destroyed, so records that point to the journal or keep
    // attributes are gone first.
    void TearDown() override { theHold.ClearUndo(); }

    // Wraps the change in Begin and Accept, which makes it one named undo entry. Calling the
    // container directly, as some tests do, leaves no entry.
    void Append(CustAttrib* attribute, const char* name = "Add") {
        theHold.Begin();
        container->AppendCustAttrib(attribute);
        theHold.Accept(name);
    }
    // The index is the attribute's place at the time of the call; later attributes move down by
    // one.
    void Remove(int i, const char* name = "Remove") {
        theHold.Begin();
        container->RemoveCustAttrib(i);
        theHold.Accept(name);
    }

    Holder owner;
    ICustAttribContainer* container = nullptr;
    std::string journal;
};

TEST_F(CoreUndo, UndoAndRedoOfAnAppend) {
    auto* attribute = new TestAttrib;
    Append(attribute, "Add Material Custom Attribute");
    ASSERT_EQ(1, theHold.NumUndoEntries());
    EXPECT_EQ("Add Material Custom Attribute", theHold.UndoEntryName(0).std());

    EXPECT_EQ(TRUE, theHold.Undo());
    EXPECT_EQ(0, container->GetNumCustAttribs());
    EXPECT_EQ(0, TestAttrib::deletions);  // kept alive by the undo record
    EXPECT_EQ(0, theHold.NumUndoEntries());
    EXPECT_EQ(1, theHold.NumRedoEntries());

    EXPECT_EQ(TRUE, theHold.Redo());
    ASSERT_EQ(1, container->GetNumCustAttribs());
    EXPECT_EQ(attribute, container->GetCustAttrib(0));

    // The append is in effect again, so the container still refers to the attribute and dropping
    // the records does not delete it. The one maker left is the container's side, with nothing
    // remaining from the undo records.
    theHold.ClearUndo();
    EXPECT_EQ(0, TestAttrib::deletions);
    EXPECT_EQ(1, attribute->NumberOfReferencingMakers());
}

TEST_F(CoreUndo, UndoneAppendIsDeletedWithTheUndoRecords) {
    Append(new TestAttrib);
    theHold.Undo();
    // After the undo the container no longer refers to the attribute, so the records were its last
    // holder.
    theHold.ClearUndo();
    EXPECT_EQ(1, TestAttrib::deletions);
}

TEST_F(CoreUndo, UndoOfARemovePutsTheSameAttributeBackWithItsValues) {
    auto *first = new TestAttrib, *second = new TestAttrib, *third = new TestAttrib;
    // Appended with nothing holding, so these three leave no entries and the removal below is the
    // sole one.
    container->AppendCustAttrib(first);
    container->AppendCustAttrib(second);
    container->AppendCustAttrib(third);
    // A value set by hand shows after the undo that the attribute itself came back, not a new one
    // with default values.
    second->pblock->SetValue(PARAM_COUNT, 0, 8);

    Remove(1, "Remove Material Custom Attribute");
    EXPECT_EQ(2, container->GetNumCustAttribs());
    EXPECT_EQ(0, TestAttrib::deletions);
    EXPECT_EQ("Remove Material Custom Attribute", theHold.UndoEntryName(0).std());

    theHold.Undo();
    ASSERT_EQ(3, container->GetNumCustAttribs());
    EXPECT_EQ(first, container->GetCustAttrib(0));
    EXPECT_EQ(second, container->GetCustAttrib(1));
    EXPECT_EQ(third, container->GetCustAttrib(2));
    EXPECT_EQ(8, IntValue(second->pblock, PARAM_COUNT));

    theHold.Redo();
    EXPECT_EQ(2, container->GetNumCustAttribs());
    EXPECT_EQ(third, container->GetCustAttrib(1));
    // The redone removal leaves the second attribute to the records alone, so clearing them
    // deletes it; the first and third stay in the container, which gives a count of 1.
    theHold.ClearUndo();
    EXPECT_EQ(1, TestAttrib::deletions);
}

TEST_F(CoreUndo, EntriesStackWithTheLatestFirst) {
    Append(new TestAttrib, "first");
    Append(new TestAttrib, "second");
    Remove(0, "third");
    ASSERT_EQ(3, theHold.NumUndoEntries());
    EXPECT_EQ("third", theHold.UndoEntryName(0).std());
    EXPECT_EQ("second", theHold.UndoEntryName(1).std());
    EXPECT_EQ("first", theHold.UndoEntryName(2).std());
    EXPECT_EQ("", theHold.UndoEntryName(3).std());

    // The first undo puts back the attribute removed by "third", the second takes out the one
    // appended by "second". One attribute remains.
    theHold.Undo();
    theHold.Undo();
    EXPECT_EQ(1, container->GetNumCustAttribs());
    // A new operation drops what could have been redone.
    Append(new TestAttrib, "fourth");
    EXPECT_EQ(0, theHold.NumRedoEntries());
    EXPECT_EQ(FALSE, theHold.Redo());
    // The entries left are "first" and "fourth".
    EXPECT_EQ(2, theHold.NumUndoEntries());
    EXPECT_EQ(1, TestAttrib::deletions);  // the undone "second"
}

TEST_F(CoreUndo, NothingToUndoOrRedo) {
    EXPECT_EQ(FALSE, theHold.Undo());
    EXPECT_EQ(FALSE, theHold.Redo());
    Append(new TestAttrib);
    theHold.Begin();
    EXPECT_EQ(FALSE, theHold.Undo());  // not while an operation is being recorded
    // Cancel closes the open operation without touching the entry accepted before it.
    theHold.Cancel();
    EXPECT_EQ(1, theHold.NumUndoEntries());
}

TEST_F(CoreUndo, RecordsOutsideAnOperationAreDropped) {
    EXPECT_EQ(0, theHold.Holding());
    // Put takes the record over even when nothing is holding: it is deleted at once, with neither
    // Restore nor Redo called.
    theHold.Put(new JournalRestore(&journal, "a"));
    EXPECT_EQ("~a ", journal);

    container->AppendCustAttrib(new TestAttrib);  // not undoable: nothing is holding
    EXPECT_EQ(0, theHold.NumUndoEntries());
}

TEST_F(CoreUndo, AnOperationWithoutRecordsLeavesNoEntry) {
    theHold.Begin();
    EXPECT_EQ(1, theHold.Holding());
    theHold.Accept("empty");
    EXPECT_EQ(0, theHold.Holding());
    EXPECT_EQ(0, theHold.NumUndoEntries());
}

TEST_F(CoreUndo, RecordsUndoInReverseAndRedoInOrder) {
    theHold.Begin();
    theHold.Put(new JournalRestore(&journal, "a"));
    theHold.Begin();  // a nested operation becomes part of the enclosing one
    theHold.Put(new JournalRestore(&journal, "b"));
    theHold.Accept("inner");
    theHold.Accept("outer");
    ASSERT_EQ(1, theHold.NumUndoEntries());
    EXPECT_EQ("outer", theHold.UndoEntryName(0).std());

    // Undo goes from the newest record to the oldest, since a later change may build on an earlier
    // one; redo goes forward again. Clearing then deletes them in the order they were put.
    theHold.Undo();
    theHold.Redo();
    theHold.ClearUndo();
    EXPECT_EQ("undo b undo a redo a redo b ~a ~b ", journal);
}

TEST_F(CoreUndo, CancelRestoresTheChangesOfTheOperation) {
    theHold.Begin();
    theHold.Put(new JournalRestore(&journal, "a"));
    theHold.Put(new JournalRestore(&journal, "b"));
    theHold.Cancel();
    // Cancel deletes each record right after restoring it, so restores and deletions alternate,
    // newest first.
    EXPECT_EQ("cancel b ~b cancel a ~a ", journal);
    EXPECT_EQ(0, theHold.Holding());

    auto* attribute = new TestAttrib;
    theHold.Begin();
    container->AppendCustAttrib(attribute);
    // Cancelling takes the attribute out of the container and drops the record, so nothing holds
    // it and it is deleted. The local pointer must not be used from here on.
    theHold.Cancel();
    EXPECT_EQ(0, container->GetNumCustAttribs());
    EXPECT_EQ(1, TestAttrib::deletions);
    EXPECT_EQ(0, theHold.NumUndoEntries());
}

TEST_F(CoreUndo, RecordsOutliveTheOwnerOfTheContainer) {
    auto* material = new Holder;
    material->AllocCustAttribContainer();
    ICustAttribContainer* other = material->GetCustAttribContainer();
    other->AppendCustAttrib(new TestAttrib);
    theHold.Begin();
    other->RemoveCustAttrib(0);
    theHold.Accept("Remove");
    // The container goes with its owner, so the pointer to it is dead from here. The removed
    // attribute survives because the record holds it.
    material->DeleteThis();
    EXPECT_EQ(0, TestAttrib::deletions);

    EXPECT_EQ(TRUE, theHold.Undo());  // the container is gone: nothing to put back
    theHold.ClearUndo();
    EXPECT_EQ(1, TestAttrib::deletions);
}

}  // namespace
