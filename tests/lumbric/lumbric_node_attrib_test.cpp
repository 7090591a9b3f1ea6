// The node attribute "QZ Script", reached through the linked code (the library never
// registers it) with the library's resources.
#include "lumbric_fixture.h"
#include "node_cust_attrib.h"

namespace lumbric {
namespace {

// Makes the script attribute straight from the linked descriptor g_nodeAttribDesc and checks its
// text block, its rollout, its clone and the dialog procedure. SetUp stores the resource handle
// first, because the class's names and dialog are read through g_hInstance. Rollout tests call
// BeginEditParams, which sets hPanel and ip, and then work on edit control 1040. The accelerator
// switch is shared by all tests of the process, so each test leaves it on.
class NodeCustAttribTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_hInstance = LumbricResources();
        maxhost::ClearRecords();
        ca = static_cast<NodeCustAttrib*>(g_nodeAttribDesc.Create(FALSE));
        ASSERT_NE(ca, nullptr);
    }

    void TearDown() override
    {
        // EndEditParams clears hPanel, so a test that closed the rollout itself doesn't close it
        // twice.
        if (ca->hPanel) ca->EndEditParams(maxhost::Core(), 0, NULL);
        ca->DeleteThis();
        EnableAccelerators();
    }

    void Type(const std::string& text)
    {
        maxhost::UiAction action;
        action.kind = maxhost::UiAction::Set;
        action.id = 1040;
        action.text = text;
        // Needs an open rollout, since hPanel is null before BeginEditParams.
        maxhost::ApplyUiAction(ca->hPanel, action);
    }

    NodeCustAttrib* ca = NULL;
};

TEST_F(NodeCustAttribTest, DescriptorIsNeverListedButDescribesTheClass)
{
    EXPECT_EQ(g_nodeAttribDesc.IsPublic(), TRUE);
    EXPECT_STREQ(g_nodeAttribDesc.ClassName(), "QZ Script");
    EXPECT_STREQ(g_nodeAttribDesc.Category(), "");
    EXPECT_STREQ(g_nodeAttribDesc.InternalName(), "NodeCustAttrib");
    EXPECT_EQ(g_nodeAttribDesc.SuperClassID(), SClass_ID(CUST_ATTRIB_CLASS_ID));
    EXPECT_EQ(g_nodeAttribDesc.ClassID(), Class_ID(0x30352261, 0x5AA200C0));
    EXPECT_EQ(g_nodeAttribDesc.HInstance(), LumbricResources());
    // Runs from -1 to 3 to cover the two listed indexes and the ones just outside them.
    for (int i = -1; i < 4; ++i) EXPECT_NE(LibClassDesc(i), &g_nodeAttribDesc) << i;

    ParamBlockDesc2* pbd = ca->pblock->GetDesc();
    EXPECT_EQ(pbd, &g_scriptParamBlockDesc);
    EXPECT_STREQ(pbd->int_name, "Ogre Script");
    EXPECT_EQ(pbd->flags, P_AUTO_CONSTRUCT | P_AUTO_UI);
    EXPECT_EQ(pbd->dlg_template, 108);
    EXPECT_EQ(pbd->title, 23);
    ASSERT_EQ(pbd->Count(), 1);
    EXPECT_STREQ(pbd->paramdefs[0].int_name, "QZ Script");
    EXPECT_EQ(pbd->paramdefs[0].type, TYPE_STRING);
    EXPECT_EQ(pbd->paramdefs[0].local_name, 23);
    EXPECT_EQ(pbd->paramdefs[0].ctrl_type, TYPE_EDITBOX);
    EXPECT_EQ(pbd->paramdefs[0].ctrl_IDs[0], 1040);
    EXPECT_EQ(ca->pblock->GetStr(0), nullptr) << "no default text";

    // The class name is looked up at each call, so without a handle it turns null; the next SetUp
    // stores the handle again.
    g_hInstance = NULL;
    EXPECT_EQ(g_nodeAttribDesc.ClassName(), nullptr);
}

TEST_F(NodeCustAttribTest, AnswersForItsBlockInterfacesAndSubAnims)
{
    IParamBlock2* pb = ca->pblock;
    ASSERT_NE(pb, nullptr);
    EXPECT_STREQ(ca->GetName(), "Ogre Script");
    EXPECT_EQ(ca->GetParamBlock(0), pb);
    // GetParamBlock ignores its index and gives the one block for 3 as well, while the lookup by
    // ID answers for 0 only.
    EXPECT_EQ(ca->GetParamBlock(3), pb);
    EXPECT_EQ(ca->GetParamBlockByID(0), pb);
    EXPECT_EQ(ca->GetParamBlockByID(1), nullptr);
    EXPECT_EQ(ca->GetReference(0), pb);
    EXPECT_EQ(ca->GetReference(1), nullptr);
    EXPECT_EQ(ca->NumSubs(), 1);
    EXPECT_EQ(ca->SubAnim(0), pb);
    EXPECT_EQ(ca->SubAnim(2), pb);
    EXPECT_EQ(std::string(ca->SubAnimName(0)), "");
    // Both numbers lead to the object itself, so the result can be cast straight back to
    // NodeCustAttrib.
    EXPECT_EQ(ca->GetInterface(ULONG(0x66B073EA)), static_cast<void*>(ca));
    EXPECT_EQ(ca->GetInterface(ULONG(0x02F96F73)), static_cast<void*>(ca));
    EXPECT_EQ(ca->GetInterface(ULONG(I_SUBMAP)), nullptr);
}

