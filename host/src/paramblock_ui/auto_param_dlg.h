// The automatic rollouts of parameter blocks whose description has P_AUTO_UI: a rollup page
// built from the description's dialog template, its controls bound to the parameters.
#pragma once
#include "iparamb2.h"

namespace maxhost {

// Builds the material-editor rollout of block description pbd for obj (which holds the
// block as reference pbd->ref_no); used by ClassDesc2::CreateParamDlgs.
IAutoMParamDlg* CreateAutoMParamDlg(ClassDesc2* cd, ParamBlockDesc2* pbd, HWND hwMtlEdit,
                                    IMtlParams* imp, ReferenceTarget* obj);

}  // namespace maxhost
