// The material editor's rollouts of a material's custom attributes.
#include "maxhost/material_editor.h"
#include "maxhost/ui_script.h"
#include "custattrib.h"
#include <algorithm>

namespace maxhost {

// The rollup pages of one editor window, in the order they were added.
class MaterialEditorSession::Params : public IMtlParams {
public:
    explicit Params(HWND editor) : editorWindow(editor) {}

    HWND AddRollupPage(HINSTANCE hInst, const MCHAR* dlgTemplate, DLGPROC dlgProc, const MCHAR*,
                       LPARAM param, DWORD, int) override {
        // WM_INITDIALOG reaches dlgProc inside this call, so the procedure runs before the page is
        // in the list. The title and flags are not used.
        HWND page = CreateDialogParamA(hInst, dlgTemplate, editorWindow, dlgProc, param);
        if (page) pages.push_back(page);
        return page;
    }

    void DeleteRollupPage(HWND hRollup) override {
        auto page = std::find(pages.begin(), pages.end(), hRollup);
        // A window that is not in the list is left alone, so a page already deleted through here
        // is not destroyed twice.
        if (page == pages.end()) return;
        pages.erase(page);
        DestroyWindow(hRollup);
    }

    std::vector<HWND> pages;

private:
    HWND editorWindow;
};

MaterialEditorSession::MaterialEditorSession(Mtl* mtl)
    : material(mtl), editorWindow(CreateHostWindow("Material Editor")),
      params(new Params(editorWindow)) {
    ICustAttribContainer* container = material ? material->GetCustAttribContainer() : NULL;
    for (int i = 0; container && i < container->GetNumCustAttribs(); ++i) {
        CustAttrib* attribute = container->GetCustAttrib(i);
        // Each dialog adds its pages through params; an empty attribute, or one that returns no
        // dialog, is skipped.
        ParamDlg* dlg = attribute ? attribute->CreateParamDlg(editorWindow, params.get()) : NULL;
        if (dlg) dialogs.push_back(dlg);
    }
    // A copy taken once all dialogs exist; pages deleted later stay in it.
    windows = params->pages;
}

MaterialEditorSession::~MaterialEditorSession() {
    // Dialogs go first, in reverse order of creation, as they may still remove their pages through
    // params.
    for (auto dlg = dialogs.rbegin(); dlg != dialogs.rend(); ++dlg) (*dlg)->DeleteThis();
    // Loops over a copy, because DeleteRollupPage erases from params->pages.
    for (HWND page : std::vector<HWND>(params->pages)) params->DeleteRollupPage(page);
    DestroyWindow(editorWindow);
}

const std::vector<HWND>& MaterialEditorSession::Rollouts() const { return windows; }

HWND MaterialEditorSession::RolloutWithControl(int controlId) const {
    // With the same control ID on several pages, the page added first wins.
    for (HWND window : windows)
        if (GetDlgItem(window, controlId)) return window;
    return NULL;
}

}  // namespace maxhost
