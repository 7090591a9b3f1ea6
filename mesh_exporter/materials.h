// The materials of an export: collection, the "QZ Mat" attribute, script order, names.
#pragma once
#include "max.h"
#include "iparamb2.h"
#include "custattrib.h"
#include <string>
#include <vector>

struct MaterialPair {
    int key;            // DataIDSpinner of the material's attribute; 100 without it
    int materialIndex;  // index into Materials
};
bool MaterialPairLess(const MaterialPair& a, const MaterialPair& b);

// The materials of one export; entry i of both lists is material index i.
struct ExportMaterials {
    std::vector<Mtl*> Materials;
    std::vector<std::string> MaterialPrefixes;
    std::vector<MaterialPair> MaterialOrder;  // the order of the blocks in the script
};

void CollectMaterials(Mtl* material, const std::string& prefix, ExportMaterials& materials);
// Collects the materials of the nodes of nodes, in order, then builds MaterialOrder.
void CollectNodeMaterials(const std::vector<INode*>& nodes, ExportMaterials& materials);
int FindMaterial(const std::vector<Mtl*>& materials, Mtl* material);
int FindMaterialAttrib(ICustAttribContainer* container);

// One value to read from the material's attributes into a caller's variable.
struct AttribRequest {
    const char* name;   // internal parameter name, compared without regard to case
    ParamID id;
    int* wholeNumber;   // exactly one of the two is set
    float* number;
};
void ReadMaterialAttrib(Mtl* material, const std::vector<AttribRequest>& requests);

std::string ExportedMaterialName(const ExportMaterials& materials, int i);
