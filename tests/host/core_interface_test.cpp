// The core interface: material editor, time settings, rollup pages, utilities, accelerators.
#include "imtl.h"
#include "imtledit.h"
#include "iparamb2.h"
#include "maxhost/core_interface.h"
#include "maxhost/resources.h"
#include "maxhost/scene.h"
#include "maxhost/ui_script.h"
#include "data/test_dialogs_ids.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <string>

namespace {

TEST(CoreInterface, CoreInterfaceAndMaterialEditor) {
    EXPECT_EQ(static_cast<Interface*>(maxhost::Core()), GetCOREInterface());
    auto* editor = static_cast<IMtlEditInterface*>(GetCOREInterface(MTLEDIT_INTERFACE));
    ASSERT_NE(nullptr, editor);
    EXPECT_EQ(MTLEDIT_INTERFACE, editor->GetID());
    // An ID that no interface has gives null, so callers must check the result before casting and
    // using it.
    EXPECT_EQ(nullptr, GetCOREInterface(Interface_ID(1, 2)));

    MtlBase material;
    maxhost::SetCurrentMaterial(&material);
    EXPECT_EQ(&material, editor->GetCurMtl());
    // Switching the editor off affects the lookup, which then gives null. The pointer fetched
    // earlier is used again once the editor is back.
    maxhost::SetMaterialEditorAvailable(false);
    EXPECT_EQ(nullptr, GetCOREInterface(MTLEDIT_INTERFACE));
    maxhost::SetMaterialEditorAvailable(true);
    // The host holds a pointer to a local object here, so it must be cleared before the material
    // goes out of scope.
    maxhost::SetCurrentMaterial(nullptr);
    EXPECT_EQ(nullptr, editor->GetCurMtl());
}

TEST(CoreInterface, TimeSettingsFollowTheCurrentScene) {
    EXPECT_EQ(160, GetTicksPerFrame());
    EXPECT_EQ(Interval(0, 100 * 160), GetCOREInterface()->GetAnimRange());
    // Without a current scene the value is kept by the host and outlasts this test, so it is put
    // back to 160. The checks below and other tests count on that default.
    SetTicksPerFrame(200);
    EXPECT_EQ(200, GetTicksPerFrame());
    SetTicksPerFrame(160);

    maxhost::Scene scene;
    scene.ticksPerFrame = 192;
    scene.animationRange = Interval(-960, 4800);
    maxhost::SetCurrentScene(&scene);
    EXPECT_EQ(192, GetTicksPerFrame());
    EXPECT_EQ(Interval(-960, 4800), GetCOREInterface()->GetAnimRange());
    EXPECT_EQ(scene.GetRootNode(), GetCOREInterface()->GetRootNode());
    // With a current scene the value goes into that scene. The host's own setting stays as it was,
    // which is why 160 and not 80 is read after the scene is taken away.
    SetTicksPerFrame(80);
    EXPECT_EQ(80, scene.ticksPerFrame);
    // The scene is a local variable, so the host must let go of it before it is destroyed. Without
    // a scene there is no root node and the lookup gives null.
    maxhost::SetCurrentScene(nullptr);
    EXPECT_EQ(160, GetTicksPerFrame());
    EXPECT_EQ(nullptr, GetCOREInterface()->GetRootNode());
}

TEST(CoreInterface, RollupPagesAreRecordedUntilDeleted) {
    HINSTANCE module = maxhost::ModuleFromResFile(TEST_DIALOGS_RES);
    Interface* ip = GetCOREInterface();
    HWND titled = ip->AddRollupPage(module, MAKEINTRESOURCE(IDD_PAGE), nullptr, "Ogre Materials");
    // The last argument is the page's category; the titled page leaves it out and gets
    // ROLLUP_CAT_STANDARD. A null title is recorded as empty text.
    HWND untitled =
        ip->AddRollupPage(module, MAKEINTRESOURCE(IDD_PAGE), nullptr, nullptr, 0, 0, 1234);
    ASSERT_NE(nullptr, titled);
    ASSERT_NE(nullptr, untitled);
    EXPECT_EQ(IDD_PAGE, maxhost::TemplateId(titled));

    std::vector<maxhost::RollupPage> pages = maxhost::RollupPages();
    ASSERT_EQ(2u, pages.size());
    EXPECT_EQ(titled, pages[0].window);
    EXPECT_EQ("Ogre Materials", pages[0].title);
    EXPECT_EQ(ROLLUP_CAT_STANDARD, pages[0].category);
    EXPECT_EQ("", pages[1].title);
    EXPECT_EQ(1234, pages[1].category);

    ip->DeleteRollupPage(titled);
    // RollupPages is read again after the deletion, since the vector fetched before is a copy that
    // still lists both pages.
    pages = maxhost::RollupPages();
    ASSERT_EQ(1u, pages.size());
    EXPECT_EQ(untitled, pages[0].window);
    std::vector<HWND> open = maxhost::OpenWindows();
    // Deleting a page closes its window as well as removing the record, so the handle must not be
    // used afterwards.
    EXPECT_EQ(open.end(), std::find(open.begin(), open.end(), titled));
    ip->DeleteRollupPage(untitled);
    EXPECT_TRUE(maxhost::RollupPages().empty());

    // A template that the module lacks gives a null window and leaves no record behind.
    EXPECT_EQ(nullptr, ip->AddRollupPage(module, MAKEINTRESOURCE(999), nullptr, "none"));
    EXPECT_TRUE(maxhost::RollupPages().empty());
    maxhost::UnregisterModule(module);
}

TEST(CoreInterface, RollupMouseMessagesAreCounted) {
    // The counter runs on across tests, so the test checks the increase and not the total.
    // Messages other than mouse messages count too, as WM_COMMAND shows.
    int before = maxhost::RollupMouseMessageCount();
    GetCOREInterface()->RollupMouseMessage(nullptr, WM_LBUTTONDOWN, 0, 0);
    GetCOREInterface()->RollupMouseMessage(nullptr, WM_COMMAND, 0, 0);
    EXPECT_EQ(before + 2, maxhost::RollupMouseMessageCount());
}

TEST(CoreInterface, AcceleratorsSwitchOffAndOn) {
    EXPECT_EQ(TRUE, AcceleratorsEnabled());
    DisableAccelerators();
    // Switching off twice is undone by switching on once: this is a plain switch, not a count of
    // nested calls.
    DisableAccelerators();
    EXPECT_EQ(FALSE, AcceleratorsEnabled());
    EnableAccelerators();
    EXPECT_EQ(TRUE, AcceleratorsEnabled());
}

// A utility that notes the panel's calls.
class NotingUtility : public UtilityObj {
public:
    void BeginEditParams(Interface* i, IUtil* u) override {
        calls += "begin ";
        ip = i;
        iu = u;
    }
    void EndEditParams(Interface* i, IUtil* u) override {
        // The pointers must be the ones given to BeginEditParams. If they differ, another word
        // enters the log and the comparison in the test fails.
        calls += (i == ip && u == iu) ? "end " : "end-with-other-interfaces ";
    }
    // The object is a global, so it just notes the call; deleting it here would free memory that
    // did not come from new.
    void DeleteThis() override { calls += "delete "; }
    std::string calls;
    Interface* ip = nullptr;
    // Kept after BeginEditParams so that the test can close the utility from the inside, as a
    // Close button would.
    IUtil* iu = nullptr;
};

NotingUtility notingUtility;

class NotingUtilityDesc : public ClassDesc {
public:
    int IsPublic() override { return 1; }
    // The same global object is handed out at each call, which lets the test read its log after
    // the panel has let go of it. The log must therefore be cleared between runs.
    void* Create(BOOL) override { return &notingUtility; }
    const MCHAR* ClassName() override { return "Noting"; }
    SClass_ID SuperClassID() override { return UTILITY_CLASS_ID; }
    Class_ID ClassID() override { return Class_ID(0x7E57, 0x7E57); }
    const MCHAR* Category() override { return ""; }
};

TEST(CoreInterface, UtilitiesOpenAndCloseAsThePanelDoes) {
    NotingUtilityDesc desc;
    notingUtility.calls.clear();
    UtilityObj* utility = maxhost::OpenUtility(&desc);
    ASSERT_EQ(&notingUtility, utility);
    EXPECT_EQ(static_cast<Interface*>(maxhost::Core()), notingUtility.ip);
    ASSERT_NE(nullptr, notingUtility.iu);
    maxhost::CloseUtility(utility);
    // The host ends the editing before it releases the utility. The order matters because a real
    // utility may free itself in DeleteThis and could not take another call.
    EXPECT_EQ("begin end delete ", notingUtility.calls);

    // The utility may close itself through its IUtil.
    notingUtility.calls.clear();
    maxhost::OpenUtility(&desc);
    // Closing from the inside runs the same sequence once, including the release, so no
    // maxhost::CloseUtility may follow.
    notingUtility.iu->CloseUtility();
    EXPECT_EQ("begin end delete ", notingUtility.calls);
}

}  // namespace
