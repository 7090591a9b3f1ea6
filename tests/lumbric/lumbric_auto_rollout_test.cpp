// The host's automatic rollouts beyond the material attribute's: an edit box bound to a
// string parameter, and descriptions the host cannot build a rollout for.
#include "lumbric_fixture.h"
#include "node_cust_attrib.h"
#include <algorithm>

namespace lumbric {
namespace {

// The material editor's side of the rollouts, as small as the host needs.
class TestMtlParams : public IMtlParams {
public:
    // Builds a real dialog from the template and keeps its handle so that tests can reach the
    // page. The title is noted even if no page could be made, and a missing one as (none). param
    // goes on to the dialog procedure with WM_INITDIALOG.
    HWND AddRollupPage(HINSTANCE hInst, const MCHAR* dlgTemplate, DLGPROC dlgProc, const MCHAR* title,
                       LPARAM param, DWORD, int) override
    {
        titles.push_back(title ? title : "(none)");
        HWND page = CreateDialogParamA(hInst, dlgTemplate, NULL, dlgProc, param);
        if (page) pages.push_back(page);
        return page;
    }
    // Takes the handle off the list before destroying the window, so pages does not keep a dead
    // one. A handle that is not listed leaves the list as it is.
    void DeleteRollupPage(HWND hRollup) override
    {
        pages.erase(std::remove(pages.begin(), pages.end(), hRollup), pages.end());
        DestroyWindow(hRollup);
    }
    std::vector<HWND> pages;
    std::vector<std::string> titles;
};

// A bare class description to attach parameter block descriptions to. Create returns NULL, as the
// tests need no object of the class.
class ProbeClassDesc : public ClassDesc2 {
public:
    int IsPublic() override { return FALSE; }
    void* Create(BOOL) override { return NULL; }
    const MCHAR* ClassName() override { return "Probe"; }
    SClass_ID SuperClassID() override { return CUST_ATTRIB_CLASS_ID; }
    Class_ID ClassID() override { return Class_ID(0x7E570001, 0); }
    const MCHAR* Category() override { return ""; }
    HINSTANCE HInstance() override { return LumbricResources(); }
};

class AutoRolloutTest : public ::testing::Test {
protected:
    void SetUp() override { g_hInstance = LumbricResources(); }
    TestMtlParams params;
};

TEST_F(AutoRolloutTest, EditBoxShowsAndStoresTheText)
{
    auto* mtl = new maxhost::SceneMtl(Class_ID(DMTL_CLASS_ID, 0), "m");
    // The container has to exist before the next lines fetch it and append to it.
    mtl->AllocCustAttribContainer();
    NodeCustAttrib* ca = static_cast<NodeCustAttrib*>(g_nodeAttribDesc.Create(FALSE));
    mtl->GetCustAttribContainer()->AppendCustAttrib(ca);
    // Set before the rollout is made, so the text first shown must have come from the block.
    ca->pblock->SetValue(0, 0, "line one\r\nline two");
    IAutoMParamDlg* dlg = g_nodeAttribDesc.CreateParamDlgs(NULL, &params, ca);
    ASSERT_NE(dlg, nullptr);
    ASSERT_EQ(params.pages.size(), 1u);
    HWND page = params.pages[0];
    EXPECT_EQ(params.titles[0], "Script Text");
    EXPECT_EQ(dlg->GetThing(), ca);
    EXPECT_EQ(dlg->ClassID(), g_nodeAttribDesc.ClassID());
    EXPECT_EQ(maxhost::ControlText(page, 1040), "line one\r\nline two");

    maxhost::UiAction typed;
    typed.kind = maxhost::UiAction::Set;
    typed.id = 1040;
    typed.text = "new text";
    // Acts as a user typing into control 1040, and the new text must reach the block.
    maxhost::ApplyUiAction(page, typed);
    EXPECT_EQ(std::string(ca->pblock->GetStr(0)), "new text");

    ca->pblock->SetValue(0, 0, "set elsewhere");  // the rollout follows the block
    EXPECT_EQ(maxhost::ControlText(page, 1040), "set elsewhere");

    // Deleting the dialog must remove its page through DeleteRollupPage and destroy the window,
    // after which TemplateId gives -1. The block keeps its text. The material goes last, because
    // its attribute is still read here.
    dlg->DeleteThis();
    EXPECT_TRUE(params.pages.empty());
    EXPECT_EQ(maxhost::TemplateId(page), -1);
    EXPECT_EQ(std::string(ca->pblock->GetStr(0)), "set elsewhere");
    mtl->DeleteThis();
}

TEST_F(AutoRolloutTest, NoRolloutWithoutAutoUiOrTemplate)
{
    ProbeClassDesc cd;
    // The constructor ties the description to cd, which is declared first and so outlives it.
    // P_AUTO_UI is not set, so no rollout may appear.
    ParamBlockDesc2 plain(0, "plain", &cd, P_AUTO_CONSTRUCT);
    EXPECT_EQ(cd.CreateParamDlgs(NULL, &params, NULL), nullptr);

    ParamBlockDesc2 missing(1, "missing", &cd, P_AUTO_UI);
    // Here the flag is set but the template does not exist: the result must again be null, with no
    // page left behind.
    missing.dlg_template = 9999;
    EXPECT_EQ(cd.CreateParamDlgs(NULL, &params, NULL), nullptr);
    EXPECT_TRUE(params.pages.empty());
}

}  // namespace
}  // namespace lumbric
