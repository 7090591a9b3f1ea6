// The mesh exporter's option values, kept while the library is loaded, and its dialog.
#pragma once
#include "max.h"

extern float g_scale;
extern bool g_exportNormals;
extern bool g_preserveVertexOrder;
extern bool g_mergeVertices;
extern bool g_vertexColors;
extern bool g_showWarnings;

INT_PTR CALLBACK MeshOptionsDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
