// References, deletion of unreferenced targets, the custom-attribute container, clones.
#include "core_test_objects.h"
#include "icustattribcontainer.h"
#include <gtest/gtest.h>

using namespace coretest;

namespace {

TEST(CoreReferences, ReplaceReferenceInstallsAndReleases) {
    int deletions = 0;
    // Targets are on the heap because the host deletes a target when its last reference is
    // dropped.
    auto* first = new Counted(&deletions);
    auto* second = new Counted(&deletions);
    Holder holder;

    EXPECT_EQ(REF_SUCCEED, holder.ReplaceReference(0, first));
    EXPECT_EQ(first, holder.refs[0]);
    EXPECT_EQ(1, holder.setCalls);
    EXPECT_EQ(1, first->NumberOfReferencingMakers());

    // The old target is deleted once nothing references it.
    EXPECT_EQ(REF_SUCCEED, holder.ReplaceReference(0, second));
    EXPECT_EQ(second, holder.refs[0]);
    EXPECT_EQ(1, deletions);

    // delOld FALSE leaves the old target alive.
    EXPECT_EQ(REF_SUCCEED, holder.ReplaceReference(0, nullptr, FALSE));
    EXPECT_EQ(nullptr, holder.refs[0]);
    EXPECT_EQ(0, second->NumberOfReferencingMakers());
    EXPECT_EQ(1, deletions);
    // With no maker left, nothing else will delete this target.
    delete second;
}

TEST(CoreReferences, SharedTargetLivesUntilTheLastReference) {
    int deletions = 0;
    auto* shared = new Counted(&deletions);
    Holder a, b;
    a.ReplaceReference(0, shared);
    a.ReplaceReference(1, shared);
    b.ReplaceReference(0, shared);
    // References are counted, not distinct makers: two slots of a and one of b make 3.
    EXPECT_EQ(3, shared->NumberOfReferencingMakers());

    // Drops two of the three references, so the target must survive until b lets go.
    a.DeleteAllRefsFromMe();
    EXPECT_EQ(0, deletions);
    EXPECT_EQ(nullptr, a.refs[0]);
    EXPECT_EQ(nullptr, a.refs[1]);
    EXPECT_EQ(1, shared->NumberOfReferencingMakers());

    EXPECT_EQ(REF_SUCCEED, b.DeleteReference(0));
    EXPECT_EQ(1, deletions);
}

TEST(CoreReferences, ReferenceOutsideTheMakersRangeFails) {
    int deletions = 0;
    Counted target(&deletions);
    // One slot, so 0 is the only valid index; 1 and -1 test both sides of the range. A refused
    // call must neither register the maker with the target nor reach the setter.
    Holder holder(1);
    EXPECT_EQ(REF_FAIL, holder.ReplaceReference(1, &target));
    EXPECT_EQ(REF_FAIL, holder.ReplaceReference(-1, &target));
    EXPECT_EQ(0, target.NumberOfReferencingMakers());
    EXPECT_EQ(0, holder.setCalls);
}

TEST(CoreReferences, DeletedMakerReleasesItsTargets) {
    int deletions = 0;
    auto* kept = new Counted(&deletions);
    Holder other;
    other.ReplaceReference(0, kept);
    {
        Holder holder;
        // This target has no other reference and dies with the holder, while the one in slot 1 is
        // also held by the outer maker and stays.
        holder.ReplaceReference(0, new Counted(&deletions));
        holder.ReplaceReference(1, kept);
    }
    EXPECT_EQ(1, deletions);
    EXPECT_EQ(1, kept->NumberOfReferencingMakers());
}

TEST(CoreReferences, DeletedTargetLeavesNoDanglingReference) {
    int deletions = 0;
    auto* target = new Counted(&deletions);
    Holder holder;
    holder.ReplaceReference(1, target);
    // Deleting the target directly, not through a maker, makes the host clear the slot that points
    // at it.
    delete target;
    EXPECT_EQ(nullptr, holder.refs[1]);
    // One call installed the target and one set the slot back to null.
    EXPECT_EQ(2, holder.setCalls);
}

TEST(CoreReferences, NotifyDependentsReachesEveryMaker) {
    int deletions = 0;
    Counted target(&deletions);
    Holder a, b;
    a.ReplaceReference(0, &target);
    b.ReplaceReference(0, &target);
    target.NotifyDependents(FOREVER, 0, REFMSG_CHANGE);
    EXPECT_EQ(1, a.changeMessages);
    EXPECT_EQ(1, b.changeMessages);
    // The target is on the stack, so it must be detached with delOld FALSE; otherwise the host
    // would delete it with its last reference.
    a.ReplaceReference(0, nullptr, FALSE);
    b.ReplaceReference(0, nullptr, FALSE);
}

class CoreContainer : public ::testing::Test {
protected:
    // The counter is static and shared by all the tests in the program, so each test here starts
    // it from zero.
    void SetUp() override { TestAttrib::deletions = 0; }
};

TEST_F(CoreContainer, AllocatesOnceAndKnowsItsOwner) {
    Holder owner;
    EXPECT_EQ(nullptr, owner.GetCustAttribContainer());
    owner.AllocCustAttribContainer();
    ICustAttribContainer* container = owner.GetCustAttribContainer();
    ASSERT_NE(nullptr, container);
    // A second call must keep the existing container, since replacing it would lose the attributes
    // it holds.
    owner.AllocCustAttribContainer();
    EXPECT_EQ(container, owner.GetCustAttribContainer());
    EXPECT_EQ(&owner, container->GetOwner());
    EXPECT_EQ(0, container->GetNumCustAttribs());
    EXPECT_EQ(nullptr, container->GetCustAttrib(0));
}

TEST_F(CoreContainer, KeepsAttributesInOrderAndDeletesRemovedOnes) {
    Holder owner;
    owner.AllocCustAttribContainer();
    ICustAttribContainer* container = owner.GetCustAttribContainer();
    auto *a = new TestAttrib, *b = new TestAttrib, *c = new TestAttrib;
    container->AppendCustAttrib(a);
    container->AppendCustAttrib(c);
    // Inserting at 1 moves the attribute already there to index 2, giving a, b, c.
    container->InsertCustAttrib(1, b);
    ASSERT_EQ(3, container->GetNumCustAttribs());
    EXPECT_EQ(a, container->GetCustAttrib(0));
    EXPECT_EQ(b, container->GetCustAttrib(1));
    EXPECT_EQ(c, container->GetCustAttrib(2));
    // The container holds its attributes through references, which is why removing one below also
    // deletes it.
    EXPECT_EQ(1, b->NumberOfReferencingMakers());

    container->RemoveCustAttrib(1);
    EXPECT_EQ(1, TestAttrib::deletions);
    ASSERT_EQ(2, container->GetNumCustAttribs());
    EXPECT_EQ(a, container->GetCustAttrib(0));
    EXPECT_EQ(c, container->GetCustAttrib(1));

    // An index past the end and a null attribute are both ignored; the count stays at 2.
    container->RemoveCustAttrib(5);
    container->AppendCustAttrib(nullptr);
    EXPECT_EQ(2, container->GetNumCustAttribs());
}

TEST_F(CoreContainer, OwnerDeletionDeletesContainerAndAttributes) {
    auto* owner = new Holder;
    owner->AllocCustAttribContainer();
    owner->GetCustAttribContainer()->AppendCustAttrib(new TestAttrib);
    owner->GetCustAttribContainer()->AppendCustAttrib(new TestAttrib);
    // The owner deletes itself here, so it has to come from the heap and must not be used
    // afterwards.
    owner->DeleteThis();
    EXPECT_EQ(2, TestAttrib::deletions);

    Holder other;
    other.AllocCustAttribContainer();
    other.GetCustAttribContainer()->AppendCustAttrib(new TestAttrib);
    other.DeleteCustAttribContainer();
    EXPECT_EQ(nullptr, other.GetCustAttribContainer());
    // The counter runs on from the first half of the test: 2 attributes of the deleted owner plus
    // 1 here.
    EXPECT_EQ(3, TestAttrib::deletions);
}

TEST_F(CoreContainer, CloneHasIndependentValues) {
    TestAttrib original;
    original.pblock->SetValue(PARAM_COUNT, 0, 7);
    RemapDir* remap = NewRemapDir();
    auto* clone = static_cast<TestAttrib*>(original.Clone(*remap));
    remap->DeleteThis();
    ASSERT_NE(nullptr, clone);
    // The clone must have a block of its own; a shared one would let the edits below show up in
    // the source.
    ASSERT_NE(original.pblock, clone->pblock);
    EXPECT_EQ(7, IntValue(clone->pblock, PARAM_COUNT));
    EXPECT_EQ(0.5f, FloatValue(clone->pblock, PARAM_SPEED));

    // Both an integer and a string are changed, because a string could still share its storage
    // when plain numbers are copied correctly.
    clone->pblock->SetValue(PARAM_COUNT, 0, 9);
    clone->pblock->SetValue(PARAM_NAME, 0, "clone");
    EXPECT_EQ(7, IntValue(original.pblock, PARAM_COUNT));
    EXPECT_STREQ("none", original.pblock->GetStr(PARAM_NAME));
    // The clone's fresh block was released when the copied one took its place.
    EXPECT_EQ(1, clone->pblock->NumberOfReferencingMakers());
    clone->DeleteThis();
}

TEST_F(CoreContainer, CloneRefClonesATargetOncePerOperation) {
    Holder original;
    auto* shared = new TestAttrib;
    original.ReplaceReference(0, shared);
    original.ReplaceReference(1, shared);
    RemapDir* remap = NewRemapDir();
    auto* clone = static_cast<Holder*>(original.Clone(*remap));
    // Ask for the copy before the remap directory is deleted, since it holds the pairs of source
    // and clone.
    EXPECT_EQ(clone->refs[0], remap->GetCopy(shared));
    DeleteRemapDir(remap);
    ASSERT_NE(nullptr, clone->refs[0]);
    EXPECT_NE(shared, clone->refs[0]);
    // Two slots with one target must become two slots with one clone, so the sharing survives the
    // copy.
    EXPECT_EQ(clone->refs[0], clone->refs[1]);
    clone->DeleteThis();
}

TEST_F(CoreContainer, BaseCloneGivesTheCloneCopiesOfTheAttributes) {
    Holder original;
    original.AllocCustAttribContainer();
    ICustAttribContainer* source = original.GetCustAttribContainer();
    auto *first = new TestAttrib, *second = new TestAttrib;
    // The values 1 and 2 mark the order, so the loop below can expect i + 1 at index i.
    first->pblock->SetValue(PARAM_COUNT, 0, 1);
    second->pblock->SetValue(PARAM_COUNT, 0, 2);
    source->AppendCustAttrib(first);
    source->AppendCustAttrib(second);

    RemapDir* remap = NewRemapDir();
    // Holder::Clone copies only the reference slots itself; the attributes arrive through its call
    // to BaseClone.
    auto* clone = static_cast<Holder*>(original.Clone(*remap));
    remap->DeleteThis();
    ICustAttribContainer* copied = clone->GetCustAttribContainer();
    ASSERT_NE(nullptr, copied);
    ASSERT_EQ(2, copied->GetNumCustAttribs());
    for (int i = 0; i < 2; ++i) {
        auto* attribute = static_cast<TestAttrib*>(copied->GetCustAttrib(i));
        EXPECT_NE(source->GetCustAttrib(i), attribute);
        EXPECT_EQ(i + 1, IntValue(attribute->pblock, PARAM_COUNT));
    }
    EXPECT_EQ(clone, copied->GetOwner());
    clone->DeleteThis();
    // Only the clone's two attributes are gone; those of the source live until the end of the
    // test.
    EXPECT_EQ(2, TestAttrib::deletions);
}

}  // namespace
