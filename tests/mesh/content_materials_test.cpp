// Material collection through multi-materials, the "QZ Mat" attribute's values, script order.
#include "content_fixture.h"
#include <algorithm>

namespace {

using content::ContentTest;

// Scene text is put together from small JSON pieces, loaded through the fixture, and run through
// the exporter's material collection and attribute reading. The string builders nest: parameters
// go into attributes, attributes into materials, materials into the slots of multi-materials by
// id. The MaterialsTest helpers then hang the loaded materials on fresh nodes and turn the
// collection into plain strings, so expected tables can be compared as a whole. They work on the
// scene that Load put in place, so Load has to come first.
std::string Plain(const std::string& id, const std::string& name = std::string())
{
    // An empty name falls back to the id, so this builder can't make a nameless material; Multi
    // writes the name it is given and can.
    return "{ \"id\": \"" + id + "\", \"name\": \"" + (name.empty() ? id : name) + "\" }";
}

std::string Multi(const std::string& id, const std::string& name, const std::string& slots,
                  const std::string& cls = "multi")
{
    // The slots text goes in as it stands: the caller quotes the ids and writes null for an empty
    // slot, and an empty string gives a multi-material with an empty list.
    return "{ \"id\": \"" + id + "\", \"name\": \"" + name + "\", \"class\": \"" + cls +
           "\", \"subMaterials\": [" + slots + "] }";
}

// A plain material with the given custom attribute list.
std::string WithAttribs(const std::string& id, const std::string& attribs)
{
    // The list is written even when attribs is empty, which the sort key cases use to tell a
    // container without attributes from a material without a container.
    return "{ \"id\": \"" + id + "\", \"name\": \"" + id + "\", \"customAttributes\": [" +
           attribs + "] }";
}

std::string Attrib(const std::string& className, const std::string& parameters)
{
    // The parameters may be empty too: block 0 then exists but defines nothing, which differs from
    // an attribute written with "noBlock".
    return "{ \"className\": \"" + className + "\", \"parameters\": [" + parameters + "] }";
}

std::string IntParam(int id, const std::string& name, int value)
{
    // The id and the name are given separately, so a case can pair a known name with a foreign id
    // and show which of the two a value is read by.
    return "{ \"id\": " + std::to_string(id) + ", \"name\": \"" + name +
           "\", \"type\": \"int\", \"value\": " + std::to_string(value) + " }";
}

std::string FloatParam(int id, const std::string& name, float value)
{
    // std::to_string writes six decimals: 0.25f becomes "0.250000" and reads back exactly, while
    // digits past the sixth decimal are lost.
    return "{ \"id\": " + std::to_string(id) + ", \"name\": \"" + name +
           "\", \"type\": \"float\", \"value\": " + std::to_string(value) + " }";
}

std::string SortKey(int value)
{
    // The name and id here are the pair that Key asks for; if one is changed alone, Key no longer
    // finds the value.
    return Attrib("QZ Mat", IntParam(6, "DataIDSpinner", value));
}

// Adds the steps from material ids to comparable results: Nodes builds the input of the
// collection, Collected and ScriptOrder show its two orders, and Key reads a single attribute
// value past the collection.
class MaterialsTest : public ContentTest {
protected:
    // One mesh node per material id, in the given order ("" for a node without material).
    std::vector<INode*> Nodes(const std::vector<std::string>& materialIds)
    {
        std::vector<INode*> nodes;
        for (size_t i = 0; i < materialIds.size(); i++) {
            // Numbering starts at node0 in each call, so repeated calls on one scene add nodes of
            // the same name. The callers go by the returned pointers and don't look nodes up by
            // name.
            maxhost::SceneNode* node = scene->AddNode("node" + std::to_string(i));
            node->SetMtl(materialIds[i].empty() ? NULL : Material(materialIds[i]));
            nodes.push_back(node);
        }
        return nodes;
    }

    // "prefix|name" of every collected material, in collection order.
    std::vector<std::string> Collected(const std::vector<std::string>& materialIds)
    {
        ExportMaterials materials;
        CollectNodeMaterials(Nodes(materialIds), materials);
        std::vector<std::string> entries;
        // The three lists belong together: prefix i describes material i, which the loop below
        // relies on, and the script order holds one entry per collected material.
        EXPECT_EQ(materials.Materials.size(), materials.MaterialPrefixes.size());
        EXPECT_EQ(materials.Materials.size(), materials.MaterialOrder.size());
        for (size_t i = 0; i < materials.Materials.size(); i++)
            entries.push_back(materials.MaterialPrefixes[i] + "|" +
                              materials.Materials[i]->GetName().std());
        return entries;
    }

