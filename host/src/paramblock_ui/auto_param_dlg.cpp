// The automatic material-editor rollout of a block description with P_AUTO_UI.
#include "auto_param_dlg.h"
#include "param_controls.h"
#include <map>

namespace maxhost {
namespace {

class AutoMParamDlg;

// The rollout windows and the dialog objects that serve them; a dialog procedure has no
// other place to find its object.
std::map<HWND, AutoMParamDlg*>& Rollouts() {
    static std::map<HWND, AutoMParamDlg*> rollouts;
    return rollouts;
}

class AutoMParamDlg : public IAutoMParamDlg {
public:
    AutoMParamDlg(ClassDesc2* cd, ParamBlockDesc2* pbd, IMtlParams* imp, ReferenceTarget* obj)
        : classDesc(cd), blockDesc(pbd), mtlParams(imp), thing(obj) {}

    // Adds the rollup page; FALSE when the template cannot be found.
    bool Open() {
        const MCHAR* title = blockDesc->title ? classDesc->GetRsrcString(blockDesc->title) : NULL;
        page = mtlParams->AddRollupPage(classDesc->HInstance(), MAKEINTRESOURCE(blockDesc->dlg_template),
                                        DlgProc, title, reinterpret_cast<LPARAM>(this),
                                        blockDesc->rollup_flags);
        return page != NULL;
    }

    Class_ID ClassID() override { return classDesc->ClassID(); }
    void SetThing(ReferenceTarget* m) override {
        thing = m;
        ReloadDialog();
    }
    ReferenceTarget* GetThing() override { return thing; }
    void SetTime(TimeValue) override {}
    void ReloadDialog() override { ShowParamValues(page, Block()); }
    void ActivateDlg(BOOL) override {}
    void DeleteThis() override {
        if (page) mtlParams->DeleteRollupPage(page);
        delete this;
    }

private:
    IParamBlock2* Block() {
        RefTargetHandle ref = thing ? thing->GetReference(blockDesc->ref_no) : NULL;
        if (!ref || ref->SuperClassID() != PARAMETER_BLOCK2_CLASS_ID) return NULL;
        auto* block = static_cast<IParamBlock2*>(ref);
        return block->GetDesc() == blockDesc ? block : NULL;
    }

    static INT_PTR CALLBACK DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == WM_INITDIALOG) {
            auto* dlg = reinterpret_cast<AutoMParamDlg*>(lParam);
            Rollouts()[hWnd] = dlg;
            dlg->page = hWnd;
            dlg->ReloadDialog();
            return TRUE;
        }
        auto found = Rollouts().find(hWnd);
        if (found == Rollouts().end()) return FALSE;
        AutoMParamDlg* dlg = found->second;
        switch (msg) {
        case WM_COMMAND:
            return StoreControlValue(hWnd, dlg->Block(), LOWORD(wParam), HIWORD(wParam));
        case WM_DESTROY:
            dlg->page = NULL;
            Rollouts().erase(found);
            return TRUE;
        default:
            return FALSE;
        }
    }

    ClassDesc2* classDesc;
    ParamBlockDesc2* blockDesc;
    IMtlParams* mtlParams;
    ReferenceTarget* thing;
    HWND page = NULL;
};

}  // namespace

IAutoMParamDlg* CreateAutoMParamDlg(ClassDesc2* cd, ParamBlockDesc2* pbd, HWND, IMtlParams* imp,
                                    ReferenceTarget* obj) {
    if (!cd || !pbd || !imp || !(pbd->flags & P_AUTO_UI)) return NULL;
    auto* dlg = new AutoMParamDlg(cd, pbd, imp, obj);
    if (!dlg->Open()) {
        dlg->DeleteThis();
        return NULL;
    }
    return dlg;
}

}  // namespace maxhost
