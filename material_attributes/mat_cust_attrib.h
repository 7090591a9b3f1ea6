// The material attribute "QZ Mat": the OGRE pass settings and the sort offset of a
// material, in block "parameters", which the mesh exporter reads by these ids and names.
#pragma once
#include "lumbric.h"
#include "block_cust_attrib.h"
#include "imtl.h"
#include "iparamb2.h"

#define MATCUSTATTRIB_CLASS_ID Class_ID(0x389D4B26, 0x492D2E2A)

// Block "parameters": its id and the ids of its parameters, stored in saved scenes.
enum { mat_params };
enum {
    mat_depth_read,        // "DepthReadCheckbox"
    mat_depth_write,       // "DepthWriteCheckbox"
    mat_lighting,          // "LightingCheckbox"
    mat_rotation,          // "RotationSpinner"
    mat_u_scroll,          // "USpinner"
    mat_v_scroll,          // "VSpinner"
    mat_sort_offset,       // "DataIDSpinner"
    mat_filtering,         // "Filtering"
    mat_rotation2,         // "RotationSpinner2"
    mat_u_scroll2,         // "USpinner2"
    mat_v_scroll2,         // "VSpinner2"
    mat_alpha_rejection,   // "AlphaRejectionSpinner"
};

class MatCustAttrib : public BlockCustAttrib, public ISubMap {
public:
    MatCustAttrib();
    ~MatCustAttrib() override {}

    Class_ID ClassID() override { return MATCUSTATTRIB_CLASS_ID; }
    using CustAttrib::GetInterface;
    void* GetInterface(ULONG id) override;
    IParamBlock2* GetParamBlock(int i) override;
    RefTargetHandle Clone(RemapDir& remap) override;

    const MCHAR* GetName() override { return _T("OgreMaterial"); }
    ParamDlg* CreateParamDlg(HWND hwMtlEdit, IMtlParams* imp) override;

    // ISubMap: the attribute has no texture maps of its own.
    int MapSlotType(int i) override;
    MSTR GetSubTexmapSlotName(int i) override;
    ReferenceTarget* GetRefTarget() override { return this; }
};

class MatCustAttribClassDesc : public ClassDesc2 {
public:
    int IsPublic() override { return TRUE; }
    void* Create(BOOL loading = FALSE) override;
    const MCHAR* ClassName() override;
    SClass_ID SuperClassID() override { return CUST_ATTRIB_CLASS_ID; }
    Class_ID ClassID() override { return MATCUSTATTRIB_CLASS_ID; }
    const MCHAR* Category() override { return _T(""); }
    const MCHAR* InternalName() override { return _T("MatCustAttrib"); }
    HINSTANCE HInstance() override { return g_hInstance; }
};

extern MatCustAttribClassDesc g_matCustAttribDesc;
extern ParamBlockDesc2 g_matParamBlockDesc;
