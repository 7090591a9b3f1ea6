// The node attribute "QZ Script": a free script text in block "Ogre Script", with a rollout
// of its own in the command panel. The library builds it but never registers its class.
#pragma once
#include "lumbric.h"
#include "block_cust_attrib.h"
#include "iparamb2.h"

#define NODECUSTATTRIB_CLASS_ID Class_ID(0x30352261, 0x5AA200C0)

// Both ids are 0; BeginEditParams fetches the string by script_text.
enum { script_params };
enum { script_text };

class NodeCustAttrib : public BlockCustAttrib {
public:
    // The page made by AddRollupPage; NULL outside a BeginEditParams and EndEditParams pair.
    HWND hPanel;
    // The host interface given to BeginEditParams; it is not owned here and is NULL again after
    // EndEditParams.
    IObjParam* ip;

    NodeCustAttrib();
    ~NodeCustAttrib() override {}

    Class_ID ClassID() override { return NODECUSTATTRIB_CLASS_ID; }
    void BeginEditParams(IObjParam* objParam, ULONG flags, Animatable* prev) override;
    void EndEditParams(IObjParam* objParam, ULONG flags, Animatable* next) override;
    using CustAttrib::GetInterface;
    // Answers two ids with the attribute itself and passes the others on to CustAttrib.
    void* GetInterface(ULONG id) override;
    // The single sub-animatable is the parameter block, so SubAnim can ignore its index.
    int NumSubs() override { return 1; }
    Animatable* SubAnim(int i) override;
    MSTR SubAnimName(int i) override;
    IParamBlock2* GetParamBlock(int i) override;
    RefTargetHandle Clone(RemapDir& remap) override;

    const MCHAR* GetName() override { return _T("Ogre Script"); }
};

INT_PTR CALLBACK ScriptDlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

class NodeAttribClassDesc : public ClassDesc2 {
public:
    int IsPublic() override { return TRUE; }
    // The loading flag is ignored: the constructor makes the parameter block in either case.
    void* Create(BOOL loading = FALSE) override;
    const MCHAR* ClassName() override;
    SClass_ID SuperClassID() override { return CUST_ATTRIB_CLASS_ID; }
    Class_ID ClassID() override { return NODECUSTATTRIB_CLASS_ID; }
    const MCHAR* Category() override { return _T(""); }
    const MCHAR* InternalName() override { return _T("NodeCustAttrib"); }
    HINSTANCE HInstance() override { return g_hInstance; }
};

extern NodeAttribClassDesc g_nodeAttribDesc;
extern ParamBlockDesc2 g_scriptParamBlockDesc;
