// The running host: its core interface, the scene it serves, the material editor, the
// command panel's rollup pages.
#pragma once
#include "../maxapi.h"
#include "../imtledit.h"
#include "../utilapi.h"
#include <string>
#include <vector>

class MtlBase;
class ClassDesc;

namespace maxhost {

class Scene;

// The core interface (also GetCOREInterface()); an IObjParam for the command panel.
IObjParam* Core();
void SetCurrentScene(Scene* scene);
Scene* CurrentScene();
// The material editor's active slot (GetCOREInterface(MTLEDIT_INTERFACE)->GetCurMtl()).
void SetCurrentMaterial(MtlBase* mtl);
// Whether GetCOREInterface(MTLEDIT_INTERFACE) answers (tests of a host without one).
void SetMaterialEditorAvailable(bool available);

struct RollupPage {
    HWND window;
    std::string title;  // empty when the page was added with a NULL title
    int category;
};
// Rollup pages added through AddRollupPage and not yet deleted, in order.
std::vector<RollupPage> RollupPages();
int RollupMouseMessageCount();

// Opens a utility as the Utilities panel does (Create, BeginEditParams) and closes it
// (EndEditParams, DeleteThis).
UtilityObj* OpenUtility(ClassDesc* utilityDesc);
void CloseUtility(UtilityObj* utility);

}  // namespace maxhost
