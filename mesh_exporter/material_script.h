// Writes the OGRE material script: one block per collected material, in MaterialOrder.
#pragma once
#include "material_settings.h"
#include <cstdio>

// Writes every block and closes stream; false when a write or the close failed.
bool WriteMaterialScript(FILE* stream, const ExportMaterials& materials);
void WriteMaterialBlock(FILE* stream, const ScriptMaterial& r);
