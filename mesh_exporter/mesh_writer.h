// Writes one OGRE XML mesh element per mesh node.
#pragma once
#include "corners.h"
#include "materials.h"
#include <cstdio>

void WriteMeshElement(INode* node, const CornerSet& corners, const ExportMaterials& materials,
                      FILE* xml, HWND progress);
