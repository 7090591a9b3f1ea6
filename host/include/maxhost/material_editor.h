// The material editor: the rollouts of a material's custom attributes.
#pragma once
#include "../imtl.h"
#include "../iparamb2.h"
#include <memory>
#include <vector>

namespace maxhost {

// Opens the rollouts of every custom attribute of mtl (CustAttrib::CreateParamDlg), as the
// material editor does when the material is shown; closes them again on destruction.
class MaterialEditorSession {
public:
    explicit MaterialEditorSession(Mtl* mtl);
    ~MaterialEditorSession();
    MaterialEditorSession(const MaterialEditorSession&) = delete;
    MaterialEditorSession& operator=(const MaterialEditorSession&) = delete;
    // The rollout windows, in attribute order.
    const std::vector<HWND>& Rollouts() const;
    // The rollout that has a control with this id, or NULL.
    HWND RolloutWithControl(int controlId) const;

private:
    class Params;
    Mtl* material;
    HWND editorWindow;
    std::unique_ptr<Params> params;  // the IMtlParams the rollouts are added through
    std::vector<ParamDlg*> dialogs;
    std::vector<HWND> windows;
};

}  // namespace maxhost
