// Deep hierarchies: read, walked, transformed and saved without recursion and without paths
// copied per level.
#include "maxhost/errors.h"
#include "maxhost/scene.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using maxhost::Scene;

// Deep enough that a function calling itself once per level would risk the stack, and that copying
// the path at each level would cost time growing with the square of the depth.
const int kDepth = 10000;

// n0 { n1 { n2 ... } }, each node one unit along x from its parent; `deepest` adds keys to the
// innermost node.
std::string Chain(int depth, const std::string& deepest = "")
{
    // The text grows at both ends: each node but the last opens a children array, and close gains
    // the matching brackets. It starts with the brace of the innermost node. For two levels, close
    // becomes }]}.
    std::string open, close = "}";
    for (int i = 0; i < depth; i++) {
        bool last = i + 1 == depth;
        open += R"({"name": "n)" + std::to_string(i) + R"(", "transform": {"position": [1, 0, 0]})" +
                (last ? deepest : R"(, "children": [)");
        close += last ? "" : "]}";
    }
    return R"({"nodes": [)" + open + close + "]}";
}

// Writes down the names in the order of the walk and lets it go on to the end.
class NameRecorder : public ITreeEnumProc {
public:
    int callback(INode* node) override
    {
        names.push_back(node->GetName());
        return TREE_CONTINUE;
    }
    std::vector<std::string> names;
};

TEST(DeepScene, TenThousandLevelsLoadWalkAndSaveBack)
{
    std::unique_ptr<Scene> scene = maxhost::LoadSceneText(Chain(kDepth), "deep.json");
    NameRecorder recorder;
    EXPECT_EQ(TREE_CONTINUE, scene->EnumTree(&recorder));
    ASSERT_EQ(size_t(kDepth), recorder.names.size());
    // Parents are visited before their children, so the outermost node comes first and the
    // innermost last.
    EXPECT_EQ("n0", recorder.names.front());
    EXPECT_EQ("n" + std::to_string(kDepth - 1), recorder.names.back());
    INode* deepest = scene->FindNode("n" + std::to_string(kDepth - 1));
    // Each level adds one unit along x. The whole number 10000 is exact in a float, so the sum is
    // compared without a tolerance.
    EXPECT_EQ(Point3(float(kDepth), 0.0f, 0.0f), deepest->GetNodeTM(0, NULL).GetTrans());

    std::string saved = maxhost::SaveSceneText(*scene);
    std::unique_ptr<Scene> reloaded = maxhost::LoadSceneText(saved, "deep.json");
    EXPECT_EQ(saved, maxhost::SaveSceneText(*reloaded));
    // Indentation stops at 100 levels (200 blanks): the file grows with the depth alone.
    std::string deepestName = "\"name\": \"n" + std::to_string(kDepth - 1) + "\"";
    // Cuts out the start of the line that holds the innermost name, from just after the line break
    // up to the end of the name. With two blanks per level and no limit, this line alone would
    // begin with nearly 20000 blanks.
    size_t at = saved.find(deepestName);
    ASSERT_NE(std::string::npos, at);
    EXPECT_EQ(std::string(200, ' ') + "\"children\": [{" + deepestName,
              saved.substr(saved.rfind('\n', at) + 1, at + deepestName.size() - saved.rfind('\n', at) - 1));
}

// The place of an error deep down is spelled out in full, once.
TEST(DeepScene, ErrorInTheDeepestNodeNamesItsWholePlace)
{
    // The outermost node gives /nodes/0 and each of the other 9999 adds one /children/0.
    std::string where = "/nodes/0";
    for (int i = 1; i < kDepth; i++)
        where += "/children/0";
    try {
        // A number is given where a true or false is expected, in the innermost node, so the error
        // arises with the whole path open.
        maxhost::LoadSceneText(Chain(kDepth, R"(, "hidden": 1)"), "deep.json");
        ADD_FAILURE() << "no error";
    } catch (const maxhost::HostError& error) {
        EXPECT_EQ(maxhost::EXIT_DATAERR, error.ExitStatus());
        EXPECT_EQ("deep.json: " + where + "/hidden: expected true or false", std::string(error.what()));
    }
    // The extra text goes into the innermost node, which has no children array of its own. With
    // depth 3 that node is at /nodes/0/children/0/children/0, and the faulty key or element is
    // added to that place.
    struct Case {
        int depth;
        const char* deepest;
        std::string message;
    } cases[] = {
        {3, R"(, "children": 5)", "/nodes/0/children/0/children/0/children: expected an array"},
        {3, R"(, "children": [5])", "/nodes/0/children/0/children/0/children/0: expected an object"},
        {2, R"(, "colour": 1)", "/nodes/0/children/0/colour: unknown key (expected name, id, "
                                "material, hidden, selected, transform, animation, objectOffset, "
                                "object, modifiers, derivedObjects, customAttributes or children)"},
        {1, R"(, "children": [{}])", "/nodes/0/children/0: missing \"name\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deepest);
        try {
            maxhost::LoadSceneText(Chain(c.depth, c.deepest), "deep.json");
            ADD_FAILURE() << "no error";
        } catch (const maxhost::HostError& error) {
            EXPECT_EQ("deep.json: " + c.message, std::string(error.what()));
        }
    }
}

}  // namespace
