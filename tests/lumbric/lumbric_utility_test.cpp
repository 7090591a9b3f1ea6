// The "Ravo Devuz" utility, driven through its rollout as an artist presses its buttons.
#include "lumbric_fixture.h"
#include "lumbric_utility.h"

namespace lumbric {
namespace {

// Presses the buttons of a rollout in a simulated host and checks what they change: the current
// material's custom attributes, the undo entries in theHold and the message boxes shown. A fixture
// test picks a material with UseMaterial, keeps the window from OpenUtility in panel, clicks
// through Press and then reads the results. The table test at the end opens no rollout: it calls
// the dialog procedure directly and sets the interface pointer of the global utility itself for
// each row.
const int kAdd = 1001;
const int kRemove = 1007;

class LumbricUtilityTest : public LoadedLumbricTest {
protected:
    void Press(int button) { Click(panel, button); }

    // Demands exactly one box since the records were last cleared, so it also proves that earlier
    // presses in the test were silent. The owner is compared with panel, which must therefore be
    // set first. A failed ASSERT leaves only this helper, not the calling test.
    void ExpectWarning(const std::string& text)
    {
        ASSERT_EQ(maxhost::MessageBoxes().size(), 1u);
        const maxhost::MessageBoxRecord& box = maxhost::MessageBoxes()[0];
        EXPECT_EQ(box.text, text);
        EXPECT_EQ(box.caption, "Warning");
        EXPECT_EQ(box.owner, panel);
        EXPECT_EQ(box.type, UINT(MB_OK));
    }

    HWND panel = NULL;
};

TEST_F(LumbricUtilityTest, OpensItsRolloutAndClosesItAgain)
{
    panel = OpenUtility();
    std::vector<maxhost::RollupPage> pages = maxhost::RollupPages();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].title, "Ogre Materials");
    EXPECT_EQ(pages[0].category, ROLLUP_CAT_STANDARD);
    EXPECT_EQ(maxhost::TemplateId(panel), 103);

    // The check uses the difference from this count, so messages counted earlier do not matter.
    int before = maxhost::RollupMouseMessageCount();
    Press(kAdd);  // no current material: nothing to change, but the command goes on
    EXPECT_EQ(maxhost::RollupMouseMessageCount(), before + 1);

    maxhost::CloseUtility(utility);
    utility = NULL;
    EXPECT_TRUE(maxhost::RollupPages().empty());
    // The old handle serves only as a lookup key here; -1 is the answer once no window belongs to
    // it.
    EXPECT_EQ(maxhost::TemplateId(panel), -1) << "the rollout window is destroyed";
}

TEST_F(LumbricUtilityTest, AddOnMaterialWithoutContainerAppendsOneAttributeWithDefaults)
{
    Mtl* mtl = UseMaterial("");
    panel = OpenUtility();
    Press(kAdd);
    EXPECT_EQ(AttribClasses(mtl), std::vector<std::string>{"QZ Mat"});
    EXPECT_TRUE(maxhost::MessageBoxes().empty());
    ASSERT_EQ(theHold.NumUndoEntries(), 1);
    EXPECT_EQ(std::string(theHold.UndoEntryName(0)), "Add Material Custom Attribute");

    // Fetched after the press, because the button has to create the container first.
    CustAttrib* ca = mtl->GetCustAttribContainer()->GetCustAttrib(0);
    EXPECT_EQ(ca->ClassID(), kMatAttribClassID);
    EXPECT_EQ(ca->GetParamBlock(0)->GetInt(6), 0);
    EXPECT_EQ(ca->GetParamBlock(0)->GetInt(11), 5);
}

TEST_F(LumbricUtilityTest, SecondAddWarnsAndChangesNothing)
{
    Mtl* mtl = UseMaterial("[]");
    panel = OpenUtility();
    Press(kAdd);
    Press(kAdd);
    ExpectWarning("Ogre Material Properties Already Present");
    EXPECT_EQ(AttribClasses(mtl), std::vector<std::string>{"QZ Mat"});
    // The single entry comes from the first press; the refused one must not leave an empty step on
    // the undo list.
    EXPECT_EQ(theHold.NumUndoEntries(), 1);
}

TEST_F(LumbricUtilityTest, AddAfterOtherAttributesAppendsAtTheEnd)
{
    Mtl* mtl = UseMaterial("[" + OtherAttribute("Other") + ", " + OtherAttribute("QZ mat") + "]");
    panel = OpenUtility();
    Press(kAdd);  // a class name that differs only in case is not the material attribute
    EXPECT_TRUE(maxhost::MessageBoxes().empty());
    EXPECT_EQ(AttribClasses(mtl), (std::vector<std::string>{"Other", "QZ mat", "QZ Mat"}));
}

