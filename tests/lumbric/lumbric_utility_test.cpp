// The "Ravo Devuz" utility, driven through its rollout as an artist presses its buttons.
#include "lumbric_fixture.h"

namespace lumbric {
namespace {

const int kAdd = 1001;
const int kRemove = 1007;

class LumbricUtilityTest : public LoadedLumbricTest {
protected:
    void Press(int button) { Click(panel, button); }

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

    int before = maxhost::RollupMouseMessageCount();
    Press(kAdd);  // no current material: nothing to change, but the command goes on
    EXPECT_EQ(maxhost::RollupMouseMessageCount(), before + 1);

    maxhost::CloseUtility(utility);
    utility = NULL;
    EXPECT_TRUE(maxhost::RollupPages().empty());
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
    cc->GetCustAttrib(1)->GetParamBlock(0)->SetValue(6, 0, 1);
    cc->GetCustAttrib(2)->GetParamBlock(0)->SetValue(6, 0, 2);
    panel = OpenUtility();

    Press(kRemove);
    EXPECT_EQ(AttribClasses(mtl), (std::vector<std::string>{"Other", "QZ Mat"}));
    EXPECT_EQ(cc->GetCustAttrib(1)->GetParamBlock(0)->GetInt(6), 2);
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
    maxhost::SetCurrentMaterial(mtl);
    maxhost::SetMaterialEditorAvailable(false);
    Press(kAdd);
    Press(kRemove);
    EXPECT_EQ(mtl->GetCustAttribContainer(), nullptr);
    EXPECT_TRUE(maxhost::MessageBoxes().empty());
    EXPECT_EQ(theHold.NumUndoEntries(), 0);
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

    ASSERT_TRUE(theHold.Undo());
    ASSERT_EQ(AttribClasses(mtl), std::vector<std::string>{"QZ Mat"});
    pb = mtl->GetCustAttribContainer()->GetCustAttrib(0)->GetParamBlock(0);
    EXPECT_EQ(pb->GetInt(6), 42);
    EXPECT_EQ(pb->GetFloat(4), 0.25f);
}

}  // namespace
}  // namespace lumbric
