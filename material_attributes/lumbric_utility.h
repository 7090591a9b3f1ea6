// The "Ravo Devuz" utility: adds the material attribute to the material in the active
// material-editor slot, or removes it again.
#pragma once
#include "lumbric.h"
#include "iparamb2.h"
#include "utilapi.h"

class ICustAttribContainer;

#define LUMBRIC_CLASS_ID Class_ID(0x3F06640B, 0x505A2047)

// Class names of the library's attributes: 0 the material attribute, 1 the node attribute.
extern const MCHAR* const AttribClassNames[2];

class Lumbric : public UtilityObj {
public:
    HWND hPanel;
    IUtil* iu;
    Interface* ip;

    Lumbric();
    void BeginEditParams(Interface* coreInterface, IUtil* utilInterface) override;
    void EndEditParams(Interface* coreInterface, IUtil* utilInterface) override;
    void DeleteThis() override {}

    void AddMatProperties();
    void RemoveProperties();
    // Index of the first attribute of cc whose block 0 belongs to the class named
    // AttribClassNames[nameIndex]; -1 when there is none.
    int FindAttrib(ICustAttribContainer* cc, int nameIndex);
};

INT_PTR CALLBACK LumbricDlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

class LumbricClassDesc : public ClassDesc2 {
public:
    int IsPublic() override { return TRUE; }
    void* Create(BOOL loading = FALSE) override;
    const MCHAR* ClassName() override;
    SClass_ID SuperClassID() override { return UTILITY_CLASS_ID; }
    Class_ID ClassID() override { return LUMBRIC_CLASS_ID; }
    const MCHAR* Category() override;
    const MCHAR* InternalName() override { return _T("Lumbric"); }
    HINSTANCE HInstance() override { return g_hInstance; }
};

extern Lumbric g_lumbricUtility;
extern LumbricClassDesc g_lumbricDesc;
