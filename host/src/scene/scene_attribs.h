// Custom attributes that a scene file defines itself: a class name and a block 0 built at
// run time, without a library behind them.
#pragma once
#include "maxhost/scene.h"
#include <deque>

namespace maxhost {

const Class_ID kSceneAttribClassID(0x5CE40010, 0);

class SceneAttribClassDesc : public ClassDesc2 {
public:
    explicit SceneAttribClassDesc(const std::string& name) : className(name) {}
    int IsPublic() override { return FALSE; }
    void* Create(BOOL) override { return NULL; }
    const MCHAR* ClassName() override { return className.c_str(); }
    SClass_ID SuperClassID() override { return CUST_ATTRIB_CLASS_ID; }
    Class_ID ClassID() override { return kSceneAttribClassID; }
    const MCHAR* Category() override { return ""; }
    const MCHAR* InternalName() override { return className.c_str(); }
    const std::string& Name() const { return className; }

private:
    std::string className;
};

// One attribute class of the file: its descriptor and, unless it has none, block 0.
// The texts that the block description points at live here too.
struct SceneAttribDefinition {
    explicit SceneAttribDefinition(const std::string& className) : classDesc(className) {}
    // Makes block 0, still without parameters, unless it is there.
    void MakeBlock();
    // Adds a parameter to block 0 (made when missing); its default is its value.
    void AddParam(ParamDef def, const std::string& name, const std::string& stringValue);

    SceneAttribClassDesc classDesc;
    std::deque<std::string> texts;
    std::unique_ptr<ParamBlockDesc2> block;  // destroyed before classDesc, which it names
};

class SceneCustAttrib : public CustAttrib {
public:
    explicit SceneCustAttrib(std::shared_ptr<SceneAttribDefinition> definition);
    ~SceneCustAttrib() override;
    Class_ID ClassID() override { return kSceneAttribClassID; }
    int NumParamBlocks() override { return pblock ? 1 : 0; }
    IParamBlock2* GetParamBlock(int i) override { return i == 0 ? pblock : NULL; }
    IParamBlock2* GetParamBlockByID(BlockID id) override;
    int NumRefs() override { return 1; }
    RefTargetHandle GetReference(int i) override;
    void SetReference(int i, RefTargetHandle target) override;
    RefTargetHandle Clone(RemapDir& remap) override;
    const SceneAttribDefinition& Definition() const { return *definition; }

private:
    std::shared_ptr<SceneAttribDefinition> definition;
    IParamBlock2* pblock = NULL;
};

}  // namespace maxhost