TEST_F(NodeCustAttribTest, RolloutShowsTheWholeStoredText)
{
    const std::string script = "material Stone\r\n{\r\n\ttechnique\r\n\t{\r\n\t}\r\n}";
    // Stored before the rollout opens, because opening is what copies the text into the control.
    ca->pblock->SetValue(0, 0, script.c_str());
    ca->BeginEditParams(maxhost::Core(), 0, NULL);
    ASSERT_NE(ca->hPanel, nullptr);
    EXPECT_EQ(ca->ip, maxhost::Core());
    EXPECT_EQ(maxhost::TemplateId(ca->hPanel), 108);
    EXPECT_EQ(maxhost::ControlText(ca->hPanel, 1040), script);
    std::vector<maxhost::RollupPage> pages = maxhost::RollupPages();
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.back().title, "Script Text");

    Type("changed");  // what is typed stays in the control
    // The block still holds the text from before the typing: the edit control doesn't write back.
    EXPECT_EQ(std::string(ca->pblock->GetStr(0)), script);
}

TEST_F(NodeCustAttribTest, RolloutWithoutTextLeavesTheEditEmpty)
{
    ca->BeginEditParams(maxhost::Core(), 0, NULL);
    EXPECT_EQ(maxhost::ControlText(ca->hPanel, 1040), "");
}

TEST_F(NodeCustAttribTest, AcceleratorsStayOffWhileTheRolloutIsUsed)
{
    ca->BeginEditParams(maxhost::Core(), 0, NULL);
    EXPECT_FALSE(AcceleratorsEnabled());
    EnableAccelerators();  // something else turned them on
    // Typing reaches the dialog procedure as a command, which turns the accelerators off again.
    Type("x");
    EXPECT_FALSE(AcceleratorsEnabled());

    // Kept aside because EndEditParams clears hPanel; the handle is needed below to see that the
    // window is gone, which TemplateId reports as -1.
    HWND page = ca->hPanel;
    ca->EndEditParams(maxhost::Core(), 0, NULL);
    EXPECT_TRUE(AcceleratorsEnabled());
    EXPECT_EQ(ca->hPanel, nullptr);
    EXPECT_EQ(ca->ip, nullptr);
    EXPECT_EQ(maxhost::TemplateId(page), -1);
}

TEST_F(NodeCustAttribTest, CloneHoldsItsOwnCopyOfTheText)
{
    ca->pblock->SetValue(0, 0, "first");
    RemapDir* remap = NewRemapDir();
    auto* copy = static_cast<NodeCustAttrib*>(remap->CloneRef(ca));
    remap->DeleteThis();
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->pblock, ca->pblock);
    // Written after cloning, so text shared between the two blocks would change the original as
    // well.
    copy->pblock->SetValue(0, 0, "second");
    EXPECT_EQ(std::string(ca->pblock->GetStr(0)), "first");
    EXPECT_EQ(std::string(copy->pblock->GetStr(0)), "second");
    copy->DeleteThis();
}

struct ScriptMessageCase {
    const char* name;
    UINT msg;
    WPARAM wParam;
    INT_PTR result;
    bool acceleratorsOff;
};

TEST(ScriptDlgProcTest, CommandsAndMouseMessagesTurnTheAcceleratorsOff)
{
    // MAKEWPARAM puts the control ID in the low word and the notification code in the high word.
    // Commands count whatever their control, as ID 7 shows; init and destroy are answered with
    // TRUE but leave the accelerators alone.
    const ScriptMessageCase cases[] = {
        {"init", WM_INITDIALOG, 0, TRUE, false},
        {"destroy", WM_DESTROY, 0, TRUE, false},
        {"edit change", WM_COMMAND, MAKEWPARAM(1040, EN_CHANGE), TRUE, true},
        {"other command", WM_COMMAND, MAKEWPARAM(7, BN_CLICKED), TRUE, true},
        {"mouse move", WM_MOUSEMOVE, 0, TRUE, true},
        {"button down", WM_LBUTTONDOWN, 0, TRUE, true},
        {"button up", WM_LBUTTONUP, 0, TRUE, true},
        {"other message", WM_SETTEXT, 0, FALSE, false},
        {"close", WM_CLOSE, 0, FALSE, false},
    };
    for (const ScriptMessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Turned on before every row, or the "off" of one row would carry over into the next.
        EnableAccelerators();
        EXPECT_EQ(ScriptDlgProc(NULL, c.msg, c.wParam, 0), c.result);
        EXPECT_EQ(AcceleratorsEnabled() == FALSE, c.acceleratorsOff);
    }
    EnableAccelerators();
}

}  // namespace
}  // namespace lumbric