    // The material names in script order.
    std::vector<std::string> ScriptOrder(const std::vector<std::string>& materialIds)
    {
        ExportMaterials materials;
        CollectNodeMaterials(Nodes(materialIds), materials);
        std::vector<std::string> names;
        // The pairs are already sorted, but their indexes still point into the collection, so the
        // name has to be looked up through materialIndex and not by the position in MaterialOrder.
        for (const MaterialPair& pair : materials.MaterialOrder)
            names.push_back(ExportedMaterialName(materials, pair.materialIndex));
        return names;
    }

    int Key(const std::string& materialId)
    {
        // The preset 100 survives when no value is read, so a result of 100 means that nothing was
        // found. The last two fields of a request are the int and the float target; the one left
        // NULL is not wanted.
        int key = 100;
        ReadMaterialAttrib(Material(materialId), {{"DataIDSpinner", 6, &key, NULL}});
        return key;
    }
};

TEST_F(MaterialsTest, CollectionFollowsTheShapeOfEachNodesMaterial)
{
    // Some ids differ from their names, such as SN named "S2" and nested named "M2", so an
    // expected prefix like "M2/S" shows that names and not ids are joined.
    Load(Plain("A") + "," + Plain("B") + "," + Plain("L") + "," + Plain("N") + "," + Plain("P") +
             "," + Multi("M", "M", "\"A\", null, \"B\"") + "," + Multi("S", "S", "\"L\"") + "," +
             Multi("SN", "S2", "\"L\", \"N\"") + "," + Multi("nested", "M2", "\"S\"") + "," +
             Multi("unnamed", "", "\"S\"") + "," +
             Multi("shell", "Shell", "\"P\", \"SN\", null", "shell") + "," +
             "{ \"id\": \"shellMulti\", \"name\": \"Shell\", \"class\": \"shell\","
             " \"isMultiMtl\": true, \"subMaterials\": [\"P\"] }," +
             Multi("deep", "D", "\"nested\"") + "," + Multi("shellDeep", "Shell", "\"deep\"", "shell") +
             "," + Multi("inShell", "Shell", "\"A\"", "shell") + "," +
             Multi("outer", "Outer", "\"inShell\"") + "," + Multi("empty", "E", ""),
         "");
    // Two traces. Node material "shell" holds P, SN and null: P is entered under its own name as
    // "P|P", SN gives "S2|L" and "S2|N", null gives nothing. Node material "shellDeep" leads
    // through D, M2 and S to L; the shell's own name is dropped, which leaves "D/M2/S|L".
    struct Case {
        std::vector<std::string> nodes;
        std::vector<std::string> entries;
        const char* what;
    } cases[] = {
        {{"", ""}, {}, "no material"},
        {{"A"}, {"|A"}, "plain"},
        {{"M"}, {"M|A", "M|B"}, "multi: the empty slot and the multi itself give nothing"},
        {{"nested"}, {"M2/S|L"}, "nested multi: the names joined"},
        {{"unnamed"}, {"/S|L"}, "a multi without a name still adds its slash"},
        {{"shell"}, {"P|P", "S2|L", "S2|N"}, "shell class: one level down, its own name left out"},
        {{"shellMulti"}, {"P|P"}, "shell class, whatever it says of itself"},
        {{"shellDeep"}, {"D/M2/S|L"}, "shell class over several levels of multi"},
        {{"outer"}, {"Outer|Shell"}, "a shell material in a slot is taken by IsMultiMtl alone"},
        {{"empty"}, {}, "a multi without sub-materials"},
        {{"A", "M"}, {"|A", "M|B"}, "the first arrival keeps its prefix"},
        {{"M", "A", "M"}, {"M|A", "M|B"}, "the first arrival keeps its prefix"},
    };
    // Each pass adds its nodes to the same scene and the earlier ones stay there. That doesn't
    // disturb later cases, because the collection gets just the nodes passed to it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.entries, Collected(c.nodes));
    }
}

