// Block descriptions from the variadic constructor, parameter blocks, class descriptors.
#include "core_test_objects.h"
#include "maxhost/plugins.h"
#include "maxhost/resources.h"
#include "data/test_dialogs_ids.h"
#include <gtest/gtest.h>
#include <cstring>

using namespace coretest;

namespace {

// A descriptor with the least a test needs. It creates no objects, so it suits tests of block
// descriptions, resource strings and the registry. Each instance starts without block
// descriptions; a ParamBlockDesc2 constructed with its address adds itself.
class PlainClassDesc : public ClassDesc2 {
public:
    int IsPublic() override { return 1; }
    void* Create(BOOL) override { return nullptr; }
    const MCHAR* ClassName() override { return "Plain"; }
    SClass_ID SuperClassID() override { return CUST_ATTRIB_CLASS_ID; }
    Class_ID ClassID() override { return Class_ID(0x7E57C1A5, 0x2); }
    const MCHAR* Category() override { return ""; }
    HINSTANCE HInstance() override { return module; }
    // NULL until a test sets it. HInstance returns it, and resource strings are looked up in the
    // module it names.
    HINSTANCE module = NULL;
};

// Stands in where a description needs a dialog procedure. DeleteThis does nothing because the
// object lives on the test's stack.
class DlgProcStub : public ParamMap2UserDlgProc {
public:
    INT_PTR DlgProc(TimeValue, IParamMap2*, HWND, UINT, WPARAM, LPARAM) override { return 0; }
    void DeleteThis() override {}
};

enum { EDIT_COUNT = 1043, SPIN_COUNT = 1042, CHECK_ON = 1022, EDIT_TEXT = 1040 };

TEST(CoreParamBlockDesc, VariadicConstructorReadsBlockFields) {
    PlainClassDesc cd;
    DlgProcStub proc;
    // The flags decide which values follow them: P_VERSION brings the version, P_AUTO_CONSTRUCT
    // the reference number, and P_AUTO_UI the template, title, two sets of flags and dialog
    // procedure, in this order. Variadic arguments carry no types or names, so a flag without its
    // values, or values without their flag, would shift the reading of everything after them.
    ParamBlockDesc2 desc(3, "fields", 12, &cd, P_VERSION | P_AUTO_CONSTRUCT | P_AUTO_UI,
                         7,                      // version
                         2,                      // reference number
                         1062, 14, 0x10, 0x20, &proc,
                         p_end);
    EXPECT_EQ(3, desc.ID);
    EXPECT_STREQ("fields", desc.int_name);
    EXPECT_EQ(12, desc.local_name);
    EXPECT_EQ(&cd, desc.cd);
    EXPECT_EQ(P_VERSION | P_AUTO_CONSTRUCT | P_AUTO_UI, desc.flags);
    EXPECT_EQ(7, desc.version);
    EXPECT_EQ(2, desc.ref_no);
    EXPECT_EQ(1062, desc.dlg_template);
    EXPECT_EQ(14, desc.title);
    EXPECT_EQ(0x10u, desc.test_flags);
    EXPECT_EQ(0x20u, desc.rollup_flags);
    EXPECT_EQ(&proc, desc.dlgProc);
    EXPECT_EQ(0, desc.Count());
    // The constructor has added the description to its owner; no separate call is needed. Lookup
    // is by block ID: 3 finds it, while 0 gives null although the block sits at index 0.
    ASSERT_EQ(1, cd.NumParamBlockDescs());
    EXPECT_EQ(&desc, cd.GetParamBlockDesc(0));
    EXPECT_EQ(&desc, cd.GetParamBlockDescByID(3));
    EXPECT_EQ(nullptr, cd.GetParamBlockDescByID(0));
}

TEST(CoreParamBlockDesc, VariadicConstructorReadsEachParameterByItsType) {
    PlainClassDesc cd;
    // A parameter is its ID, name, type, flags and string ID, then tagged values up to its own
    // p_end; one more p_end closes the list. The type tells how the values after p_default and
    // p_range are read. This matters because a float passes through variadic arguments as a
    // double, and Point3 and Color pass by value. "After" stands last to show that the reader took
    // exactly what belongs to the parameters before it.
    ParamBlockDesc2 desc(0, "parameters", 0, &cd, 0,
        0, "Flag", TYPE_BOOL, P_ANIMATABLE, 6,
            p_default, TRUE, p_ui, TYPE_SINGLECHEKBOX, CHECK_ON, p_end,
        6, "Count", TYPE_INT, 0, 7,
            p_default, 0, p_range, 0, 1000,
            p_ui, TYPE_SPINNER, EDITTYPE_INT, EDIT_COUNT, SPIN_COUNT, 1.0f, p_end,
        3, "Speed", TYPE_FLOAT, 0, 20,
            p_default, -2.5f, p_range, -100.0f, 100.0f, p_tooltip, 99,
            p_ui, TYPE_SPINNER, EDITTYPE_FLOAT, 1041, 1036, 0.001f, p_end,
        9, "Script", TYPE_STRING, 0, 23,
            p_default, "text", p_ui, TYPE_EDITBOX, EDIT_TEXT, p_end,
        10, "Where", TYPE_POINT3, 0, 0, p_default, Point3(1.0f, 2.0f, 3.0f), p_end,
        12, "Tint", TYPE_RGBA, 0, 0, p_default, Color(0.25f, 0.5f, 0.75f), p_end,
        13, "After", TYPE_INT, 0, 0, p_default, 42, p_end,
        p_end);
    ASSERT_EQ(7, desc.Count());

    const ParamDef& flag = desc.paramdefs[0];
    EXPECT_EQ(0, flag.ID);
    EXPECT_STREQ("Flag", flag.int_name);
    EXPECT_EQ(TYPE_BOOL, flag.type);
    EXPECT_EQ(P_ANIMATABLE, flag.flags);
    EXPECT_EQ(6, flag.local_name);
    EXPECT_EQ(TRUE, flag.def.i);
    EXPECT_FALSE(flag.has_range);
    EXPECT_TRUE(flag.has_ui);
    EXPECT_EQ(TYPE_SINGLECHEKBOX, flag.ctrl_type);
    EXPECT_EQ(1, flag.ctrl_count);
    EXPECT_EQ(CHECK_ON, flag.ctrl_IDs[0]);

    // After p_ui, a spinner takes its edit type, two control IDs and a scale, in that order. The
    // check box above takes a single control ID, hence the different ctrl_count.
    const ParamDef& count = desc.paramdefs[1];
    EXPECT_EQ(6, count.ID);
    EXPECT_EQ(0, count.def.i);
    EXPECT_TRUE(count.has_range);
    EXPECT_EQ(0, count.range_low.i);
    EXPECT_EQ(1000, count.range_high.i);
    EXPECT_EQ(TYPE_SPINNER, count.ctrl_type);
    EXPECT_EQ(EDITTYPE_INT, count.spin_type);
    EXPECT_EQ(2, count.ctrl_count);
    EXPECT_EQ(EDIT_COUNT, count.ctrl_IDs[0]);
    EXPECT_EQ(SPIN_COUNT, count.ctrl_IDs[1]);
    EXPECT_EQ(1.0f, count.scale);

    // Speed has a tooltip between its range and its controls, so correct control values also show
    // that p_tooltip and its argument were consumed. The exact comparisons hold because a float
    // survives the trip through double unchanged.
    const ParamDef& speed = desc.paramdefs[2];
    EXPECT_EQ(-2.5f, speed.def.f);
    EXPECT_EQ(-100.0f, speed.range_low.f);
    EXPECT_EQ(100.0f, speed.range_high.f);
    EXPECT_EQ(EDITTYPE_FLOAT, speed.spin_type);
    EXPECT_EQ(1041, speed.ctrl_IDs[0]);
    EXPECT_EQ(1036, speed.ctrl_IDs[1]);
    EXPECT_EQ(0.001f, speed.scale);

    const ParamDef& script = desc.paramdefs[3];
    EXPECT_STREQ("text", script.def.s);
    EXPECT_EQ(TYPE_EDITBOX, script.ctrl_type);
    EXPECT_EQ(EDIT_TEXT, script.ctrl_IDs[0]);

    // Point and colour defaults are held behind a pointer, both as a Point3: red, green and blue
    // become x, y and z. The arguments were temporaries, so the description must keep its own
    // copies.
    ASSERT_NE(nullptr, desc.paramdefs[4].def.p);
    EXPECT_EQ(Point3(1.0f, 2.0f, 3.0f), *desc.paramdefs[4].def.p);
    ASSERT_NE(nullptr, desc.paramdefs[5].def.p);
    EXPECT_EQ(Point3(0.25f, 0.5f, 0.75f), *desc.paramdefs[5].def.p);
    EXPECT_EQ(42, desc.paramdefs[6].def.i);

    // IDs and positions are independent: the IDs run 0, 6, 3, 9, 10, 12, 13, so ID 3 is at index
    // 2. An unknown ID gives -1 as an index and null as a definition.
    EXPECT_EQ(2, desc.IDtoIndex(3));
    EXPECT_EQ(-1, desc.IDtoIndex(4));
    EXPECT_EQ(&desc.paramdefs[1], desc.GetParamDefByID(6));
    EXPECT_EQ(nullptr, desc.GetParamDefByID(11));
}

TEST(CoreParamBlockDesc, UnreadableListStopsAtTheParameterItCannotRead) {
    PlainClassDesc cd;
    ::testing::internal::CaptureStderr();
    // The reader does not know how many values follow TYPE_RADIO, so it cannot find where the next
    // parameter begins. It keeps what it has read, including the default of "Choice", leaves
    // has_ui false and drops "After". The message goes to stderr during construction, which is why
    // the capture starts before this line.
    ParamBlockDesc2 desc(0, "radio", 0, &cd, 0,
        0, "Before", TYPE_INT, 0, 0, p_default, 4, p_end,
        1, "Choice", TYPE_INT, 0, 0, p_default, 1, p_ui, TYPE_RADIO, 2, 1101, 1102, p_end,
        2, "After", TYPE_INT, 0, 0, p_end,
        p_end);
    EXPECT_EQ("ParamBlockDesc2 \"radio\": parameter 1: unsupported control type; the rest of "
              "the list is ignored\n",
              ::testing::internal::GetCapturedStderr());
    ASSERT_EQ(2, desc.Count());
    EXPECT_EQ(4, desc.paramdefs[0].def.i);
    EXPECT_EQ(1, desc.paramdefs[1].def.i);
    EXPECT_FALSE(desc.paramdefs[1].has_ui);
}

TEST(CoreParamBlockDesc, DescriptionsLeaveTheirOwnerAndLogTheirLifetime) {
    // The log is shared by the whole process, so entries of earlier tests are cleared first.
    maxhost::LifecycleLog().clear();
    {
        PlainClassDesc cd;
        {
            // This constructor takes the owner directly and no variadic list. The inner block ends
            // the descriptions before their owner, in reverse order of construction: second, then
            // first.
            ParamBlockDesc2 first(0, "first", &cd, 0);
            ParamBlockDesc2 second(1, "second", &cd, 0);
            EXPECT_EQ(2, cd.NumParamBlockDescs());
        }
        EXPECT_EQ(0, cd.NumParamBlockDescs());
        const std::string address = maxhost::AddressText(static_cast<ClassDesc2*>(&cd));
        std::vector<std::string> expected = {"ClassDesc2 " + address, "ParamBlockDesc2 first",
                                             "ParamBlockDesc2 second", "~ParamBlockDesc2 second",
                                             "~ParamBlockDesc2 first"};
        EXPECT_EQ(expected, maxhost::LifecycleLog());
    }
    EXPECT_EQ(6u, maxhost::LifecycleLog().size());
    // rfind with position 0 can match at the start alone, so a result of 0 means that the entry
    // begins with this text. The address after it is left out of the comparison.
    EXPECT_EQ(0u, maxhost::LifecycleLog().back().rfind("~ClassDesc2 0x", 0));
}

TEST(CoreParamBlockDesc, DescriptionMayOutliveItsOwner) {
    auto* cd = new PlainClassDesc;
    ParamBlockDesc2 desc(0, "orphan", cd, 0);
    delete cd;
    // The owner's destructor clears the pointer in descriptions that are still alive. Without
    // that, the description's own destructor, which takes it off its owner's list, would follow a
    // pointer to freed memory at the end of this test.
    EXPECT_EQ(nullptr, desc.cd);
}

TEST(CoreParamBlockDesc, AddParamCopiesPointDefaults) {
    ParamBlockDesc2 desc(0, "run time", nullptr, 0);
    Point3 where(4.0f, 5.0f, 6.0f);
    ParamDef def;
    def.ID = 2;
    def.int_name = "Where";
    def.type = TYPE_POINT3;
    // The pointer leads to a local variable that is reset right after AddParam, so the later check
    // passes only if the pointed-to value was copied.
    def.def.p = &where;
    desc.AddParam(def);
    where = Point3();
    for (int id = 10; id < 30; ++id) {  // grows past its first capacity
        ParamDef number;
        number.ID = ParamID(id);
        number.type = TYPE_INT;
        number.def.i = id;
        desc.AddParam(number);
    }
    // One point and the IDs 10 to 29 make 21. The point is checked after the growth because moving
    // the definitions to larger storage must keep its pointer valid.
    ASSERT_EQ(21, desc.Count());
    EXPECT_EQ(Point3(4.0f, 5.0f, 6.0f), *desc.paramdefs[0].def.p);
    EXPECT_EQ(29, desc.GetParamDefByID(29)->def.i);
}

// One row of the table below. The single double serves both forms; the values used, 5, 1, 0.5 and
// -1, are exact in int or float after the cast.
struct ReadCase {
    const char* what;
    ParamID id;
    enum Form { Int, Float } form;
    BOOL found;
    double value;  // what the variable holds afterwards; it starts at -1
};

class CoreParamBlockRead : public ::testing::TestWithParam<ReadCase> {};

// The type of the variable passed selects the GetValue overload. A parameter of another kind is
// not converted: the call returns FALSE and leaves the variable alone, so callers that ignore the
// result keep their starting value.
TEST_P(CoreParamBlockRead, ReadsOnlyTheMatchingKind) {
    const ReadCase& c = GetParam();
    TestAttrib attribute;
    IParamBlock2* block = attribute.pblock;
    Interval valid = FOREVER;
    if (c.form == ReadCase::Int) {
        int v = -1;
        EXPECT_EQ(c.found, block->GetValue(c.id, 0, v, valid));
        EXPECT_EQ(int(c.value), v);
    } else {
        float v = -1.0f;
        EXPECT_EQ(c.found, block->GetValue(c.id, 0, v, valid));
        EXPECT_EQ(float(c.value), v);
    }
    // Reading narrows no validity interval, whether the value was found or not.
    EXPECT_EQ(FOREVER, valid);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CoreParamBlockRead,
    ::testing::Values(ReadCase{"int as int", PARAM_COUNT, ReadCase::Int, TRUE, 5},
                      ReadCase{"bool as int", PARAM_ON, ReadCase::Int, TRUE, 1},
                      ReadCase{"float as float", PARAM_SPEED, ReadCase::Float, TRUE, 0.5},
                      ReadCase{"int as float", PARAM_COUNT, ReadCase::Float, FALSE, -1},
                      ReadCase{"float as int", PARAM_SPEED, ReadCase::Int, FALSE, -1},
                      ReadCase{"string as int", PARAM_NAME, ReadCase::Int, FALSE, -1},
                      ReadCase{"missing id", 42, ReadCase::Int, FALSE, -1}),
    [](const ::testing::TestParamInfo<ReadCase>& param) {
        // googletest accepts letters, digits and underscores in a parameterized test's name, so
        // "int as int" becomes "int_as_int". The descriptions must stay distinct, since duplicate
        // names are refused.
        std::string name = param.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

TEST(CoreParamBlock, DefaultsOfEveryKind) {
    TestAttrib attribute;
    IParamBlock2* block = attribute.pblock;
    ASSERT_NE(nullptr, block);
    EXPECT_EQ(0, block->ID());
    EXPECT_EQ(&testAttribBlockDesc, block->GetDesc());
    EXPECT_EQ(6, block->NumParams());
    EXPECT_EQ(5, block->GetInt(PARAM_COUNT));
    EXPECT_EQ(0.5f, block->GetFloat(PARAM_SPEED));
    EXPECT_STREQ("none", block->GetStr(PARAM_NAME));
    EXPECT_EQ(nullptr, block->GetStr(PARAM_FILE));  // a string without default has no text
    Interval valid = FOREVER;
    Color tint;
    // A colour parameter can be read as a Color or as a Point3 with the same three numbers. This
    // is an exception to the strict matching of kinds shown for int and float.
    EXPECT_EQ(TRUE, block->GetValue(PARAM_TINT, 0, tint, valid));
    EXPECT_EQ(Color(1.0f, 0.5f, 0.25f), tint);
    Point3 asPoint;
    EXPECT_EQ(TRUE, block->GetValue(PARAM_TINT, 0, asPoint, valid));
    EXPECT_EQ(Point3(1.0f, 0.5f, 0.25f), asPoint);
}

TEST(CoreParamBlock, SetValueStoresWithoutClampingAndCopiesStrings) {
    TestAttrib attribute;
    IParamBlock2* block = attribute.pblock;
    EXPECT_EQ(TRUE, block->SetValue(PARAM_COUNT, 0, 5000));  // beyond the range 0 to 10
    EXPECT_EQ(5000, block->GetInt(PARAM_COUNT));
    EXPECT_EQ(TRUE, block->SetValue(PARAM_ON, 0, FALSE));
    EXPECT_EQ(0, block->GetInt(PARAM_ON));
    EXPECT_EQ(TRUE, block->SetValue(PARAM_SPEED, 0, -7.25f));
    EXPECT_EQ(-7.25f, block->GetFloat(PARAM_SPEED));

    char text[] = "first";
    EXPECT_EQ(TRUE, block->SetValue(PARAM_NAME, 0, text));
    // The caller's buffer is overwritten after the call, so "first" can come only from a copy held
    // by the block. The new word has the same length and fits the buffer.
    std::strcpy(text, "other");
    EXPECT_STREQ("first", block->GetStr(PARAM_NAME));

    // The literal's type picks the overload: 1.0f does not go into an int parameter, nor 1 into a
    // float one. A refused call returns FALSE and keeps the stored value, so a missing f suffix
    // loses the value without any message.
    EXPECT_EQ(FALSE, block->SetValue(PARAM_COUNT, 0, 1.0f));
    EXPECT_EQ(FALSE, block->SetValue(PARAM_SPEED, 0, 1));
    EXPECT_EQ(FALSE, block->SetValue(42, 0, 1));
    EXPECT_EQ(5000, block->GetInt(PARAM_COUNT));
    EXPECT_EQ(-7.25f, block->GetFloat(PARAM_SPEED));
}

TEST(CoreParamBlock, StoredValuesAreAnnouncedToTheBlocksMakers) {
    TestAttrib attribute;
    Holder watcher;
    // Referring to the block makes the watcher one of its makers, which is how change messages
    // reach it.
    watcher.ReplaceReference(0, attribute.pblock);
    attribute.pblock->SetValue(PARAM_COUNT, 0, 2);
    attribute.pblock->SetValue(PARAM_SPEED, 0, 2);  // wrong kind: nothing stored
    // Two calls, one message: the refused value stores nothing and so announces nothing.
    EXPECT_EQ(1, watcher.changeMessages);
    // The reference is dropped while both objects still exist. The FALSE keeps the block from
    // being deleted with it, as the attribute still holds the block.
    watcher.ReplaceReference(0, nullptr, FALSE);
}

TEST(CoreParamBlock, ParametersAddedLaterStartFromTheirDefaults) {
    ParamBlockDesc2 desc(0, "growing", nullptr, 0);
    IParamBlock2* block = CreateParameterBlock2(&desc, nullptr);
    ParamDef def;
    def.ID = 4;
    def.type = TYPE_INT;
    def.def.i = 11;
    desc.AddParam(def);
    // The block was created when its description was still empty. It finds the later parameter and
    // its default of 11 all the same, so it does not depend on the list as it was at creation.
    EXPECT_EQ(11, block->GetInt(4));
    // No owner was given at creation, so the test must release the block itself.
    block->DeleteThis();
    EXPECT_EQ(nullptr, CreateParameterBlock2(nullptr, nullptr));
}

TEST(CoreClassDesc, MakeAutoParamBlocksInstallsEachAutomaticBlock) {
    PlainClassDesc cd;
    // P_AUTO_CONSTRUCT brings the reference number 1, the slot of the owner where the new block is
    // put. The second description lacks the flag, so no block is made for it and slot 0 stays
    // null.
    ParamBlockDesc2 automatic(5, "automatic", 0, &cd, P_AUTO_CONSTRUCT, 1, p_end);
    ParamBlockDesc2 manual(6, "manual", 0, &cd, 0, p_end);
    Holder owner;
    cd.MakeAutoParamBlocks(&owner);
    EXPECT_EQ(nullptr, owner.refs[0]);
    ASSERT_NE(nullptr, owner.refs[1]);
    auto* block = static_cast<IParamBlock2*>(owner.refs[1]);
    EXPECT_EQ(5, block->ID());
    EXPECT_EQ(&automatic, block->GetDesc());
}

TEST(CoreClassDesc, NoAutomaticRolloutWithoutAutoUiDescription) {
    PlainClassDesc cd;
    // P_AUTO_CONSTRUCT makes a block but asks for no rollout; that takes P_AUTO_UI. With nothing
    // to show, the call returns null, and null for the window and interface is enough here.
    ParamBlockDesc2 manual(0, "manual", 0, &cd, P_AUTO_CONSTRUCT, 0, p_end);
    Holder owner;
    EXPECT_EQ(nullptr, cd.CreateParamDlgs(nullptr, nullptr, &owner));
}

TEST(CoreClassDesc, ResourceStringsComeFromTheModule) {
    PlainClassDesc cd;
    EXPECT_EQ(nullptr, cd.GetRsrcString(IDS_FIFTEEN));  // no module yet
    cd.module = maxhost::ModuleFromResFile(TEST_DIALOGS_RES);
    const MCHAR* fifteen = cd.GetRsrcString(IDS_FIFTEEN);
    EXPECT_STREQ("Fifteen", fifteen);
    EXPECT_STREQ("Sixteen", cd.GetRsrcString(IDS_SIXTEEN));
    // Fetching "Sixteen" in between must not overwrite the first text, so one buffer reused for
    // every string would fail here.
    EXPECT_STREQ("Fifteen", fifteen);  // earlier texts stay valid
    // A string ID that the module does not have gives null, just like a descriptor without a
    // module.
    EXPECT_EQ(nullptr, cd.GetRsrcString(12));
    maxhost::UnregisterModule(cd.module);
}

TEST(CoreClassDesc, CreateInstanceGoesThroughTheRegistry) {
    Class_ID id = testAttribDesc.ClassID();
    EXPECT_EQ(nullptr, CreateInstance(CUST_ATTRIB_CLASS_ID, id));
    maxhost::RegisterClassDesc(&testAttribDesc);
    // Registering twice is deliberate: the single UnregisterClassDesc at the end must be enough to
    // make the lookup fail, so a duplicate may not leave a second entry.
    maxhost::RegisterClassDesc(&testAttribDesc);
    EXPECT_EQ(&testAttribDesc, maxhost::FindClassDesc(CUST_ATTRIB_CLASS_ID, id));
    // The superclass must match as well as the class ID; the same ID under another superclass
    // finds nothing.
    EXPECT_EQ(nullptr, maxhost::FindClassDesc(MATERIAL_CLASS_ID, id));
    auto* attribute = static_cast<Animatable*>(CreateInstance(CUST_ATTRIB_CLASS_ID, id));
    ASSERT_NE(nullptr, attribute);
    EXPECT_EQ(id, attribute->ClassID());
    attribute->DeleteThis();
    // testAttribDesc is shared with other tests, and the check at the top expects it unregistered,
    // so it must not stay in the registry.
    maxhost::UnregisterClassDesc(&testAttribDesc);
    EXPECT_EQ(nullptr, maxhost::FindClassDesc(CUST_ATTRIB_CLASS_ID, id));
}

TEST(CoreClassDesc, DestroyedDescriptorLeavesTheRegistry) {
    auto* cd = new PlainClassDesc;
    maxhost::RegisterClassDesc(cd);
    EXPECT_EQ(cd, maxhost::FindClassDesc(CUST_ATTRIB_CLASS_ID, cd->ClassID()));
    // The ID is copied before the delete because the descriptor cannot be asked afterwards. The
    // registry holds a bare pointer, so the destructor has to remove it or a later lookup would
    // reach freed memory.
    Class_ID id = cd->ClassID();
    delete cd;
    EXPECT_EQ(nullptr, maxhost::FindClassDesc(CUST_ATTRIB_CLASS_ID, id));
}

}  // namespace
