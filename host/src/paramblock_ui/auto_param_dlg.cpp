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

// What a rollout shows: the edited object and its block, both referenced so that neither
// goes away while the rollout is open (an attribute removed from its material meanwhile
// lives on until the rollout closes). A change of the block shows in the rollout.
class ShownThing : public ReferenceMaker {
public:
    enum { THING_REF, BLOCK_REF, NUM_REFS };

    explicit ShownThing(HWND* rolloutPage) : page(rolloutPage) {}
    ~ShownThing() override { DeleteAllRefsFromMe(); }

    void Show(ReferenceTarget* obj, ParamBlockDesc2* pbd) {
        ReplaceReference(THING_REF, obj);
        ReplaceReference(BLOCK_REF, BlockOf(obj, pbd));
    }

    int NumRefs() override { return NUM_REFS; }
    RefTargetHandle GetReference(int i) override {
        return i == THING_REF ? thing : i == BLOCK_REF ? block : NULL;
    }
    void SetReference(int i, RefTargetHandle target) override {
        if (i == THING_REF) thing = target;
        if (i == BLOCK_REF) block = static_cast<IParamBlock2*>(target);
    }
    RefResult NotifyRefChanged(Interval, RefTargetHandle target, PartID&, RefMessage message) override {
        if (target == block && message == REFMSG_CHANGE) ShowParamValues(*page, block);
        return REF_SUCCEED;
    }

    ReferenceTarget* thing = NULL;
    IParamBlock2* block = NULL;

private:
    // The object's block of this description, held as reference ref_no.
    static IParamBlock2* BlockOf(ReferenceTarget* obj, ParamBlockDesc2* pbd) {
        RefTargetHandle ref = obj ? obj->GetReference(pbd->ref_no) : NULL;
        if (!ref || ref->SuperClassID() != PARAMETER_BLOCK2_CLASS_ID) return NULL;
        auto* found = static_cast<IParamBlock2*>(ref);
        return found->GetDesc() == pbd ? found : NULL;
    }

    HWND* page;
};

class AutoMParamDlg : public IAutoMParamDlg {
public:
    AutoMParamDlg(ClassDesc2* cd, ParamBlockDesc2* pbd, IMtlParams* imp, ReferenceTarget* obj)
        : classDesc(cd), blockDesc(pbd), mtlParams(imp), shown(&page) {
        shown.Show(obj, pbd);
    }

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
        shown.Show(m, blockDesc);
        ReloadDialog();
    }
    ReferenceTarget* GetThing() override { return shown.thing; }
    void SetTime(TimeValue) override {}
    void ReloadDialog() override { ShowParamValues(page, shown.block); }
    void ActivateDlg(BOOL) override {}
    void DeleteThis() override {
        if (page) mtlParams->DeleteRollupPage(page);
        delete this;
    }

private:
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
            return StoreControlValue(hWnd, dlg->shown.block, LOWORD(wParam), HIWORD(wParam));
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
    HWND page = NULL;
    ShownThing shown;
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