TEST_F(LumbricUtilityTest, RemoveTakesOffTheFirstMaterialAttributeOnly)
{
    Mtl* mtl = UseMaterial("[" + OtherAttribute("Other") + "]");
    ICustAttribContainer* cc = mtl->GetCustAttribContainer();
    cc->AppendCustAttrib(NewMatAttrib());
    cc->AppendCustAttrib(NewMatAttrib());
    // Both attributes have the same class name, so the values 1 and 2 tell them apart. After one
    // Remove the attribute from index 2 has moved to index 1, and reading 2 there proves that the
    // earlier one went.
    cc->GetCustAttrib(1)->GetParamBlock(0)->SetValue(6, 0, 1);
    cc->GetCustAttrib(2)->GetParamBlock(0)->SetValue(6, 0, 2);
    panel = OpenUtility();

    Press(kRemove);
    EXPECT_EQ(AttribClasses(mtl), (std::vector<std::string>{"Other", "QZ Mat"}));
    EXPECT_EQ(cc->GetCustAttrib(1)->GetParamBlock(0)->GetInt(6), 2);
    // Appending and setting values directly above left no undo entry; this one is the button's.
    ASSERT_EQ(theHold.NumUndoEntries(), 1);
    EXPECT_EQ(std::string(theHold.UndoEntryName(0)), "Remove Material Custom Attribute");

    Press(kRemove);
    EXPECT_EQ(AttribClasses(mtl), std::vector<std::string>{"Other"});
    EXPECT_TRUE(maxhost::MessageBoxes().empty());
}

TEST_F(LumbricUtilityTest, RemoveWithoutMaterialAttributeWarns)
{
    UseMaterial("[" + OtherAttribute("Other") + "]");
    panel = OpenUtility();
    Press(kRemove);
    ExpectWarning("No Ogre Material Properties Present");
    EXPECT_EQ(theHold.NumUndoEntries(), 0);
}

// Unlike a container that lacks the attribute, which brings a warning, a missing container ends
// the command silently, and Remove does not create one.
TEST_F(LumbricUtilityTest, RemoveOnMaterialWithoutContainerDoesNothing)
{
    Mtl* mtl = UseMaterial("");
    panel = OpenUtility();
    Press(kRemove);
    EXPECT_EQ(mtl->GetCustAttribContainer(), nullptr);
    EXPECT_TRUE(maxhost::MessageBoxes().empty());
    EXPECT_EQ(theHold.NumUndoEntries(), 0);
}

TEST_F(LumbricUtilityTest, WithoutCurrentMaterialOrEditorBothButtonsDoNothing)
{
    Mtl* mtl = UseMaterial("");
    panel = OpenUtility();
    maxhost::SetCurrentMaterial(NULL);
    Press(kAdd);
    Press(kRemove);
    // The material is put back before the editor is switched off, so the second pair of presses
    // meets only the missing editor.
    maxhost::SetCurrentMaterial(mtl);
    maxhost::SetMaterialEditorAvailable(false);
    Press(kAdd);
    Press(kRemove);
    EXPECT_EQ(mtl->GetCustAttribContainer(), nullptr);
    EXPECT_TRUE(maxhost::MessageBoxes().empty());
    EXPECT_EQ(theHold.NumUndoEntries(), 0);
}

TEST_F(LumbricUtilityTest, AddWhenNoAttributeCanBeCreatedAppendsNothingAndClosesTheHold)
{
    Mtl* mtl = UseMaterial("");
    panel = OpenUtility();
    // With its class description gone, the attribute cannot be created, yet the container is still
    // made and stays empty.
    maxhost::UnregisterClassDesc(library->ClassDescAt(1));
    Press(kAdd);
    ASSERT_NE(mtl->GetCustAttribContainer(), nullptr);
    EXPECT_TRUE(AttribClasses(mtl).empty());
    EXPECT_TRUE(maxhost::MessageBoxes().empty());
    // A hold left open would draw later, unrelated changes into the same undo step.
    EXPECT_FALSE(theHold.Holding());
}

TEST_F(LumbricUtilityTest, UndoTakesAnAddedAttributeOffAgain)
{
    Mtl* mtl = UseMaterial("[]");
    panel = OpenUtility();
    Press(kAdd);
    ASSERT_TRUE(theHold.Undo());
    EXPECT_TRUE(AttribClasses(mtl).empty());
    ASSERT_TRUE(theHold.Redo());
    EXPECT_EQ(AttribClasses(mtl), std::vector<std::string>{"QZ Mat"});
}