TEST_F(MaterialsTest, WrittenNameHasItsBlanksReplaced)
{
    // The double blank in "Sub  Mat" and the leading one in " Plain Mat" show that blanks are
    // replaced one for one, neither joined nor trimmed.
    Load(Plain("sub", "Sub  Mat") + "," + Plain("plain", " Plain Mat") + "," +
             Multi("multi", "My Multi", "\"sub\""),
         "");
    ExportMaterials materials;
    CollectNodeMaterials(Nodes({"multi", "plain"}), materials);
    // Stops the test here if the count is off, since the lines below use indexes 0 and 1.
    ASSERT_EQ(2u, materials.Materials.size());
    EXPECT_EQ("My_Multi/Sub__Mat", ExportedMaterialName(materials, 0));
    EXPECT_EQ("_Plain_Mat", ExportedMaterialName(materials, 1));
}

TEST_F(MaterialsTest, SortKeyFromTheAttributes)
{
    // Two traces. In "otherAfter" the QZ Mat sets 3, then Other, read because a QZ Mat is present,
    // overwrites it with 9. In "otherId" the name DataIDSpinner matches a definition with id 3 and
    // value 4, but the value is fetched under the requested id 6, which holds 8.
    Load(Plain("none") + "," + WithAttribs("emptyContainer", "") + "," +
             WithAttribs("zero", SortKey(0)) + "," + WithAttribs("late", SortKey(250)) + "," +
             WithAttribs("twice", SortKey(3) + "," + SortKey(7)) + "," +
             WithAttribs("otherOnly", Attrib("Other", IntParam(6, "DataIDSpinner", 9))) + "," +
             WithAttribs("otherAfter", SortKey(3) + "," +
                                           Attrib("Other", IntParam(6, "dataidspinner", 9))) +
             "," +
             WithAttribs("otherBefore", Attrib("Other", IntParam(6, "DataIDSpinner", 9)) + "," +
                                            SortKey(3)) +
             "," + WithAttribs("upperName", Attrib("QZ Mat", IntParam(6, "DATAIDSPINNER", 4))) +
             "," + WithAttribs("classCase", Attrib("qz mat", IntParam(6, "DataIDSpinner", 4))) +
             "," +
             WithAttribs("otherId", Attrib("QZ Mat", IntParam(3, "DataIDSpinner", 4) + "," +
                                                         IntParam(6, "Other", 8))) +
             "," +
             WithAttribs("noBlock", "{ \"className\": \"QZ Mat\", \"noBlock\": true }," +
                                        Attrib("Other", IntParam(6, "DataIDSpinner", 9))) +
             "," +
             WithAttribs("blockless", "{ \"className\": \"Other\", \"noBlock\": true }," +
                                          SortKey(5)) +
             "," +
             WithAttribs("noParameters", Attrib("QZ Mat", "") + "," +
                                             Attrib("Other", IntParam(6, "DataIDSpinner", 9))),
         "");
    // A key of 100 stands for an untouched preset. The "zero" case matters beside it: a stored 0
    // has to come back as 0 and not count as a missing value.
    struct Case {
        const char* material;
        int key;
        const char* why;
    } cases[] = {
        {"none", 100, "no container"},
        {"emptyContainer", 100, "no attribute"},
        {"zero", 0, "QZ Mat alone"},
        {"late", 250, "QZ Mat alone"},
        {"twice", 7, "the later attribute wins"},
        {"otherOnly", 100, "no QZ Mat: nothing is read"},
        {"otherAfter", 9, "with a QZ Mat present every attribute is read, names without case"},
        {"otherBefore", 3, "with a QZ Mat present every attribute is read, in order"},
        {"upperName", 4, "internal names compared without case"},
        {"classCase", 100, "the class name is compared with case"},
        {"otherId", 8, "read under the request's id, whatever the matching definition's id"},
        {"noBlock", 100, "an attribute without block 0 is not a QZ Mat"},
        {"blockless", 5, "an attribute without block 0 is passed over"},
        {"noParameters", 9, "a QZ Mat whose block 0 holds no parameters is one all the same"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.key, Key(c.material)) << c.material << ": " << c.why;
}

TEST_F(MaterialsTest, FindMaterialAttribGivesTheFirstQzMat)
{
    // "blockless" starts with an attribute of the right class name that has no block 0, and "QZ
    // Mat " in "none" carries a trailing blank, so neither of these may match.
    Load(WithAttribs("second", Attrib("Other", "") + "," + SortKey(1) + "," + SortKey(2)) + "," +
             WithAttribs("blockless", "{ \"className\": \"QZ Mat\", \"noBlock\": true }," +
                                          SortKey(1)) +
             "," + WithAttribs("none", Attrib("QZ Mat ", "") + "," + Attrib("Other", "")) + "," +
             WithAttribs("empty", ""),
         "");
    // The index counts attributes in the container, including those passed over: for "blockless"
    // the match is the second attribute, so 1 and not 0. Without a match the result is -1.
    struct Case {
        const char* material;
        int index;
    } cases[] = {{"second", 1}, {"blockless", 1}, {"none", -1}, {"empty", -1}};
    // The function takes the container itself. The materials here are written with an attribute
    // list, even an empty one, so they have a container; one built by Plain would hand in null.
    for (const Case& c : cases)
        EXPECT_EQ(c.index, FindMaterialAttrib(Material(c.material)->GetCustAttribContainer()))
            << c.material;
}

TEST_F(MaterialsTest, ReadsWholeNumbersAndFloatsLeavingMissingValuesAlone)
{
    Load(WithAttribs("mat", Attrib("QZ Mat", IntParam(2, "LightingCheckbox", 0) + "," +
                                                 FloatParam(4, "USpinner", 0.25f) + "," +
                                                 IntParam(11, "AlphaRejectionSpinner", 128))),
         "");
    // The start values differ from what the scene holds, so a skipped read shows: lighting must
    // drop from 1 to 0. filtering and v have no parameter in the scene and must keep 1 and 1.5.
    int lighting = 1, alpha = 5, filtering = 1;
    float u = 0.0f, v = 1.5f;
    // Int and float requests are mixed in one call, each with one target set. "uspinner" is in
    // lower case on purpose of the name match: it still finds USpinner.
    ReadMaterialAttrib(Material("mat"), {{"LightingCheckbox", 2, &lighting, NULL},
                                         {"uspinner", 4, NULL, &u},
                                         {"VSpinner", 5, NULL, &v},
                                         {"Filtering", 7, &filtering, NULL},
                                         {"AlphaRejectionSpinner", 11, &alpha, NULL}});
    EXPECT_EQ(0, lighting);
    EXPECT_EQ(128, alpha);
    EXPECT_EQ(1, filtering);
    EXPECT_EQ(0.25f, u);
    EXPECT_EQ(1.5f, v);
}

TEST_F(MaterialsTest, ReadingCreatesNoContainer)
{
    Load(Plain("A"), "");
    // The read has to come before the check below, which then proves that looking for the
    // attribute left the material without a container.
    EXPECT_EQ(100, Key("A"));
    EXPECT_EQ(nullptr, Material("A")->GetCustAttribContainer());
}

TEST_F(MaterialsTest, ScriptOrderBySortKeyKeepsCollectionOrderOfEqualKeys)
{
    // The keys in slot order are 100 for A, 0 for B, 100 for C and -5 for D, where 100 is what a
    // material without the attribute gets. Sorted, D and B come first, then A before C as
    // collected. Compared as unsigned, -5 would land at the end.
    Load(Plain("A") + "," + WithAttribs("B", SortKey(0)) + "," + Plain("C") + "," +
             WithAttribs("D", SortKey(-5)) + "," + Multi("M", "M", "\"A\", \"B\", \"C\", \"D\""),
         "");
    EXPECT_EQ((std::vector<std::string>{"M/D", "M/B", "M/A", "M/C"}), ScriptOrder({"M"}));
}

TEST_F(MaterialsTest, ManyEqualKeysKeepTheirOrder)
{
    std::string materials, slots;
    std::vector<std::string> expectedLow, expectedHigh;
    // Common sort routines handle short ranges by insertion, which keeps equal elements in order
    // even where the sort as a whole promises nothing. Forty entries go past such ranges, so a
    // sort that isn't stable is likely to show.
    for (int i = 0; i < 40; i++) {
        std::string id = "m" + std::to_string(i);
        // Even ids carry key 50 and odd ids none. The comma is added after each one because the
        // multi-material is appended last.
        materials += (i % 2 ? Plain(id) : WithAttribs(id, SortKey(50))) + ",";
        slots += std::string(i ? ", " : "") + "\"" + id + "\"";
        (i % 2 ? expectedHigh : expectedLow).push_back("Multi/" + id);
    }
    Load(materials + Multi("multi", "Multi", slots), "");
    // The key 50 sorts before the 100 of the odd ids, which gives m0, m2 up to m38 and then m1, m3
    // up to m39.
    expectedLow.insert(expectedLow.end(), expectedHigh.begin(), expectedHigh.end());
    EXPECT_EQ(expectedLow, ScriptOrder({"multi"}));
}

// A chain of multi-materials, each holding the next one twice with a leaf of its own between:
// C0 = (C1, L0, C1), C1 = (C2, L1, C2), ..., the last = (La, Lb).
std::string SharedChain(int levels)
{
    std::string text = Plain("La") + "," + Plain("Lb");
    // With levels = 3 this gives C0 = (C1, L0, C1), C1 = (C2, L1, C2), C2 = (La, Lb). C0 is
    // written before the C1 it names, so the chain relies on the loader resolving ids that come
    // later in the text.
    for (int i = 0; i < levels; i++) {
        std::string next = "\"C" + std::to_string(i + 1) + "\"";
        std::string leaf = "L" + std::to_string(i);
        std::string slots = i + 1 < levels ? next + ", \"" + leaf + "\", " + next : "\"La\", \"Lb\"";
        if (i + 1 < levels)
            text += "," + Plain(leaf);
        text += "," + Multi("C" + std::to_string(i), "C" + std::to_string(i), slots);
    }
    return text;
}

// What the collection of the chain holds: the leaves of the deepest level first, under every
// name of the chain, then each level's own leaf on the way back up.
std::vector<std::string> SharedChainCollection(int levels)
{
    // For three levels the prefixes are C0, C0/C1 and C0/C1/C2, and the entries come out as
    // C0/C1/C2|La, C0/C1/C2|Lb, C0/C1|L1, C0|L0.
    std::vector<std::string> prefixes = {"C0"};
    for (int i = 1; i < levels; i++)
        prefixes.push_back(prefixes.back() + "/C" + std::to_string(i));
    std::vector<std::string> entries = {prefixes.back() + "|La", prefixes.back() + "|Lb"};
    // Starts at levels - 2 because the deepest multi-material has no leaf of its own; with one
    // level the loop doesn't run.
    for (int i = levels - 2; i >= 0; i--)
        entries.push_back(prefixes[size_t(i)] + "|L" + std::to_string(i));
    return entries;
}

// Every path walked, as the collection rule states it, for comparison on a short chain.
void WalkEveryPath(Mtl* mtl, const std::string& prefix, std::vector<std::string>& entries,
                   std::vector<Mtl*>& seen)
{
    if (mtl->IsMultiMtl()) {
        // Expects filled slots, which the chain has, and knows no shell class. Only leaves are
        // remembered in seen, so a shared multi-material is walked again at each arrival.
        for (int i = 0; i < mtl->NumSubMtls(); i++)
            WalkEveryPath(mtl->GetSubMtl(i), prefix + (prefix.empty() ? "" : "/") + mtl->GetName().std(),
                          entries, seen);
    } else if (std::find(seen.begin(), seen.end(), mtl) == seen.end()) {
        seen.push_back(mtl);
        entries.push_back(prefix + "|" + mtl->GetName().std());
    }
}

// Forty levels give 2^40 paths through the chain; each multi-material is walked once instead.
TEST_F(MaterialsTest, SharedSubMaterialsAreWalkedOnce)
{
    // At 12 levels C0 to C10 double the way down, so C11 is reached 2^11 = 2048 times, which the
    // plain walk still does quickly.
    Load(SharedChain(12), "");
    std::vector<std::string> everyPath;
    std::vector<Mtl*> seen;
    WalkEveryPath(Material("C0"), "", everyPath, seen);
    EXPECT_EQ(SharedChainCollection(12), everyPath);
    // C1 and L3 add nothing: their leaves were already collected under C0 and keep the prefixes
    // from there.
    EXPECT_EQ(everyPath, Collected({"C0", "C1", "L3"}));

    // Loading replaces the scene, and the pointers in seen belong to the old one; nothing below
    // uses them.
    Load(SharedChain(40), "");
    EXPECT_EQ(SharedChainCollection(40), Collected({"C0"}));
    EXPECT_EQ(SharedChainCollection(40), Collected({"C0", "C5", "C0"}));
}

TEST(MaterialPairLessTest, SignedKeysOnly)
{
    // The fields are the key and then the material index. Equal keys are not less in either
    // direction, whatever the index, so the order of ties is left to the sort.
    EXPECT_TRUE(MaterialPairLess({-5, 9}, {0, 1}));
    EXPECT_FALSE(MaterialPairLess({0, 1}, {-5, 9}));
    EXPECT_FALSE(MaterialPairLess({100, 0}, {100, 1}));
    EXPECT_FALSE(MaterialPairLess({100, 1}, {100, 0}));
}

}  // namespace
