// The library's static objects, in one translation unit so that they are constructed in
// this order: each block description registers itself with its class descriptor, which
// must already exist. They are destroyed in the reverse order at unload.
#include "lumbric_utility.h"
#include "mat_cust_attrib.h"
#include "node_cust_attrib.h"
#include "resource.h"

// LumbricClassDesc::Create hands out this one object on every call, so panel state held in it is
// shared by the whole library.
Lumbric g_lumbricUtility;

LumbricClassDesc g_lumbricDesc;

// LibClassDesc returns this as class 1, and the block description below takes it as owner.
MatCustAttribClassDesc g_matCustAttribDesc;

// The arguments are variadic, so the compiler checks neither their types nor their number. Float
// parameters need literals such as 0.0f, because a plain 0 would be passed as an int and misread.
// Each parameter runs up to its own p_end, and a last p_end closes the block. The 0 after the
// flags is the reference number P_AUTO_CONSTRUCT asks for and must equal the index BlockCustAttrib
// answers to; the rollout values belong to P_AUTO_UI. In 3ds Max saved scenes find parameters by
// id and scripts by internal name, so changing either affects existing work.
ParamBlockDesc2 g_matParamBlockDesc(
    mat_params, _T("parameters"), 0, &g_matCustAttribDesc, P_AUTO_CONSTRUCT | P_AUTO_UI,
    // reference number
    0,
    // rollout
    IDD_MAT_PARAMS, IDS_MAT_ROLLOUT_TITLE, 0, 0, NULL,
    mat_depth_read, _T("DepthReadCheckbox"), TYPE_BOOL, 0, IDS_CHECK_READ,
        p_default, TRUE,
        p_ui, TYPE_SINGLECHEKBOX, IDC_DEPTH_READ,
        p_end,
    mat_depth_write, _T("DepthWriteCheckbox"), TYPE_BOOL, 0, IDS_DEPTH_WRITE,
        p_default, TRUE,
        p_ui, TYPE_SINGLECHEKBOX, IDC_DEPTH_WRITE,
        p_end,
    mat_lighting, _T("LightingCheckbox"), TYPE_BOOL, 0, IDS_LIGHTING,
        p_default, TRUE,
        p_ui, TYPE_SINGLECHEKBOX, IDC_LIGHTING,
        p_end,
    mat_rotation, _T("RotationSpinner"), TYPE_FLOAT, 0, IDS_ROTATION_SPINNER,
        p_default, 0.0f,
        p_range, -100.0f, 100.0f,
        p_ui, TYPE_SPINNER, EDITTYPE_FLOAT, IDC_ROTATION_EDIT, IDC_ROTATION_SPIN, 0.001f,
        p_end,
    mat_u_scroll, _T("USpinner"), TYPE_FLOAT, 0, IDS_U_SPINNER,
        p_default, 0.0f,
        p_range, -100.0f, 100.0f,
        p_ui, TYPE_SPINNER, EDITTYPE_FLOAT, IDC_U_EDIT, IDC_U_SPIN, 0.001f,
        p_end,
    mat_v_scroll, _T("VSpinner"), TYPE_FLOAT, 0, IDS_V_SPINNER,
        p_default, 0.0f,
        p_range, -100.0f, 100.0f,
        p_ui, TYPE_SPINNER, EDITTYPE_FLOAT, IDC_V_EDIT, IDC_V_SPIN, 0.001f,
        p_end,
    mat_sort_offset, _T("DataIDSpinner"), TYPE_INT, 0, IDS_DATA_ID_SPINNER,
        p_default, 0,
        p_range, 0, 1000,
        p_ui, TYPE_SPINNER, EDITTYPE_INT, IDC_DATA_ID_EDIT, IDC_DATA_ID_SPIN, 1.0f,
        p_end,
    mat_filtering, _T("Filtering"), TYPE_BOOL, 0, IDS_FILTERING,
        p_default, TRUE,
        p_ui, TYPE_SINGLECHEKBOX, IDC_FILTERING,
        p_end,
    mat_rotation2, _T("RotationSpinner2"), TYPE_FLOAT, 0, IDS_ROTATION_SPINNER2,
        p_default, 0.0f,
        p_range, -100.0f, 100.0f,
        p_ui, TYPE_SPINNER, EDITTYPE_FLOAT, IDC_ROTATION2_EDIT, IDC_ROTATION2_SPIN, 0.001f,
        p_end,
    mat_u_scroll2, _T("USpinner2"), TYPE_FLOAT, 0, IDS_U_SPINNER2,
        p_default, 0.0f,
        p_range, -100.0f, 100.0f,
        p_ui, TYPE_SPINNER, EDITTYPE_FLOAT, IDC_U2_EDIT, IDC_U2_SPIN, 0.001f,
        p_end,
    mat_v_scroll2, _T("VSpinner2"), TYPE_FLOAT, 0, IDS_V_SPINNER2,
        p_default, 0.0f,
        p_range, -100.0f, 100.0f,
        p_ui, TYPE_SPINNER, EDITTYPE_FLOAT, IDC_V2_EDIT, IDC_V2_SPIN, 0.001f,
        p_end,
    mat_alpha_rejection, _T("AlphaRejectionSpinner"), TYPE_INT, 0, IDS_ALPHA_REJECTION,
        p_default, 5,
        p_range, 0, 255,
        p_ui, TYPE_SPINNER, EDITTYPE_INT, IDC_ALPHA_EDIT, IDC_ALPHA_SPIN, 1.0f,
        p_end,
    p_end);

// A block description needs an owner, so this must precede the script block even though
// LibClassDesc does not return it.
NodeAttribClassDesc g_nodeAttribDesc;

// Follows the same argument layout with a single string parameter, for which no default is given.
// IDS_SCRIPT_TEXT serves as both the rollout title and the parameter's displayed name, so editing
// that string changes both.
ParamBlockDesc2 g_scriptParamBlockDesc(
    script_params, _T("Ogre Script"), 0, &g_nodeAttribDesc, P_AUTO_CONSTRUCT | P_AUTO_UI,
    // reference number
    0,
    // rollout
    IDD_SCRIPT, IDS_SCRIPT_TEXT, 0, 0, NULL,
    script_text, _T("QZ Script"), TYPE_STRING, 0, IDS_SCRIPT_TEXT,
        p_ui, TYPE_EDITBOX, IDC_SCRIPT_EDIT,
        p_end,
    p_end);
