// The running host's core interface: the current scene and time settings, the command
// panel's rollup pages, the material editor and the keyboard accelerators.
#include "maxhost/core_interface.h"
#include "maxhost/scene.h"
#include <algorithm>

namespace maxhost {
namespace {

// The available flag does not affect these methods; it decides whether GetCOREInterface(id) hands
// the interface out at all.
class MtlEditInterface : public IMtlEditInterface {
public:
    Interface_ID GetID() override { return MTLEDIT_INTERFACE; }
    MtlBase* GetCurMtl() override { return current; }
    MtlBase* current = NULL;
    bool available = true;
};

// The command panel has no window of its own here: rollup pages are top-level windows.
class CoreInterface : public IObjParam {
public:
    HWND GetMAXHWnd() override { return NULL; }
    INode* GetRootNode() override { return scene ? scene->GetRootNode() : NULL; }
    Interval GetAnimRange() override {
        // Without a scene the range is frames 0 to 100 at the fallback rate: with 160 ticks per
        // frame, 0 to 16000.
        return scene ? scene->animationRange : Interval(0, 100 * GetTicksPerFrame());
    }
    TimeValue GetTime() override { return 0; }
    // The viewport is a member of the core and stays its property, so ReleaseViewport has nothing
    // to free.
    ViewExp* GetActiveViewport() override { return &viewport; }
    void ReleaseViewport(ViewExp*) override {}

    HWND AddRollupPage(HINSTANCE hInst, const MCHAR* dlgTemplate, DLGPROC dlgProc,
                       const MCHAR* title, LPARAM param, DWORD, int category) override {
        // CreateDialogParamA sends WM_INITDIALOG to dlgProc before it returns, with param as its
        // lParam. During that message the page is therefore not yet in the pages list.
        HWND page = CreateDialogParamA(hInst, dlgTemplate, GetMAXHWnd(), dlgProc, param);
        if (page) pages.push_back(RollupPage{page, title ? title : "", category});
        return page;
    }

    void DeleteRollupPage(HWND hRollup) override {
        auto page = std::find_if(pages.begin(), pages.end(),
                                 [hRollup](const RollupPage& p) { return p.window == hRollup; });
        if (page == pages.end()) return;
        // The entry goes first because DestroyWindow sends messages to the dialog procedure. A
        // nested call for the same page then finds no entry and returns instead of destroying the
        // window twice.
        pages.erase(page);
        DestroyWindow(hRollup);
    }

    void RollupMouseMessage(HWND, UINT, WPARAM, LPARAM) override { ++mouseMessages; }

    Scene* scene = NULL;
    int ticksPerFrame = 160;  // used while no scene is current
    bool acceleratorsEnabled = true;
    std::vector<RollupPage> pages;
    int mouseMessages = 0;
    MtlEditInterface mtlEdit;
    ViewExp viewport;
};

// The one core object, built on first use. The free functions below all work on it, so scene,
// material and accelerator state are shared by the whole process.
CoreInterface& TheCore() {
    static CoreInterface core;
    return core;
}

class UtilityPanel : public IUtil {
public:
    void CloseUtility() override {
        // The qualifier is needed: inside this class the plain name CloseUtility means the member,
        // which takes no argument.
        if (open) maxhost::CloseUtility(open);
    }
    UtilityObj* open = NULL;
};

UtilityPanel& TheUtilityPanel() {
    static UtilityPanel panel;
    return panel;
}

}  // namespace

IObjParam* Core() { return &TheCore(); }
void SetCurrentScene(Scene* scene) { TheCore().scene = scene; }
Scene* CurrentScene() { return TheCore().scene; }
void SetCurrentMaterial(MtlBase* mtl) { TheCore().mtlEdit.current = mtl; }
void SetMaterialEditorAvailable(bool available) { TheCore().mtlEdit.available = available; }
std::vector<RollupPage> RollupPages() { return TheCore().pages; }
int RollupMouseMessageCount() { return TheCore().mouseMessages; }

UtilityObj* OpenUtility(ClassDesc* utilityDesc) {
    if (!utilityDesc) return NULL;
    auto* utility = static_cast<UtilityObj*>(utilityDesc->Create(FALSE));
    if (!utility) return NULL;
    // Set before BeginEditParams, so the panel already knows this utility while its parameters are
    // being opened. A utility opened earlier is not closed; the panel just stops tracking it.
    TheUtilityPanel().open = utility;
    utility->BeginEditParams(Core(), &TheUtilityPanel());
    return utility;
}

void CloseUtility(UtilityObj* utility) {
    if (!utility) return;
    UtilityPanel& panel = TheUtilityPanel();
    // The panel lets go before EndEditParams, so a CloseUtility call on the panel from there finds
    // nothing open and does not recurse. With A opened and then B, closing A leaves B as the open
    // one.
    if (panel.open == utility) panel.open = NULL;
    utility->EndEditParams(Core(), &panel);
    utility->DeleteThis();
}

}  // namespace maxhost

Interface* GetCOREInterface() { return maxhost::Core(); }

FPInterface* GetCOREInterface(Interface_ID id) {
    auto& mtlEdit = maxhost::TheCore().mtlEdit;
    // Other ids, and the material editor while it is marked unavailable, give NULL, so callers
    // have to test the result.
    if (id == MTLEDIT_INTERFACE && mtlEdit.available) return &mtlEdit;
    return NULL;
}

int GetTicksPerFrame() {
    maxhost::Scene* scene = maxhost::CurrentScene();
    return scene ? scene->ticksPerFrame : maxhost::TheCore().ticksPerFrame;
}

// Writes where GetTicksPerFrame reads: the current scene, or the fallback when there is none. The
// two values are independent, so a rate set without a scene does not carry over to a scene made
// current later.
void SetTicksPerFrame(int ticks) {
    maxhost::Scene* scene = maxhost::CurrentScene();
    if (scene)
        scene->ticksPerFrame = ticks;
    else
        maxhost::TheCore().ticksPerFrame = ticks;
}

void DisableAccelerators() { maxhost::TheCore().acceleratorsEnabled = false; }
void EnableAccelerators() { maxhost::TheCore().acceleratorsEnabled = true; }
BOOL AcceleratorsEnabled() { return maxhost::TheCore().acceleratorsEnabled; }
