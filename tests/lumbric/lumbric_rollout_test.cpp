// The material attribute's rollout in the material editor: the host builds it from the
// block description and binds its controls to the parameters.
#include "lumbric_fixture.h"
#include "maxhost/material_editor.h"

namespace lumbric {
namespace {

// Puts the material attribute on a scene material, opens the material editor on it and checks that
// controls and parameter values follow each other both ways. A test stores the window from Open()
// in "rollout" before it calls Do(), which sends one user action there; the results are read from
// "pb" and from the control texts. The editor session refers to the material, so TearDown closes
// it before the scene and the library go.
class MatRolloutTest : public LoadedLumbricTest {
protected:
    void SetUp() override
    {
        LoadedLumbricTest::SetUp();
        // The scene's own attribute takes place 0, so the one under test is number 1 in the calls
        // below and isn't simply the first found.
        mtl = UseMaterial("[" + OtherAttribute("Other") + "]");
        mtl->GetCustAttribContainer()->AppendCustAttrib(NewMatAttrib());
        pb = mtl->GetCustAttribContainer()->GetCustAttrib(1)->GetParamBlock(0);
    }

    void TearDown() override
    {
        editor.reset();
        LoadedLumbricTest::TearDown();
    }

    HWND Open()
    {
        editor = std::make_unique<maxhost::MaterialEditorSession>(mtl);
        // The session stays open in "editor"; a second Open() would replace it and its windows.
        return editor->Rollouts().empty() ? NULL : editor->Rollouts()[0];
    }

    void Do(maxhost::UiAction::Kind kind, int id, const std::string& text = "")
    {
        maxhost::UiAction action;
        action.kind = kind;
        action.id = id;
        action.text = text;
        maxhost::ApplyUiAction(rollout, action);
    }

    Mtl* mtl = NULL;
    IParamBlock2* pb = NULL;
    HWND rollout = NULL;
    std::unique_ptr<maxhost::MaterialEditorSession> editor;
};

TEST_F(MatRolloutTest, OpensOneRolloutShowingTheValues)
{
    // Both values differ from their defaults (1 and 0), so a rollout that showed only defaults
    // would fail.
    pb->SetValue(1, 0, 0);
    pb->SetValue(5, 0, 12.5f);
    rollout = Open();
    ASSERT_EQ(editor->Rollouts().size(), 1u) << "the scene's own attribute has no rollout";
    EXPECT_EQ(maxhost::TemplateId(rollout), 1062);
    EXPECT_EQ(editor->RolloutWithControl(1043), rollout);
    // 1001 is a button of the utility's rollout, which the material editor doesn't show.
    EXPECT_EQ(editor->RolloutWithControl(1001), nullptr);

    EXPECT_TRUE(maxhost::ControlChecked(rollout, 1022));
    EXPECT_FALSE(maxhost::ControlChecked(rollout, 1025));
    EXPECT_TRUE(maxhost::ControlChecked(rollout, 1026));
    EXPECT_TRUE(maxhost::ControlChecked(rollout, 1027));
    EXPECT_EQ(maxhost::ControlText(rollout, 1043), "0");
    EXPECT_EQ(maxhost::ControlText(rollout, 1047), "5");
    // Float fields keep at least one decimal, while whole-number fields show none.
    EXPECT_EQ(maxhost::ControlText(rollout, 1041), "0.0");
    EXPECT_EQ(maxhost::ControlText(rollout, 1038), "12.5");
    EXPECT_EQ(maxhost::ControlText(rollout, 1049), "0.0");
}

struct SpinnerCase {
    int edit;
    ParamID param;
    const char* typed;
    double stored;
    const char* shown;
};

TEST_F(MatRolloutTest, SpinnerTextIsStoredClampedToItsRange)
{
    // Whole numbers are rounded and spaces around them skipped, so " 2.6 " gives 3; values past an
    // end stop there, so 5000 gives 1000 and -250 gives -100. The last row expects 0.001f because
    // the float, widened to double, isn't equal to the double 0.001.
    const SpinnerCase cases[] = {
        {1043, 6, "250", 250, "250"},
        {1043, 6, "5000", 1000, "1000"},
        {1043, 6, "-3", 0, "0"},
        {1043, 6, " 2.6 ", 3, "3"},
        {1047, 11, "300", 255, "255"},
        {1047, 11, "128", 128, "128"},
        {1037, 4, "0.25", 0.25, "0.25"},
        {1037, 4, "-250", -100, "-100.0"},
        {1053, 8, "1.5e1", 15, "15.0"},
        {1050, 10, "0.001", 0.001f, "0.001"},
    };
    rollout = Open();
    for (const SpinnerCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.edit) + " " + c.typed);
        Do(maxhost::UiAction::Set, c.edit, c.typed);
        // 6 and 11 are the whole-number parameters among these rows; a row for another one has to
        // be added to this condition.
        double stored = c.param == 6 || c.param == 11 ? double(pb->GetInt(c.param)) : double(pb->GetFloat(c.param));
        EXPECT_EQ(stored, c.stored);
        // The field is rewritten with the stored value, so it shows the clamped number and not
        // what was typed.
        EXPECT_EQ(maxhost::ControlText(rollout, c.edit), c.shown);
    }
}

