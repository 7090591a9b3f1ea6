// Custom attributes defined by a scene file.
#include "scene_attribs.h"

namespace maxhost {

// Builds the parameter block description of an attribute class at run time and gives each
// attribute a block made from it. MakeBlock and AddParam fill a definition, which an attribute and
// its clones share. The constructor makes a block only if the description exists by then, so the
// definition is filled before its first attribute is made.
void SceneAttribDefinition::MakeBlock()
{
    if (!block)
        block.reset(new ParamBlockDesc2(0, "parameters", &classDesc, 0));
}

void SceneAttribDefinition::AddParam(ParamDef def, const std::string& name,
                                     const std::string& stringValue)
{
    MakeBlock();
    // A deque leaves its elements in place when it grows at the end, so the pointers kept in def
    // stay good as later parameters add their texts.
    texts.push_back(name);
    def.int_name = texts.back().c_str();
    if (def.type == TYPE_STRING) {
        texts.push_back(stringValue);
        def.def.s = texts.back().c_str();
    }
    block->AddParam(def);
}

SceneCustAttrib::SceneCustAttrib(std::shared_ptr<SceneAttribDefinition> def)
    : definition(std::move(def))
{
    if (definition->block)
        ReplaceReference(0, CreateParameterBlock2(definition->block.get(), this));
}

// The block goes before the definition that describes it.
SceneCustAttrib::~SceneCustAttrib()
{
    DeleteAllRefsFromMe();
}

IParamBlock2* SceneCustAttrib::GetParamBlockByID(BlockID id)
{
    return pblock && pblock->ID() == id ? pblock : NULL;
}

RefTargetHandle SceneCustAttrib::GetReference(int i)
{
    return i == 0 ? pblock : NULL;
}

void SceneCustAttrib::SetReference(int i, RefTargetHandle target)
{
    if (i == 0)
        pblock = static_cast<IParamBlock2*>(target);
}

RefTargetHandle SceneCustAttrib::Clone(RemapDir& remap)
{
    SceneCustAttrib* copy = new SceneCustAttrib(definition);
    if (pblock)
        copy->ReplaceReference(0, remap.CloneRef(pblock));
    BaseClone(this, copy, remap);
    return copy;
}

}  // namespace maxhost
