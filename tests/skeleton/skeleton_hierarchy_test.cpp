// Parents, bind poses, ids and the bones and hierarchy sections; StripScale and ConvertToYUp.
#include "skeleton_content_fixture.h"
#include "skeleton_matrices.h"
#include "conversion.h"
#include "near.h"

namespace {

using skeleton::BoneLines;
using skeleton::BonesAndHierarchy;
using skeleton::BonesSections;
using skeleton::ParentLine;
using skeleton::Node;
using skeleton::SceneText;
using skeleton::SkinnedMesh;
using skeleton::TrackNames;
using skeleton::XYZ;
using Names = std::vector<std::string>;
using testnear::ExpectNear;

const float kQuarterTurn = 1.5707963267948966f;

TEST(SkeletonMatricesTest, StripScaleKeepsRotationAndTranslation)
{
    Matrix3 turn = RotateZMatrix(kQuarterTurn);
    Matrix3 expected = turn;
    expected.SetTrans(Point3(1.0f, 2.0f, 3.0f));
    struct Case {
        const char* name;
        Matrix3 m;
        Matrix3 expected;
    };
    Matrix3 halfTurnX = RotateXMatrix(2.0f * kQuarterTurn);
    halfTurnX.SetTrans(Point3(5.0f, 0.0f, 0.0f));
    const Case cases[] = {
        {"uniform scale", ScaleMatrix(Point3(2.0f, 2.0f, 2.0f)) * expected, expected},
        {"stretch", ScaleMatrix(Point3(2.0f, 3.0f, 4.0f)) * expected, expected},
        // The mirror goes with the sign of the determinant: the rotation is the negated 3x3's.
        {"mirror", ScaleMatrix(Point3(-1.0f, 1.0f, 1.0f)) * TransMatrix(Point3(5.0f, 0.0f, 0.0f)),
         halfTurnX},
        {"plain", expected, expected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(c.expected, StripScale(c.m), 1e-6f);
    }
}

TEST(SkeletonMatricesTest, ConvertToYUpTurnsEveryRow)
{
    Matrix3 m(Point3(1.0f, 2.0f, 3.0f), Point3(4.0f, 5.0f, 6.0f), Point3(7.0f, 8.0f, 9.0f),
              Point3(10.0f, 11.0f, 12.0f));
    Matrix3 expected(Point3(1.0f, 3.0f, -2.0f), Point3(4.0f, 6.0f, -5.0f),
                     Point3(7.0f, 9.0f, -8.0f), Point3(10.0f, 12.0f, -11.0f));
    EXPECT_EQ(expected, ConvertToYUp(m));
    EXPECT_EQ(Point3(10.0f, 12.0f, -11.0f), ConvertToYUp(Point3(10.0f, 11.0f, 12.0f)));
    // As in a matrix row, a zero stays positive.
    EXPECT_EQ("0", FloatToString(ConvertToYUp(Point3(0.0f, 0.0f, 0.0f)).z));
}

TEST(SkeletonMatricesTest, RelativePoseOfEqualMatricesIsTheIdentity)
{
    Matrix3 m = RotateZMatrix(0.3f) * TransMatrix(Point3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(Matrix3(), RelativePose(m, m));
    ExpectNear(TransMatrix(Point3(1.0f, 0.0f, 0.0f)),
               RelativePose(TransMatrix(Point3(2.0f, 2.0f, 3.0f)) , TransMatrix(Point3(1.0f, 2.0f, 3.0f))),
               1e-6f);
}

class BoneHierarchyTest : public skeleton::SkeletonContentTest {};

// Found in the order b, a, C; written by name (upper case first); a on its parent gets the
// identity; a root gets its world pose in Y-up.
TEST_F(BoneHierarchyTest, BindPosesInNameOrder)
{
    std::string text = SceneText(
        Node("b", "[0, 0, 0]", "", Node("a")) + ", " + Node("C", "[1, 2, 3]") + ", " +
        SkinnedMesh("m_mesh", R"(["b", "a", "C"])", "[[0, 1, 2]]"));
    std::string xml = ExportScene(text);
    const std::string yUp = XYZ("1", "0", "0");
    EXPECT_EQ(BonesSections(BoneLines(0, "C", XYZ("0.1", "0.3", "-0.2"), "-1.5708", yUp) +
                  BoneLines(1, "a", XYZ("0", "0", "0"), "-0", XYZ("0", "0", "0")) +
                  BoneLines(2, "b", XYZ("0", "0", "0"), "-1.5708", yUp),
                            ParentLine("a", "b")),
              BonesAndHierarchy(xml));
    EXPECT_EQ((Names{"b", "a", "C"}), TrackNames(xml));
}

// Missing parents are appended as the loop reaches their children, up to the scene root; a
// "Nub" parent ends the chain and makes its child a root with its world pose.
TEST_F(BoneHierarchyTest, ParentChainsAndNubParents)
{
    std::string text = SceneText(
        Node("r") + ", " +
        Node("top", "[0, 0, 1]", "", Node("mid", "[0, 0, 2]", "", Node("b1", "[3, 0, 0]"))) + ", " +
        Node("x Nub", R"({ "position": [0, 10, 0], "axisAngle": [0, 0, 1, 90] })", "",
             Node("b2", "[5, 0, 0]")) + ", " +
        SkinnedMesh("m_mesh", R"(["r", "b1", "b2"])", "[[0, 1, 2]]"));
    std::string xml = ExportScene(text);
    EXPECT_EQ((Names{"r", "b1", "b2", "mid", "top"}), TrackNames(xml));
    const std::string none = XYZ("0", "0", "0");
    EXPECT_EQ(BonesSections(BoneLines(0, "b1", XYZ("0.3", "0", "0"), "-0", none) +
                  BoneLines(1, "b2", XYZ("0", "0", "-1.5"), "-2.0944",
                            XYZ("0.57735", "-0.57735", "-0.57735")) +
                  BoneLines(2, "mid", XYZ("0", "0", "0.2"), "-0", none) +
                  BoneLines(3, "r", none, "-1.5708", XYZ("1", "0", "0")) +
                  BoneLines(4, "top", XYZ("0", "0.1", "0"), "-1.5708", XYZ("1", "0", "0")),
                            ParentLine("b1", "mid") + ParentLine("mid", "top")),
              BonesAndHierarchy(xml));
}

// Both ids of a shared name carry the later bone; its parent line comes twice. OGRE's
// converter refuses such a file.
TEST_F(BoneHierarchyTest, BonesSharingANameWriteTheLaterOne)
{
    std::string text = SceneText(
        R"({ "name": "same", "id": "s1", "transform": { "position": [1, 0, 0] } }, )" +
        Node("p", "[0, 0, 0]", "",
             R"({ "name": "same", "id": "s2", "transform": { "position": [2, 0, 0] } })") + ", " +
        SkinnedMesh("m_mesh", R"(["s1", "s2", "p"])", "[[0, 1, 2]]"));
    Load(text);
    std::string xml = Export({}, false);
    const std::string yUp = XYZ("1", "0", "0");
    const std::string s2 = BoneLines(1, "same", XYZ("0.2", "0", "0"), "-0", XYZ("0", "0", "0"));
    EXPECT_EQ(BonesSections(BoneLines(0, "p", XYZ("0", "0", "0"), "-1.5708", yUp) + s2 +
                  BoneLines(2, "same", XYZ("0.2", "0", "0"), "-0", XYZ("0", "0", "0")),
                            ParentLine("same", "p") + ParentLine("same", "p")),
              BonesAndHierarchy(xml));
    EXPECT_EQ((Names{"same", "same", "p"}), TrackNames(xml));
}

// Scale, stretch and mirroring leave the bind poses: pure rotations, with the distances
// between the bones as the world transforms place them.
TEST_F(BoneHierarchyTest, ScaledAndMirroredBonesGetPureRotations)
{
    std::string text = SceneText(
        Node("big", R"({ "position": [0, 0, 0], "scale": [2, 2, 2] })", "",
             Node("kid", "[5, 0, 0]")) + ", " +
        Node("mirror", R"({ "position": [0, 0, 0], "scale": [-1, 1, 1] })", "",
             Node("image", "[0, 4, 0]")) + ", " +
        SkinnedMesh("m_mesh", R"(["big", "kid", "mirror", "image"])", "[[0, 1, 2, 3]]"));
    std::string xml = ExportScene(text);
    const std::string none = XYZ("0", "0", "0");
    EXPECT_EQ(BonesSections(BoneLines(0, "big", none, "-1.5708", XYZ("1", "0", "0")) +
                  BoneLines(1, "image", XYZ("0", "-0.4", "0"), "-0", none) +
                  BoneLines(2, "kid", XYZ("1", "0", "0"), "-0", none) +
                  BoneLines(3, "mirror", none, "-1.5708", XYZ("-1", "0", "-0")),
                            ParentLine("image", "mirror") + ParentLine("kid", "big")),
              BonesAndHierarchy(xml));
}

// Markup characters in names are escaped in every attribute that carries a name.
TEST_F(BoneHierarchyTest, NamesAreEscaped)
{
    std::string text = SceneText(
        Node("a&b", "[0, 0, 0]", "", Node(R"(<\"c\">)")) + ", " +
        SkinnedMesh("m_mesh", R"(["<\"c\">"])", "[[0]]"));
    std::string xml = ExportScene(text);
    EXPECT_NE(std::string::npos, xml.find("<bone id=\"1\" name=\"a&amp;b\">")) << xml;
    EXPECT_NE(std::string::npos, xml.find("<bone id=\"0\" name=\"&lt;&quot;c&quot;&gt;\">"));
    EXPECT_NE(std::string::npos,
              xml.find("<boneparent bone=\"&lt;&quot;c&quot;&gt;\" parent=\"a&amp;b\"/>"));
    EXPECT_EQ((Names{"&lt;&quot;c&quot;&gt;", "a&amp;b"}), TrackNames(xml));
}

}  // namespace