TEST_F(LumbricUtilityTest, UndoPutsARemovedAttributeBackWithItsValues)
{
    Mtl* mtl = UseMaterial("[]");
    panel = OpenUtility();
    Press(kAdd);
    IParamBlock2* pb = mtl->GetCustAttribContainer()->GetCustAttrib(0)->GetParamBlock(0);
    pb->SetValue(6, 0, 42);
    pb->SetValue(4, 0, 0.25f);
    Press(kRemove);
    EXPECT_TRUE(AttribClasses(mtl).empty());

    // One Undo reverts only the Remove. The Add entry stays in force, so the attribute must return
    // with 42 and 0.25 rather than its defaults.
    ASSERT_TRUE(theHold.Undo());
    ASSERT_EQ(AttribClasses(mtl), std::vector<std::string>{"QZ Mat"});
    // The block is looked up again instead of relying on the pointer taken before the removal.
    pb = mtl->GetCustAttribContainer()->GetCustAttrib(0)->GetParamBlock(0);
    EXPECT_EQ(pb->GetInt(6), 42);
    EXPECT_EQ(pb->GetFloat(4), 0.25f);
}

struct DlgMessageCase {
    const char* name;
    UINT msg;
    WPARAM wParam;
    bool utilityOpen;     // the host interface is stored
    INT_PTR result;
    int passedOn;         // messages that reached RollupMouseMessage
    const char* warning;  // nullptr: no message box
};

// The rollout's dialog procedure of the linked code, called as Windows calls it; the current
// material carries only another attribute, so a Remove command shows its warning.
TEST(LumbricDlgProcTest, HandlesCommandsAndPassesMouseMessagesOn)
{
    // The Remove row puts 5 in the notification half of wParam to show that the control id alone
    // decides. In the closed rows the procedure still answers TRUE, but nothing is passed on.
    const DlgMessageCase cases[] = {
        {"init", WM_INITDIALOG, 0, true, TRUE, 0, nullptr},
        {"destroy", WM_DESTROY, 0, true, TRUE, 0, nullptr},
        {"remove, any notification", WM_COMMAND, MAKEWPARAM(kRemove, 5), true, TRUE, 1,
         "No Ogre Material Properties Present"},
        {"other control", WM_COMMAND, MAKEWPARAM(1022, BN_CLICKED), true, TRUE, 1, nullptr},
        {"mouse move", WM_MOUSEMOVE, 0, true, TRUE, 1, nullptr},
        {"button down", WM_LBUTTONDOWN, 0, true, TRUE, 1, nullptr},
        {"button up", WM_LBUTTONUP, 0, true, TRUE, 1, nullptr},
        {"other message", WM_SETTEXT, 0, true, FALSE, 0, nullptr},
        {"close", WM_CLOSE, 0, true, FALSE, 0, nullptr},
        {"mouse while closed", WM_LBUTTONDOWN, 0, false, TRUE, 0, nullptr},
        {"command while closed", WM_COMMAND, MAKEWPARAM(1022, BN_CLICKED), false, TRUE, 0, nullptr},
    };
    // The scene owns the material, so it has to outlive the loop that uses it as the current one.
    std::unique_ptr<maxhost::Scene> scene =
        maxhost::LoadSceneText(MaterialScene("[" + OtherAttribute("Other") + "]"), "test.json");
    maxhost::SetCurrentMaterial(scene->FindMaterial("m"));
    for (const DlgMessageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row expects either one box or none, so boxes from the previous row must go.
        maxhost::ClearRecords();
        g_lumbricUtility.ip = c.utilityOpen ? maxhost::Core() : NULL;
        int before = maxhost::RollupMouseMessageCount();
        EXPECT_EQ(LumbricDlgProc(NULL, c.msg, c.wParam, 0), c.result);
        EXPECT_EQ(maxhost::RollupMouseMessageCount() - before, c.passedOn);
        if (c.warning) {
            ASSERT_EQ(maxhost::MessageBoxes().size(), 1u);
            EXPECT_EQ(maxhost::MessageBoxes()[0].text, c.warning);
        } else {
            EXPECT_TRUE(maxhost::MessageBoxes().empty());
        }
    }
    // The utility is a global that outlives this test. The last row already leaves NULL, but the
    // reset keeps that true if rows are reordered.
    g_lumbricUtility.ip = NULL;
    maxhost::SetCurrentMaterial(NULL);
    maxhost::ClearRecords();
}

}  // namespace
}  // namespace lumbric
