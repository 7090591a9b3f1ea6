// Small host objects for the core tests: a counted target, a maker with references, and a
// custom attribute with one automatic parameter block.
#pragma once
#include "custattrib.h"
#include "iparamb2.h"
#include <vector>

namespace coretest {

// A target that counts its deletions.
class Counted : public ReferenceTarget {
public:
    explicit Counted(int* deletionCounter) : deletions(deletionCounter) {}
    ~Counted() override { ++*deletions; }

private:
    int* deletions;
};

// A maker and target with a fixed number of references; it counts SetReference calls and
// change messages, and clones the targets it references.
class Holder : public ReferenceTarget {
public:
    explicit Holder(int numRefs = 2) : refs(size_t(numRefs), nullptr) {}
    int NumRefs() override { return int(refs.size()); }
    RefTargetHandle GetReference(int i) override { return refs[size_t(i)]; }
    void SetReference(int i, RefTargetHandle target) override {
        refs[size_t(i)] = target;
        ++setCalls;
    }
    RefResult NotifyRefChanged(Interval, RefTargetHandle, PartID&, RefMessage) override {
        ++changeMessages;
        return REF_SUCCEED;
    }
    RefTargetHandle Clone(RemapDir& remap) override;

    std::vector<RefTargetHandle> refs;
    int setCalls = 0;
    int changeMessages = 0;
};

// Parameter ids of TestAttrib's block.
enum { PARAM_COUNT, PARAM_SPEED, PARAM_NAME, PARAM_ON, PARAM_TINT, PARAM_FILE };

// A custom attribute whose block 0 ("test values") is made by MakeAutoParamBlocks.
class TestAttrib : public CustAttrib {
public:
    TestAttrib();
    ~TestAttrib() override { ++deletions; }
    Class_ID ClassID() override;
    int NumRefs() override { return 1; }
    RefTargetHandle GetReference(int i) override { return i == 0 ? pblock : nullptr; }
    void SetReference(int i, RefTargetHandle target) override {
        if (i == 0) pblock = static_cast<IParamBlock2*>(target);
    }
    int NumParamBlocks() override { return 1; }
    IParamBlock2* GetParamBlock(int i) override { return i == 0 ? pblock : nullptr; }
    RefTargetHandle Clone(RemapDir& remap) override;

    IParamBlock2* pblock = nullptr;
    static int deletions;
};

class TestAttribClassDesc : public ClassDesc2 {
public:
    int IsPublic() override { return 1; }
    void* Create(BOOL) override { return new TestAttrib; }
    const MCHAR* ClassName() override { return "Test Attrib"; }
    SClass_ID SuperClassID() override { return CUST_ATTRIB_CLASS_ID; }
    Class_ID ClassID() override { return Class_ID(0x7E57A77B, 0x1); }
    const MCHAR* Category() override { return ""; }
};

extern TestAttribClassDesc testAttribDesc;
extern ParamBlockDesc2 testAttribBlockDesc;

int IntValue(IParamBlock2* block, ParamID id);
float FloatValue(IParamBlock2* block, ParamID id);

}  // namespace coretest
