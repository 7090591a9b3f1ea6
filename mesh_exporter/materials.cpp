// The materials of the mesh nodes: collection through multi-materials, the script order by the
// "QZ Mat" attribute's sort offset, and the names under which they are written.
#include "materials.h"
#include <algorithm>
#include <cctype>
#include <cstring>
#include <unordered_set>

namespace {

const Class_ID kShellMaterialClass(0x255, 0);
const char* const kMaterialAttribClassName = "QZ Mat";
const int kDefaultSortKey = 100;

std::string NameOf(Mtl* mtl)
{
    return mtl->GetName().std();
}

bool SameTextIgnoringCase(const char* a, const char* b)
{
    for (; *a != '\0' && *b != '\0'; a++, b++) {
        if (std::tolower((unsigned char)*a) != std::tolower((unsigned char)*b))
            return false;
    }
    return *a == *b;
}

IParamBlock2* AttribBlock(ICustAttribContainer* container, int i)
{
    CustAttrib* attribute = container->GetCustAttrib(i);
    return attribute != NULL ? attribute->GetParamBlock(0) : NULL;
}

// One export's walk through the materials of the mesh nodes. A multi-material (or a shell
// material) that has been walked once is passed over when it is reached again: every leaf
// below it is collected already and keeps the position and prefix of its first arrival, so a
// second walk would add nothing. Each material's slots are thus walked once.
class MaterialCollector {
public:
    explicit MaterialCollector(ExportMaterials& target)
        : materials(target), collected(target.Materials.begin(), target.Materials.end())
    {
    }
    void CollectNodeMaterial(Mtl* mtl);
    void CollectMaterials(Mtl* material, const std::string& prefix);

private:
    void CollectShellMaterial(Mtl* shell);
    void CollectSubMaterials(Mtl* multi, const std::string& prefix);
    bool FirstWalk(Mtl* mtl) { return walked.insert(mtl).second; }

    ExportMaterials& materials;
    std::unordered_set<Mtl*> collected;  // the entries of materials.Materials
    std::unordered_set<Mtl*> walked;
};

void MaterialCollector::CollectNodeMaterial(Mtl* mtl)
{
    if (mtl == NULL)
        return;
    if (mtl->ClassID() == kShellMaterialClass) {
        if (FirstWalk(mtl))
            CollectShellMaterial(mtl);
    } else if (mtl->IsMultiMtl()) {
        if (FirstWalk(mtl))
            CollectSubMaterials(mtl, NameOf(mtl));
    } else {
        CollectMaterials(mtl, std::string());
    }
}

// A material of the shell class is walked one level down; its own name never becomes part of
// a prefix and a plain sub-material is recorded under its own name.
void MaterialCollector::CollectShellMaterial(Mtl* shell)
{
    for (int j = 0; j < shell->NumSubMtls(); j++) {
        Mtl* sub = shell->GetSubMtl(j);
        if (sub == NULL)
            continue;
        if (!sub->IsMultiMtl())
            CollectMaterials(sub, NameOf(sub));
        else if (FirstWalk(sub))
            CollectSubMaterials(sub, NameOf(sub));
    }
}

void MaterialCollector::CollectMaterials(Mtl* material, const std::string& prefix)
{
    if (material == NULL)
        return;
    if (material->IsMultiMtl()) {
        if (FirstWalk(material))
            CollectSubMaterials(material, prefix + "/" + NameOf(material));
        return;
    }
    if (collected.insert(material).second) {
        materials.Materials.push_back(material);
        materials.MaterialPrefixes.push_back(prefix);
    }
}

void MaterialCollector::CollectSubMaterials(Mtl* multi, const std::string& prefix)
{
    for (int i = 0; i < multi->NumSubMtls(); i++)
        CollectMaterials(multi->GetSubMtl(i), prefix);
}

void BuildMaterialOrder(ExportMaterials& materials)
{
    materials.MaterialOrder.clear();
    for (int i = 0; i < int(materials.Materials.size()); i++) {
        int key = kDefaultSortKey;
        ReadMaterialAttrib(materials.Materials[i], {{"DataIDSpinner", 6, &key, NULL}});
        materials.MaterialOrder.push_back(MaterialPair{key, i});
    }
    std::stable_sort(materials.MaterialOrder.begin(), materials.MaterialOrder.end(),
                     MaterialPairLess);
}

void ReadRequest(IParamBlock2* block, const AttribRequest& request)
{
    Interval valid = FOREVER;
    if (request.wholeNumber != NULL)
        block->GetValue(request.id, 0, *request.wholeNumber, valid);
    else if (request.number != NULL)
        block->GetValue(request.id, 0, *request.number, valid);
}

void ReadBlock(IParamBlock2* block, const std::vector<AttribRequest>& requests)
{
    ParamBlockDesc2* desc = block->GetDesc();
    if (desc == NULL)
        return;
    for (int k = 0; k < desc->count; k++) {
        const char* name = desc->paramdefs[k].int_name;
        if (name == NULL)
            continue;
        for (const AttribRequest& request : requests) {
            if (SameTextIgnoringCase(name, request.name))
                ReadRequest(block, request);
        }
    }
}

}  // namespace

bool MaterialPairLess(const MaterialPair& a, const MaterialPair& b)
{
    return a.key < b.key;
}

void CollectMaterials(Mtl* material, const std::string& prefix, ExportMaterials& materials)
{
    MaterialCollector(materials).CollectMaterials(material, prefix);
}

void CollectNodeMaterials(const std::vector<INode*>& nodes, ExportMaterials& materials)
{
    MaterialCollector collector(materials);
    for (INode* node : nodes)
        collector.CollectNodeMaterial(node->GetMtl());
    BuildMaterialOrder(materials);
}

int FindMaterial(const std::vector<Mtl*>& materials, Mtl* material)
{
    auto found = std::find(materials.begin(), materials.end(), material);
    return found == materials.end() ? -1 : int(found - materials.begin());
}

int FindMaterialAttrib(ICustAttribContainer* container)
{
    for (int i = 0; i < container->GetNumCustAttribs(); i++) {
        IParamBlock2* block = AttribBlock(container, i);
        if (block == NULL)
            continue;
        ParamBlockDesc2* desc = block->GetDesc();
        if (desc == NULL || desc->cd == NULL)
            continue;
        const char* className = desc->cd->ClassName();
        if (className != NULL && strcmp(className, kMaterialAttribClassName) == 0)
            return i;
    }
    return -1;
}

// Once the material holds a "QZ Mat" attribute, every attribute of its container that defines
// a requested name is read, in container order: a later one overwrites an earlier one.
void ReadMaterialAttrib(Mtl* material, const std::vector<AttribRequest>& requests)
{
    ICustAttribContainer* container = material->GetCustAttribContainer();
    if (container == NULL || FindMaterialAttrib(container) == -1)
        return;
    int count = container->GetNumCustAttribs();
    for (int j = 0; j < count; j++) {
        IParamBlock2* block = AttribBlock(container, j);
        if (block != NULL)
            ReadBlock(block, requests);
    }
}

std::string ExportedMaterialName(const ExportMaterials& materials, int i)
{
    std::string name = NameOf(materials.Materials[i]);
    const std::string& prefix = materials.MaterialPrefixes[i];
    if (!prefix.empty())
        name = prefix + "/" + name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}
