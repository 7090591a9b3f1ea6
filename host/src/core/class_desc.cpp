// Class descriptors: resource strings, the block descriptions of ClassDesc2, and the
// registry through which the host creates objects of the loaded classes.
#include "iparamb2.h"
#include "maxhost/plugins.h"
#include "paramblock_ui/auto_param_dlg.h"
#include <algorithm>
#include <vector>

const MCHAR* ClassDesc::GetRsrcString(INT_PTR id) {
    auto known = rsrcStrings.find(id);
    if (known != rsrcStrings.end()) return known->second.c_str();
    HINSTANCE module = HInstance();
    if (!module) return NULL;
    std::vector<char> buffer(4096);
    if (LoadStringA(module, UINT(id), buffer.data(), int(buffer.size())) == 0) return NULL;
    return rsrcStrings.emplace(id, buffer.data()).first->second.c_str();
}

struct ClassDesc2::Impl {
    std::vector<ParamBlockDesc2*> blockDescs;
};

ClassDesc2::ClassDesc2() : impl(new Impl) {
    maxhost::LifecycleLog().push_back("ClassDesc2 " + maxhost::AddressText(this));
}

// Descriptions that outlive their descriptor no longer point at it, and the registry
// forgets it.
ClassDesc2::~ClassDesc2() {
    maxhost::LifecycleLog().push_back("~ClassDesc2 " + maxhost::AddressText(this));
    maxhost::UnregisterClassDesc(this);
    for (ParamBlockDesc2* pbd : impl->blockDescs) pbd->cd = NULL;
    delete impl;
}

void ClassDesc2::AddParamBlockDesc(ParamBlockDesc2* pbd) {
    if (pbd) impl->blockDescs.push_back(pbd);
}

void ClassDesc2::RemoveParamBlockDesc(ParamBlockDesc2* pbd) {
    auto& descs = impl->blockDescs;
    descs.erase(std::remove(descs.begin(), descs.end(), pbd), descs.end());
}

int ClassDesc2::NumParamBlockDescs() { return int(impl->blockDescs.size()); }

ParamBlockDesc2* ClassDesc2::GetParamBlockDesc(int i) {
    return i >= 0 && i < NumParamBlockDescs() ? impl->blockDescs[i] : NULL;
}

ParamBlockDesc2* ClassDesc2::GetParamBlockDescByID(BlockID id) {
    for (ParamBlockDesc2* pbd : impl->blockDescs)
        if (pbd->ID == id) return pbd;
    return NULL;
}

void ClassDesc2::MakeAutoParamBlocks(ReferenceMaker* owner) {
    if (!owner) return;
    for (ParamBlockDesc2* pbd : impl->blockDescs) {
        if (!(pbd->flags & P_AUTO_CONSTRUCT)) continue;
        IParamBlock2* block = CreateParameterBlock2(pbd, owner);
        if (block && owner->ReplaceReference(pbd->ref_no, block) != REF_SUCCEED)
            block->DeleteThis();
    }
}

// The rollout of the first description with P_AUTO_UI (every class of ours has one block).
IAutoMParamDlg* ClassDesc2::CreateParamDlgs(HWND hwMtlEdit, IMtlParams* imp,
                                            ReferenceTarget* obj) {
    for (ParamBlockDesc2* pbd : impl->blockDescs) {
        if (pbd->flags & P_AUTO_UI)
            return maxhost::CreateAutoMParamDlg(this, pbd, hwMtlEdit, imp, obj);
    }
    return NULL;
}

namespace maxhost {
namespace {

std::vector<ClassDesc*>& Registry() {
    static std::vector<ClassDesc*> registry;
    return registry;
}

}  // namespace

void RegisterClassDesc(ClassDesc* cd) {
    auto& registry = Registry();
    if (cd && std::find(registry.begin(), registry.end(), cd) == registry.end())
        registry.push_back(cd);
}

void UnregisterClassDesc(ClassDesc* cd) {
    auto& registry = Registry();
    registry.erase(std::remove(registry.begin(), registry.end(), cd), registry.end());
}

// The first registered class with these ids wins, as the host keeps the first of duplicates.
ClassDesc* FindClassDesc(SClass_ID superID, Class_ID classID) {
    for (ClassDesc* cd : Registry())
        if (cd->SuperClassID() == superID && cd->ClassID() == classID) return cd;
    return NULL;
}

}  // namespace maxhost

void* CreateInstance(SClass_ID superID, Class_ID classID) {
    ClassDesc* cd = maxhost::FindClassDesc(superID, classID);
    return cd ? cd->Create(FALSE) : NULL;
}
