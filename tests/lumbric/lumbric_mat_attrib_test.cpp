// The material attribute "QZ Mat" as the host sees it: its block "parameters", its
// interfaces and its copies.
#include "imtl.h"
#include "lumbric_fixture.h"
#include <cstring>

namespace lumbric {
namespace {

// Creates the material attribute through the host's class registry and checks its block
// description, default values, references, sub-map interface and clone. One table, kParams, holds
// the expected parameters; the description test compares it field by field, and Values() walks it
// to read a block with the right type for each parameter. The fixture owns the attribute "ca" and
// deletes it before the library is unloaded.
struct ParamCase {
    ParamID id;
    const char* name;
    ParamType2 type;
    StringResID localName;
    double defaultValue;
    bool hasRange;
    double low, high;
    ControlType2 control;
    EditSpinnerType editType;  // spinners only
    // For a spinner the first ID is the edit field and the second the arrows, as in 1041 and 1036;
    // a check box has one ID and leaves the second at 0.
    int controls[2];
    float scale;
};

// Rows stand in ID order with no gaps, so the row index equals the parameter ID; the description
// test relies on this when it pairs row i with paramdefs[i].
const ParamCase kParams[] = {
    {0, "DepthReadCheckbox", TYPE_BOOL, 6, 1, false, 0, 0, TYPE_SINGLECHEKBOX, EDITTYPE_INT, {1022, 0}, 0},
    {1, "DepthWriteCheckbox", TYPE_BOOL, 15, 1, false, 0, 0, TYPE_SINGLECHEKBOX, EDITTYPE_INT, {1025, 0}, 0},
    {2, "LightingCheckbox", TYPE_BOOL, 22, 1, false, 0, 0, TYPE_SINGLECHEKBOX, EDITTYPE_INT, {1026, 0}, 0},
    {3, "RotationSpinner", TYPE_FLOAT, 20, 0, true, -100, 100, TYPE_SPINNER, EDITTYPE_FLOAT, {1041, 1036}, 0.001f},
    {4, "USpinner", TYPE_FLOAT, 17, 0, true, -100, 100, TYPE_SPINNER, EDITTYPE_FLOAT, {1037, 1032}, 0.001f},
    {5, "VSpinner", TYPE_FLOAT, 16, 0, true, -100, 100, TYPE_SPINNER, EDITTYPE_FLOAT, {1038, 1033}, 0.001f},
    {6, "DataIDSpinner", TYPE_INT, 7, 0, true, 0, 1000, TYPE_SPINNER, EDITTYPE_INT, {1043, 1042}, 1.0f},
    {7, "Filtering", TYPE_BOOL, 8, 1, false, 0, 0, TYPE_SINGLECHEKBOX, EDITTYPE_INT, {1027, 0}, 0},
    {8, "RotationSpinner2", TYPE_FLOAT, 113, 0, true, -100, 100, TYPE_SPINNER, EDITTYPE_FLOAT, {1053, 1048}, 0.001f},
    {9, "USpinner2", TYPE_FLOAT, 111, 0, true, -100, 100, TYPE_SPINNER, EDITTYPE_FLOAT, {1049, 1044}, 0.001f},
    {10, "VSpinner2", TYPE_FLOAT, 109, 0, true, -100, 100, TYPE_SPINNER, EDITTYPE_FLOAT, {1050, 1045}, 0.001f},
    {11, "AlphaRejectionSpinner", TYPE_INT, 114, 5, true, 0, 255, TYPE_SPINNER, EDITTYPE_INT, {1047, 1046}, 1.0f},
};

// Booleans are stored as whole numbers, so this decides both which GetValue overload is called and
// whether the i or the f member of a default or range is read.
bool IsWhole(ParamType2 type) { return type == TYPE_BOOL || type == TYPE_INT; }

// The twelve values of a block read as the mesh exporter reads them.
std::vector<double> Values(IParamBlock2* pb)
{
    std::vector<double> values;
    for (const ParamCase& p : kParams) {
        Interval valid = FOREVER;
        if (IsWhole(p.type)) {
            // Starts at -1, which is no parameter's default, so a read that leaves the variable
            // alone shows up in the result.
            int v = -1;
            EXPECT_TRUE(pb->GetValue(p.id, 0, v, valid));
            values.push_back(v);
        } else {
            float v = -1;
            EXPECT_TRUE(pb->GetValue(p.id, 0, v, valid));
            values.push_back(v);
        }
    }
    return values;
}

class MatCustAttribTest : public LoadedLumbricTest {
protected:
    void SetUp() override
    {
        // The base must come first: NewMatAttrib() finds the class only after the library's
        // descriptors are registered.
        LoadedLumbricTest::SetUp();
        ca = NewMatAttrib();
        ASSERT_NE(ca, nullptr);
    }
    void TearDown() override
    {
        // The attribute's code lives in the library, so it has to go before the base TearDown
        // unloads it; "ca" is null when SetUp failed to make one.
        if (ca) ca->DeleteThis();
        LoadedLumbricTest::TearDown();
    }
    CustAttrib* ca = NULL;
};

TEST_F(MatCustAttribTest, BlockDescriptionDeclaresTheTwelveParameters)
{
    ParamBlockDesc2* pbd = ca->GetParamBlock(0)->GetDesc();
    EXPECT_EQ(pbd->ID, 0);
    EXPECT_STREQ(pbd->int_name, "parameters");
    EXPECT_EQ(pbd->local_name, 0);
    EXPECT_EQ(pbd->cd, library->ClassDescAt(1));
    EXPECT_EQ(pbd->flags, P_AUTO_CONSTRUCT | P_AUTO_UI);
    EXPECT_EQ(pbd->ref_no, 0);
    EXPECT_EQ(pbd->dlg_template, 1062);
    EXPECT_EQ(pbd->title, 12);
    EXPECT_EQ(pbd->test_flags, 0u);
    EXPECT_EQ(pbd->rollup_flags, 0u);
    EXPECT_EQ(pbd->dlgProc, nullptr);
    // Stops the test on another count, since the loop below indexes entries 0 to 11.
    ASSERT_EQ(pbd->Count(), 12);
    for (int i = 0; i < 12; ++i) {
        const ParamCase& p = kParams[i];
        const ParamDef& def = pbd->paramdefs[i];
        SCOPED_TRACE(p.name);
        EXPECT_EQ(def.ID, p.id);
        EXPECT_STREQ(def.int_name, p.name);
        EXPECT_EQ(def.type, p.type);
        EXPECT_EQ(def.flags, 0);
        EXPECT_EQ(def.local_name, p.localName);
        // The type picks the member: row 11 compares 5 from def.i, row 3 compares 0 from def.f.
        EXPECT_EQ(IsWhole(p.type) ? double(def.def.i) : double(def.def.f), p.defaultValue);
        EXPECT_EQ(def.has_range, p.hasRange);
        if (p.hasRange) {
            EXPECT_EQ(IsWhole(p.type) ? double(def.range_low.i) : double(def.range_low.f), p.low);
            EXPECT_EQ(IsWhole(p.type) ? double(def.range_high.i) : double(def.range_high.f), p.high);
        }
        ASSERT_TRUE(def.has_ui);
        EXPECT_EQ(def.ctrl_type, p.control);
        EXPECT_EQ(def.ctrl_IDs[0], p.controls[0]);
        // Check box rows carry filler for edit type, second control and scale, so these are
        // compared for spinners only.
        if (p.control == TYPE_SPINNER) {
            EXPECT_EQ(def.spin_type, p.editType);
            EXPECT_EQ(def.ctrl_IDs[1], p.controls[1]);
            EXPECT_EQ(def.scale, p.scale);
        }
    }
}

TEST_F(MatCustAttribTest, NewAttributeHoldsTheDefaults)
{
    // In ID order: the check boxes 0, 1, 2 and 7 start on, parameter 11 starts at 5 and the rest
    // at 0.
    EXPECT_EQ(Values(ca->GetParamBlock(0)),
              (std::vector<double>{1, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 5}));
}

TEST_F(MatCustAttribTest, AnswersForItsBlockAndReferences)
{
    IParamBlock2* pb = ca->GetParamBlock(0);
    ASSERT_NE(pb, nullptr);
    EXPECT_EQ(ca->SuperClassID(), SClass_ID(CUST_ATTRIB_CLASS_ID));
    EXPECT_EQ(ca->ClassID(), kMatAttribClassID);
    EXPECT_STREQ(ca->GetName(), "OgreMaterial");
    EXPECT_EQ(ca->NumParamBlocks(), 1);
    EXPECT_EQ(ca->GetParamBlock(1), nullptr);
    EXPECT_EQ(ca->GetParamBlockByID(0), pb);
    EXPECT_EQ(ca->GetParamBlockByID(1), nullptr);
    EXPECT_EQ(ca->NumRefs(), 1);
    EXPECT_EQ(ca->GetReference(0), pb);
    EXPECT_EQ(ca->GetReference(1), nullptr);
    // Only slot 0 exists; setting slot 1 must leave the block where it is.
    ca->SetReference(1, NULL);
    EXPECT_EQ(ca->GetReference(0), pb);
    PartID part = 0;
    EXPECT_EQ(ca->NotifyRefChanged(FOREVER, pb, part, REFMSG_CHANGE), REF_SUCCEED);
}

TEST_F(MatCustAttribTest, SubMapSideHasNoMapsOfItsOwn)
{
    // The ULONG cast picks the GetInterface overload that takes a plain number.
    auto* subMap = static_cast<ISubMap*>(ca->GetInterface(ULONG(I_SUBMAP)));
    ASSERT_NE(subMap, nullptr);
    EXPECT_EQ(subMap->GetRefTarget(), static_cast<ReferenceTarget*>(ca));
    EXPECT_EQ(ca->GetInterface(ULONG(0x1151)), nullptr);
    EXPECT_EQ(ca->GetInterface(ULONG(0)), nullptr);
    EXPECT_EQ(subMap->NumSubTexmaps(), 0);
    // Slots past the count of zero still get an answer: type 0 and a name of one space, not null.
    for (int slot : {0, 1, 7}) {
        EXPECT_EQ(subMap->MapSlotType(slot), 0);
        EXPECT_EQ(std::string(subMap->GetSubTexmapSlotName(slot)), " ");
    }
}

TEST_F(MatCustAttribTest, CloneHoldsTheSameValuesInABlockOfItsOwn)
{
    IParamBlock2* pb = ca->GetParamBlock(0);
    // One whole number, one float and one boolean, each moved off its default (0 to 7, 0 to -2.5,
    // 1 to 0), so a copy holding only fresh defaults would fail.
    pb->SetValue(6, 0, 7);
    pb->SetValue(9, 0, -2.5f);
    pb->SetValue(1, 0, 0);
    RemapDir* remap = NewRemapDir();
    auto* copy = static_cast<CustAttrib*>(remap->CloneRef(ca));
    remap->DeleteThis();
    ASSERT_NE(copy, nullptr);
    IParamBlock2* copied = copy->GetParamBlock(0);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, pb);
    // The description is shared between the two blocks; only the values are separate.
    EXPECT_EQ(copied->GetDesc(), pb->GetDesc());
    EXPECT_EQ(Values(copied), Values(pb));

    copied->SetValue(6, 0, 99);
    copied->SetValue(9, 0, 1.0f);
    EXPECT_EQ(pb->GetInt(6), 7);
    EXPECT_EQ(pb->GetFloat(9), -2.5f);
    // The fixture knows nothing of the copy, so it is deleted here, while the library is still
    // loaded.
    copy->DeleteThis();
}

}  // namespace
}  // namespace lumbric