TEST_F(MatRolloutTest, TextThatIsNoNumberKeepsTheValue)
{
    rollout = Open();
    // A value other than the default 0 goes in first, so that falling back to the default would be
    // noticed.
    Do(maxhost::UiAction::Set, 1043, "250");
    Do(maxhost::UiAction::Set, 1043, "many");
    EXPECT_EQ(pb->GetInt(6), 250);
    EXPECT_EQ(maxhost::ControlText(rollout, 1043), "250");
    Do(maxhost::UiAction::Set, 1037, "");
    EXPECT_EQ(pb->GetFloat(4), 0.0f);
    EXPECT_EQ(maxhost::ControlText(rollout, 1037), "0.0");
}

TEST_F(MatRolloutTest, CheckBoxClicksStoreZeroAndOne)
{
    rollout = Open();
    Do(maxhost::UiAction::Uncheck, 1022);
    // Click toggles, so the filter box goes from its default 1 to 0, while Uncheck and Check name
    // the state they want.
    Do(maxhost::UiAction::Click, 1027);
    EXPECT_EQ(pb->GetInt(0), 0);
    EXPECT_EQ(pb->GetInt(7), 0);
    EXPECT_EQ(pb->GetInt(1), 1);
    Do(maxhost::UiAction::Check, 1022);
    EXPECT_EQ(pb->GetInt(0), 1);
}

TEST_F(MatRolloutTest, ClosingTheEditorRemovesTheRollout)
{
    rollout = Open();
    editor.reset();
    // The handle outlives its window; -1 tells that no dialog is behind it any more.
    EXPECT_EQ(maxhost::TemplateId(rollout), -1);
    // The values stay with the attribute.
    EXPECT_EQ(pb->GetInt(11), 5);
}

TEST_F(MatRolloutTest, ShowsValuesSetElsewhere)
{
    rollout = Open();
    // Written straight to the block with the rollout already open, so the controls have to follow
    // without being reopened.
    pb->SetValue(6, 0, 17);
    pb->SetValue(2, 0, 0);
    EXPECT_EQ(maxhost::ControlText(rollout, 1043), "17");
    EXPECT_FALSE(maxhost::ControlChecked(rollout, 1026));
}

// The attribute lives on while its rollout is open, and goes when the rollout closes.
TEST_F(MatRolloutTest, AttributeRemovedWhileItsRolloutIsOpenStaysUsable)
{
    rollout = Open();
    mtl->GetCustAttribContainer()->RemoveCustAttrib(1);
    Do(maxhost::UiAction::Set, 1043, "7");
    EXPECT_EQ(pb->GetInt(6), 7);
    EXPECT_EQ(editor->Rollouts().size(), 1u);
    // The open rollout was what kept the removed attribute alive, so "pb" must not be used after
    // this.
    editor.reset();
}

TEST_F(MatRolloutTest, MaterialWithoutContainerHasNoRollout)
{
    // Replaces the fixture's scene, so "mtl" and "pb" belong to the old one and aren't used from
    // here on.
    scene = maxhost::LoadSceneText(MaterialScene(""), "plain.json");
    maxhost::MaterialEditorSession plain(scene->FindMaterial("m"));
    EXPECT_TRUE(plain.Rollouts().empty());
    EXPECT_EQ(plain.RolloutWithControl(1043), nullptr);
}

}  // namespace
}  // namespace lumbric
