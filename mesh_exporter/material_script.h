// Writes the OGRE material script: one block per collected material, in MaterialOrder.
#pragma once
#include "material_settings.h"
#include <cstdio>
#include <string>

// Writes every block and closes stream; false when a write or the close failed.
bool WriteMaterialScript(FILE* stream, const ExportMaterials& materials);
void WriteMaterialBlock(FILE* stream, const ScriptMaterial& r);
// A material or texture name as the script writes it: as it stands, or in double quotes with
// " and \ escaped when OGRE's script reader would split or misread it.
std::string ScriptName(const std::string& name);
