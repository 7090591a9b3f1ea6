/*
 * Supplies the reference makers and targets that the host tests clone, count and delete. A new
 * attribute gets its parameter block from the class descriptor. Both Clone methods copy references
 * through the remap directory, so a shared target is cloned once, and then call BaseClone for the
 * rest.
 */
#include "core_test_objects.h"

namespace coretest {

int TestAttrib::deletions = 0;

// Must stay above the block descriptor, whose constructor receives its address.
TestAttribClassDesc testAttribDesc;
ParamBlockDesc2 testAttribBlockDesc(
    0, "test values", 0, &testAttribDesc, P_AUTO_CONSTRUCT,
    0,
    PARAM_COUNT, "Count", TYPE_INT, 0, 0,
        p_default, 5, p_range, 0, 10, p_end,
    PARAM_SPEED, "Speed", TYPE_FLOAT, 0, 0, p_default, 0.5f, p_end,
    PARAM_NAME, "Name", TYPE_STRING, 0, 0, p_default, "none", p_end,
    PARAM_ON, "On", TYPE_BOOL, 0, 0, p_default, TRUE, p_end,
    PARAM_TINT, "Tint", TYPE_RGBA, 0, 0, p_default, Color(1.0f, 0.5f, 0.25f), p_end,
    PARAM_FILE, "File", TYPE_FILENAME, 0, 0, p_end,
    p_end);

TestAttrib::TestAttrib() { testAttribDesc.MakeAutoParamBlocks(this); }

Class_ID TestAttrib::ClassID() { return testAttribDesc.ClassID(); }

RefTargetHandle TestAttrib::Clone(RemapDir& remap) {
    auto* copy = new TestAttrib;
    // Replaces the block that the constructor made, which releases it.
    copy->ReplaceReference(0, remap.CloneRef(pblock));
    BaseClone(this, copy, remap);
    return copy;
}

RefTargetHandle Holder::Clone(RemapDir& remap) {
    auto* copy = new Holder(NumRefs());
    for (int i = 0; i < NumRefs(); ++i) copy->ReplaceReference(i, remap.CloneRef(refs[size_t(i)]));
    BaseClone(this, copy, remap);
    return copy;
}

int IntValue(IParamBlock2* block, ParamID id) {
    // No default uses -1, so an unwritten value shows up.
    int v = -1;
    Interval valid = FOREVER;
    block->GetValue(id, 0, v, valid);
    return v;
}

float FloatValue(IParamBlock2* block, ParamID id) {
    float v = -1.0f;
    Interval valid = FOREVER;
    block->GetValue(id, 0, v, valid);
    return v;
}

}  // namespace coretest
