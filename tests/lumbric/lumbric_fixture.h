// Helpers of the material attributes tests: the library loaded as the host loads it, with
// its classes registered, scenes made from small texts, and the host's records reset.
#pragma once
#include "custattrib.h"
#include "hold.h"
#include "maxhost/core_interface.h"
#include "maxhost/plugins.h"
#include "maxhost/records.h"
#include "maxhost/resources.h"
#include "maxhost/scene.h"
#include "maxhost/ui_script.h"
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace lumbric {

const Class_ID kMatAttribClassID(0x389D4B26, 0x492D2E2A);

inline std::string LibraryPath()
{
    return std::string(TEST_PLUGIN_DIR) + "/Lumbric.dlu";
}

// The module handle of the library's resource file, for the linked code.
inline HINSTANCE LumbricResources()
{
    static HINSTANCE module = maxhost::ModuleFromResFile(LUMBRIC_RES);
    return module;
}

// A scene with one material "m" whose customAttributes entry is the given JSON
// (empty: no container).
inline std::string MaterialScene(const std::string& attributes)
{
    std::string entry = attributes.empty() ? "" : ", \"customAttributes\": " + attributes;
    return "{ \"materials\": [ { \"id\": \"m\", \"name\": \"Stone\", \"class\": \"standard\"" + entry +
           " } ], \"nodes\": [] }";
}

// A scene-defined attribute of another class, with one whole-number parameter.
inline std::string OtherAttribute(const std::string& className)
{
    return "{ \"className\": \"" + className +
           "\", \"parameters\": [ { \"id\": 6, \"name\": \"DataIDSpinner\", \"type\": \"int\", "
           "\"value\": 3 } ] }";
}

// Loads the library in every test and unloads it afterwards; the scene, the undo stack and
// the material editor's slot are emptied before the library goes.
class LoadedLumbricTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        maxhost::ClearRecords();
        library = std::make_unique<maxhost::PluginLibrary>(LibraryPath());
        for (int i = 0; i < library->NumberOfClasses(); ++i)
            maxhost::RegisterClassDesc(library->ClassDescAt(i));
    }

    void TearDown() override
    {
        maxhost::CloseUtility(utility);
        maxhost::SetCurrentMaterial(NULL);
        maxhost::SetMaterialEditorAvailable(true);
        maxhost::SetUiScript({});
        theHold.ClearUndo();
        scene.reset();
        for (int i = 0; i < library->NumberOfClasses(); ++i)
            maxhost::UnregisterClassDesc(library->ClassDescAt(i));
        library.reset();
        maxhost::ClearRecords();
    }

    // Loads the scene and makes its material "m" the material editor's current one.
    Mtl* UseMaterial(const std::string& attributes)
    {
        scene = maxhost::LoadSceneText(MaterialScene(attributes), "test.json");
        Mtl* mtl = scene->FindMaterial("m");
        maxhost::SetCurrentMaterial(mtl);
        return mtl;
    }

    // Opens "Ravo Devuz" as the Utilities panel does; returns its rollout.
    HWND OpenUtility()
    {
        utility = maxhost::OpenUtility(library->ClassDescAt(0));
        std::vector<maxhost::RollupPage> pages = maxhost::RollupPages();
        return pages.empty() ? NULL : pages.back().window;
    }

    void Click(HWND window, int id)
    {
        maxhost::UiAction action;
        action.kind = maxhost::UiAction::Click;
        action.id = id;
        maxhost::ApplyUiAction(window, action);
    }

    // A new material attribute made through the loaded library.
    CustAttrib* NewMatAttrib()
    {
        return static_cast<CustAttrib*>(CreateInstance(CUST_ATTRIB_CLASS_ID, kMatAttribClassID));
    }

    std::unique_ptr<maxhost::PluginLibrary> library;
    std::unique_ptr<maxhost::Scene> scene;
    UtilityObj* utility = NULL;
};

// Class names of the attributes of a container, in order ("" for one without block 0).
inline std::vector<std::string> AttribClasses(Animatable* owner)
{
    std::vector<std::string> names;
    ICustAttribContainer* cc = owner->GetCustAttribContainer();
    for (int i = 0; cc && i < cc->GetNumCustAttribs(); ++i) {
        IParamBlock2* pb = cc->GetCustAttrib(i)->GetParamBlock(0);
        const char* name = pb && pb->GetDesc()->cd ? pb->GetDesc()->cd->ClassName() : NULL;
        names.push_back(name ? name : "");
    }
    return names;
}

}  // namespace lumbric
