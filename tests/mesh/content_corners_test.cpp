// Corner gathering and consolidation: progress lines, corner records, normals, position modes.
#include "content_fixture.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace {

using content::ContentTest;
using content::MeshNodeText;

// Checks how a scene node's faces become corner records and how these are merged into unique
// positions, normals and texture coordinates. Load builds the scene from text, Gather fills a
// CornerSet for one node and leaves the progress text in lines, and the remap arrays lead from a
// corner number to its unique entry. Corners are numbered three per face, so corner j of face f is
// 3 * f + j. The global switches for normals, vertex order and merging select the path and must be
// set before the call. PositionModeTest skips gathering and writes the records itself.
const char* const kTriangle = "\"verts\": [[0,0,0],[10,0,0],[0,10,0]], \"faces\": [[0,1,2]]";
// Two triangles that share the edge (10,0,0)-(0,10,0).
const char* const kSharedEdge =
    "\"verts\": [[0,0,0],[10,0,0],[0,10,0],[10,10,0]], \"faces\": [[0,1,2],[1,3,2]]";

// Takes the percentages a pass is expected to report, without repeats. Three corners give 0, 33
// and 66; 100 does not appear, since the last step is total - 1.
std::vector<std::string> PassLines(const std::string& node, const char* pass,
                                   std::vector<int> percents)
{
    std::vector<std::string> lines;
    for (int p : percents)
        lines.push_back(node + " - Consolidating " + pass + " " + std::to_string(p) + "%\n");
    return lines;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

struct Corner {
    float x, y, z;
};

// EXPECT_FLOAT_EQ allows a few units of rounding and takes -0 and +0 as equal, so tests that care
// about the sign of zero compare signbit themselves.
void ExpectPoint(const Point3& expected, const Point3& actual)
{
    EXPECT_FLOAT_EQ(expected.x, actual.x);
    EXPECT_FLOAT_EQ(expected.y, actual.y);
    EXPECT_FLOAT_EQ(expected.z, actual.z);
}

TEST(ProgressPercent, FloorOfTheSinglePrecisionProduct)
{
    // The result is cut, not rounded: 2 of 3 gives 66, and 599999 of 600000 still gives 99.
    struct Case {
        int step, total, percent;
    } cases[] = {
        {0, 1, 0}, {1, 3, 33}, {2, 3, 66}, {99, 100, 99},
        // 29 / 100 * 100 is just below 29 in double precision, exactly 29 in single precision.
        {29, 100, 29}, {57, 100, 57}, {1, 7, 14}, {599999, 600000, 99},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.percent, ProgressPercent(c.step, c.total)) << c.step << " / " << c.total;
}

TEST(PointIndexOrderTest, DescendingLexicographicExact)
{
    // The two numbers after the point are the same in every record, so only the coordinates can
    // decide the order.
    auto at = [](float x, float y, float z) { return PointIndex{Point3(x, y, z), 0, 0}; };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        PointIndex a, b;
        bool less;
    } cases[] = {
        {at(2, 0, 0), at(1, 9, 9), true},   {at(1, 9, 9), at(2, 0, 0), false},
        {at(1, 2, 0), at(1, 1, 9), true},   {at(1, 1, 9), at(1, 2, 0), false},
        {at(1, 1, 2), at(1, 1, 1), true},   {at(1, 1, 1), at(1, 1, 2), false},
        {at(1, 1, 1), at(1, 1, 1), false},  {at(0.0f, 1, 1), at(-0.0f, 1, 1), false},
        {at(-0.0f, 1, 1), at(0.0f, 1, 1), false},
        // A NaN component decides nothing: the next component does.
        {at(nan, 2, 0), at(1, 1, 0), true}, {at(1, 1, 0), at(nan, 2, 0), false},
    };
    // True means that a sorts before b, the larger component first. In the first NaN row x decides
    // nothing because both comparisons with NaN are false, and y decides with 2 against 1.
    for (const Case& c : cases)
        EXPECT_EQ(c.less, PointIndexOrder(c.a, c.b))
            << c.a.point.x << "," << c.a.point.y << "," << c.a.point.z << " vs " << c.b.point.x
            << "," << c.b.point.y << "," << c.b.point.z;
}

TEST_F(ContentTest, OneTriangleSendsItsLinesAndThreeCorners)
{
    Load("", MeshNodeText("tri", kTriangle));
    CornerSet corners;
    Gather(Node("tri"), corners);

    std::vector<std::string> expected = {"Exporting tri\n", "Exporting tri - Consolidating...\n",
                                         "Exporting tri - Gathering 0%\n"};
    Append(expected, PassLines("tri", "Normals", {0, 33, 66}));
    Append(expected, PassLines("tri", "Vertices", {0, 33, 66}));
    Append(expected, PassLines("tri", "UVs", {0, 33, 66}));
    EXPECT_EQ(expected, lines);

    ASSERT_EQ(1u, corners.ExportFaces.size());
    const Face& face = corners.ExportFaces[0];
    EXPECT_EQ(0u, face.v[0]);
    EXPECT_EQ(1u, face.v[1]);
    EXPECT_EQ(2u, face.v[2]);
    EXPECT_EQ(0u, face.smGroup);
    EXPECT_EQ(0u, face.flags);
    // There is one colour per corner although this mesh defines none, so colours can be read by
    // corner number.
    EXPECT_EQ(3u, corners.CornerColours.size());
    EXPECT_EQ(3u, corners.NormalRemap.size());
    EXPECT_EQ(3u, corners.PositionRemap.size());
    EXPECT_EQ(3u, corners.UVRemap.size());
}

TEST_F(ContentTest, EveryPositionModeSendsItsVerticesLines)
{
    Load("", MeshNodeText("tri", kTriangle));
    g_exportNormals = false;
    // The position mode changes how vertices are merged, not what is reported: all four
    // combinations must send the same lines. Comparing the whole list each time also requires that
    // no lines of the previous run are left in it.
    for (bool preserve : {false, true}) {
        for (bool merge : {false, true}) {
            SCOPED_TRACE(std::string("preserve ") + (preserve ? "on" : "off") + ", merge " +
                         (merge ? "on" : "off"));
            g_preserveVertexOrder = preserve;
            g_mergeVertices = merge;
            CornerSet corners;
            Gather(Node("tri"), corners);
            std::vector<std::string> expected = {"Exporting tri\n",
                                                 "Exporting tri - Consolidating...\n",
                                                 "Exporting tri - Gathering 0%\n"};
            Append(expected, PassLines("tri", "Vertices", {0, 33, 66}));
            Append(expected, PassLines("tri", "UVs", {0, 33, 66}));
            EXPECT_EQ(expected, lines);
        }
    }
}

TEST_F(ContentTest, GatheringLineGoesOutForEveryFace)
{
    std::string faces;
    // All hundred faces use the same three vertices, so face f reports exactly f percent while the
    // mesh stays tiny.
    for (int f = 0; f < 100; f++)
        faces += std::string(f ? "," : "") + "[0,1,2]";
    Load("", MeshNodeText("many", "\"verts\": [[0,0,0],[1,0,0],[0,1,0]], \"faces\": [" + faces +
                                      "]"));
    g_exportNormals = false;
    CornerSet corners;
    Gather(Node("many"), corners);

    std::vector<std::string> gathering;
    for (const std::string& line : lines)
        if (line.find("Gathering") != std::string::npos)
            gathering.push_back(line);
    ASSERT_EQ(100u, gathering.size());
    EXPECT_EQ("Exporting many - Gathering 0%\n", gathering[0]);
    EXPECT_EQ("Exporting many - Gathering 29%\n", gathering[29]);
    EXPECT_EQ("Exporting many - Gathering 99%\n", gathering[99]);
    // Consolidation keeps the corner records: 100 faces still have 300 of them although only three
    // positions differ.
    EXPECT_EQ(300u, corners.CornerPositions.size());

    // Each consolidation pass sends a line exactly where the percentage of its step changes.
    std::vector<std::string> expected;
    for (const char* pass : {"Vertices", "UVs"}) {
        // Starting at -1 makes step 0 report its 0%. Steps 1 and 2 of 300 also give 0 and stay
        // silent; step 3 gives 1 and sends the next line.
        int last = -1;
        for (int i = 0; i < 300; i++) {
            int percent = ProgressPercent(i, 300);
            if (percent != last)
                expected.push_back("many - Consolidating " + std::string(pass) + " " +
                                   std::to_string(percent) + "%\n");
            last = percent;
        }
    }
    // Skips the 2 opening lines and the 100 gathering lines, which leaves just the two
    // consolidation passes.
    EXPECT_EQ(expected, std::vector<std::string>(lines.begin() + 102, lines.end()));
}

TEST_F(ContentTest, NormalsOffRecordsNoNormalsAndSendsNoNormalsLine)
{
    Load("", MeshNodeText("flat", kSharedEdge));
    g_exportNormals = false;
    CornerSet corners;
    Gather(Node("flat"), corners);

    // With normals off all three arrays stay empty, so NormalRemap must not be indexed by corner
    // in that mode.
    EXPECT_TRUE(corners.CornerNormals.empty());
    EXPECT_TRUE(corners.NormalRemap.empty());
    EXPECT_TRUE(corners.UniqueNormals.empty());
    std::vector<std::string> expected = {"Exporting flat\n", "Exporting flat - Consolidating...\n",
                                         "Exporting flat - Gathering 0%\n",
                                         "Exporting flat - Gathering 50%\n"};
    Append(expected, PassLines("flat", "Vertices", {0, 16, 33, 50, 66, 83}));
    Append(expected, PassLines("flat", "UVs", {0, 16, 33, 50, 66, 83}));
    EXPECT_EQ(expected, lines);
}

TEST_F(ContentTest, SharedEdgeGivesSixCornersAndFourPositions)
{
    Load("", MeshNodeText("quad", kSharedEdge));
    CornerSet corners;
    Gather(Node("quad"), corners);

    ASSERT_EQ(2u, corners.ExportFaces.size());
    // Exported faces refer to corners, not to mesh vertices: the second face is 3, 4, 5 although
    // the scene gives it as 1, 3, 2.
    for (int f = 0; f < 2; f++)
        for (int j = 0; j < 3; j++)
            EXPECT_EQ(DWORD(3 * f + j), corners.ExportFaces[f].v[j]);
    // Sorted merge: descending order, the shared corners on one entry each.
    std::vector<Point3> expected = {Point3(10, 10, 0), Point3(10, 0, 0), Point3(0, 10, 0),
                                    Point3(0, 0, 0)};
    ASSERT_EQ(expected.size(), corners.UniquePositions.size());
    for (size_t i = 0; i < expected.size(); i++)
        ExpectPoint(expected[i], corners.UniquePositions[i]);
    // The corners use vertices 0, 1, 2, 1, 3, 2. In descending order vertex 3 is entry 0, vertex 1
    // entry 1, vertex 2 entry 2 and vertex 0 entry 3, which gives this remap.
    EXPECT_EQ((std::vector<int>{3, 1, 2, 1, 0, 2}), corners.PositionRemap);
    // Both faces lie in one plane of one smoothing group: one normal.
    ASSERT_EQ(1u, corners.UniqueNormals.size());
    ExpectPoint(Point3(0, 0, 1), corners.UniqueNormals[0]);
    // Without texture vertices every corner has (0, 0, 0).
    ASSERT_EQ(1u, corners.UniqueUVs.size());
    ExpectPoint(Point3(0, 0, 0), corners.UniqueUVs[0]);
}

TEST_F(ContentTest, CornersTakeTexturesColoursAndTheObjectTransformLessTheNodePosition)
{
    Load("", "{ \"name\": \"moved\", \"transform\": { \"position\": [100, 0, 0] },"
             " \"objectOffset\": { \"position\": [0, 0, 5] },"
             " \"object\": { \"type\": \"mesh\", \"verts\": [[0,0,0],[10,0,0],[0,10,0]],"
             " \"faces\": [[0,1,2]], \"tverts\": [[0.5,0.25,0],[1,0,0],[0,1,0]],"
             " \"tvFaces\": [[2,1,0]], \"colors\": [[1,0,0],[0,1,0]],"
             " \"colorFaces\": [[1,0,1]] } }");
    CornerSet corners;
    Gather(Node("moved"), corners);

    // Corner records are sorted by consolidation; read them back through the remaps.
    auto position = [&](int c) { return corners.UniquePositions[corners.PositionRemap[c]]; };
    auto uv = [&](int c) { return corners.UniqueUVs[corners.UVRemap[c]]; };
    // The object offset of 5 in z is applied, while the node's own 100 in x is taken out again.
    ExpectPoint(Point3(0, 0, 5), position(0));
    ExpectPoint(Point3(10, 0, 5), position(1));
    ExpectPoint(Point3(0, 10, 5), position(2));
    // The texture face is 2, 1, 0, so corner 0 takes the third texture vertex, independently of
    // its position index.
    ExpectPoint(Point3(0, 1, 0), uv(0));
    ExpectPoint(Point3(1, 0, 0), uv(1));
    ExpectPoint(Point3(0.5f, 0.25f, 0.0f), uv(2));
    // Colours are not consolidated and are read directly by corner number. The colour face 1, 0, 1
    // gives green, red, green.
    ExpectPoint(Point3(0, 1, 0), corners.CornerColours[0]);
    ExpectPoint(Point3(1, 0, 0), corners.CornerColours[1]);
    ExpectPoint(Point3(0, 1, 0), corners.CornerColours[2]);
}

// Vertex 0 is shared by four faces in four planes; face 3 (group 6) has another material id,
// so the host keeps its normal apart and vertex 0 holds render normals of groups 1, 2, 4, 6.
const char* const kFan =
    "\"verts\": [[0,0,0],[1,0,0],[0,1,0],[0,0,1]],"
    " \"faces\": [ { \"v\": [0,1,2], \"smoothing\": 1 }, { \"v\": [0,2,3], \"smoothing\": 2 },"
    " { \"v\": [0,3,1], \"smoothing\": 4 }, { \"v\": [0,1,3], \"smoothing\": 6, \"matId\": 1 },"
    " { \"v\": [0,2,1], \"smoothing\": 0 } ]";

// Each row checks one rule for choosing a corner's normal. In the fan, corner 9 is the first
// corner of face 3 and corner 12 that of face 4. Group 6 has the bits 2 and 4 and so matches both
// group 2, with normal (1,0,0), and group 4, with normal (0,1,0); the lower bit wins.
TEST_F(ContentTest, CornerNormalFollowsTheRenderNormalRules)
{
    Load("", MeshNodeText("fan", kFan) + "," +
                 MeshNodeText("fixed", std::string(kTriangle) +
                                           ", \"specifiedNormals\": [[0, [0, 2, 0]]]") +
                 ", { \"name\": \"turned\", \"transform\": { \"position\": [5, 5, 5],"
                 " \"axisAngle\": [0, 0, 1, 90] }, \"object\": { \"type\": \"mesh\", " +
                 kTriangle + ", \"specifiedNormals\": [[1, [1, 0, 0]]] } }");
    struct Case {
        const char* node;
        int corner;
        Point3 normal;
        const char* rule;
    } cases[] = {
        {"fan", 0, Point3(0, 0, 1), "one face of group 1 around the vertex: its normal"},
        {"fan", 9, Point3(1, 0, 0), "group 6 takes the first shared bit: group 2's normal"},
        {"fan", 12, Point3(0, 0, -1), "smoothing group 0: the face normal"},
        {"fixed", 0, Point3(0, 1, 0), "specified normal, made unit length"},
        {"fixed", 1, Point3(0, 0, 1), "the others of the face keep their render normal"},
        {"turned", 1, Point3(0, 1, 0), "the object's rotation applies, its translation not"},
    };
    for (const Case& c : cases) {
        CornerSet corners;
        Gather(Node(c.node), corners);
        SCOPED_TRACE(c.rule);
        // Guards the lookup below, which would otherwise read past the end of the remap.
        ASSERT_LT(size_t(c.corner), corners.NormalRemap.size());
        EXPECT_EQ(corners.PositionRemap.size(), corners.NormalRemap.size());
        const Point3& n = corners.UniqueNormals[corners.NormalRemap[c.corner]];
        // Normalizing and rotating can leave rounding errors around zero, where a comparison
        // relative to the value would be too strict.
        EXPECT_NEAR(c.normal.x, n.x, 1e-6);
        EXPECT_NEAR(c.normal.y, n.y, 1e-6);
        EXPECT_NEAR(c.normal.z, n.z, 1e-6);
    }
}

// The corner records are set up directly: a signed zero does not survive the transformation
// of gathering (-0 + 0 is +0), and a scene file cannot hold a NaN.
class PositionModeTest : public ContentTest {
protected:
    // The base class sets up first, then the scene is loaded. Its triangle only supplies the node
    // that Consolidate puts into the corner set; the points under test do not come from it.
    void SetUp() override
    {
        ContentTest::SetUp();
        Load("", MeshNodeText("points", kTriangle));
    }
    // Builds the records that gathering would leave: each position carries its corner number, and
    // each remap already has a slot for every corner. The texture records all hold the same point,
    // and no normal records are added. The switches must be set before the call, and corners
    // should come in empty, because the records are appended.
    void Consolidate(const std::vector<Corner>& points, CornerSet& corners)
    {
        corners.node = Node("points");
        for (const Corner& p : points) {
            // Taken before the push, so it is the number of the corner about to be added.
            int c = int(corners.CornerPositions.size());
            corners.CornerPositions.push_back(PointIndex{Point3(p.x, p.y, p.z), c, 0});
            corners.PositionRemap.push_back(0);
            corners.CornerUVs.push_back(PointIndex{Point3(), c, -1});
            corners.UVRemap.push_back(0);
        }
        ConsolidateCorners(corners, NULL);
    }
};

TEST_F(PositionModeTest, ThreeModes)
{
    // Corners 1 and 4 are equal; corner 5 differs from corner 2 by the sign of zero only.
    std::vector<Corner> points = {{1, 0, 0}, {2, 0, 0}, {0, 1, 2},
                                  {3, 0, 0}, {2, 0, 0}, {-0.0f, 1, 2}};
    // Four settings give three behaviours, because the merge switch has no effect while the order
    // is not preserved. Sorted, corner 0 at (1,0,0) comes after 3 and 2 and gets entry 2.
    // Preserved without merging, each corner keeps its own entry. Preserved with merging, corner 4
    // falls back on entry 1 and corner 5 on entry 2.
    struct Case {
        bool preserve, merge;
        std::vector<int> remap;
        std::vector<Point3> unique;
    } cases[] = {
        // Sorted: which of the two zeros the merged entry keeps is left to the sort.
        {false, true, {2, 1, 3, 0, 1, 3},
         {Point3(3, 0, 0), Point3(2, 0, 0), Point3(1, 0, 0), Point3(0, 1, 2)}},
        {false, false, {2, 1, 3, 0, 1, 3},
         {Point3(3, 0, 0), Point3(2, 0, 0), Point3(1, 0, 0), Point3(0, 1, 2)}},
        {true, false, {0, 1, 2, 3, 4, 5},
         {Point3(1, 0, 0), Point3(2, 0, 0), Point3(0, 1, 2), Point3(3, 0, 0), Point3(2, 0, 0),
          Point3(-0.0f, 1.0f, 2.0f)}},
        {true, true, {0, 1, 2, 3, 1, 2},
         {Point3(1, 0, 0), Point3(2, 0, 0), Point3(0, 1, 2), Point3(3, 0, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("preserve ") + (c.preserve ? "on" : "off") + ", merge " +
                     (c.merge ? "on" : "off"));
        g_preserveVertexOrder = c.preserve;
        g_mergeVertices = c.merge;
        CornerSet corners;
        Consolidate(points, corners);
        EXPECT_EQ(c.remap, corners.PositionRemap);
        ASSERT_EQ(c.unique.size(), corners.UniquePositions.size());
        for (size_t i = 0; i < c.unique.size(); i++) {
            EXPECT_EQ(c.unique[i].x, corners.UniquePositions[i].x) << i;
            EXPECT_EQ(c.unique[i].y, corners.UniquePositions[i].y) << i;
            EXPECT_EQ(c.unique[i].z, corners.UniquePositions[i].z) << i;
            // The value checks above cannot tell -0 from +0. In the preserving modes the sign is
            // determined: corner 5 keeps its own -0 unmerged, while merged entry 2 keeps the +0 of
            // corner 2.
            if (c.preserve) {
                EXPECT_EQ(std::signbit(c.unique[i].x), std::signbit(corners.UniquePositions[i].x))
                    << i;
            }
        }
    }
}

// NaN is unequal even to itself, so the three NaN corners stay three entries; with one for both
// (1,1,1) corners and one for (2,2,2) that makes five. In sorted mode y decides against NaN, which
// puts the NaN points last and leaves the two equal corners next to each other, where they can
// merge.
TEST_F(PositionModeTest, NaNPositionsNeverMerge)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<Corner> points = {{nan, 0, 0}, {1, 1, 1}, {nan, 0, 0},
                                  {1, 1, 1}, {nan, 0, 0}, {2, 2, 2}};
    for (bool preserve : {false, true}) {
        SCOPED_TRACE(preserve ? "preserving, merging" : "sorted");
        g_preserveVertexOrder = preserve;
        g_mergeVertices = true;
        CornerSet corners;
        Consolidate(points, corners);
        EXPECT_EQ(5u, corners.UniquePositions.size());
        EXPECT_EQ(corners.PositionRemap[1], corners.PositionRemap[3]);
        EXPECT_NE(corners.PositionRemap[0], corners.PositionRemap[2]);
        EXPECT_NE(corners.PositionRemap[2], corners.PositionRemap[4]);
    }
}

// Corners drawn from a pool of values with many repeats and both signs of zero; with a large
// pool the merge holds thousands of distinct values.
std::vector<Corner> RandomCorners(int count, int poolSize)
{
    // The fixed seed and the standard's exact definition of this generator give the same corners
    // on every run, so a failure can be repeated.
    std::mt19937 random(7);
    std::vector<float> pool = {0.0f, -0.0f};
    // Starts at 2 because the two zeros already fill the first places. The values run from -125 to
    // 125 in steps of 1/8, which a float holds exactly; the cast to int comes before the
    // subtraction, which would wrap in unsigned arithmetic.
    for (int i = 2; i < poolSize; i++)
        pool.push_back(float(int(random() % 2001) - 1000) / 8.0f);
    std::vector<Corner> points;
    for (int i = 0; i < count; i++)
        points.push_back({pool[random() % poolSize], pool[random() % poolSize],
                          pool[random() % poolSize]});
    return points;
}

// The merges against the plain algorithms they stand for: the linear first-match search in
// corner order, and sorting every record then merging equal neighbours.
TEST_F(PositionModeTest, MergesMatchTheirPlainAlgorithms)
{
    // A pool of 5 has at most four distinct values, as the zeros compare equal, so 6000 corners
    // share at most 64 points. A pool of 40 leaves thousands of points and tests the merge at
    // size.
    for (int poolSize : {5, 40}) {
        std::vector<Corner> points = RandomCorners(6000, poolSize);
        std::vector<Point3> firstMatch, sorted;
        std::vector<int> firstMatchRemap, sortedRemap(points.size());
        for (const Corner& p : points) {
            Point3 point(p.x, p.y, p.z);
            size_t u = 0;
            // Equality ignores the sign of zero, so a later corner with the other zero finds the
            // earlier entry and its own sign is dropped.
            while (u < firstMatch.size() && !(firstMatch[u] == point))
                u++;
            if (u == firstMatch.size())
                firstMatch.push_back(point);
            firstMatchRemap.push_back(int(u));
        }
        std::vector<PointIndex> records;
        for (const Corner& p : points)
            records.push_back(PointIndex{Point3(p.x, p.y, p.z), int(records.size()), 0});
        // Sorting brings equal points together, which is why the loop below need only compare each
        // record with the last unique entry.
        std::stable_sort(records.begin(), records.end(), PointIndexOrder);
        for (const PointIndex& r : records) {
            if (sorted.empty() || r.point != sorted.back())
                sorted.push_back(r.point);
            // Written after a possible push, so the last entry is this record's own. The record's
            // index leads back from sorted order to the corner number.
            sortedRemap[r.index] = int(sorted.size()) - 1;
        }

        struct Case {
            bool preserve;
            const std::vector<Point3>& unique;
            // The rows refer to the expected arrays of this pool size, so both must be complete
            // before the table is built.
            const std::vector<int>& remap;
        } cases[] = {{true, firstMatch, firstMatchRemap}, {false, sorted, sortedRemap}};
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.preserve ? "preserving" : "sorted") + ", pool " +
                         std::to_string(poolSize));
            g_preserveVertexOrder = c.preserve;
            g_mergeVertices = true;
            CornerSet corners;
            Consolidate(points, corners);
            EXPECT_EQ(c.remap, corners.PositionRemap);
            ASSERT_EQ(c.unique.size(), corners.UniquePositions.size());
            for (size_t i = 0; i < c.unique.size(); i++)
                for (int k = 0; k < 3; k++)
                    EXPECT_EQ(c.unique[i][k], corners.UniquePositions[i][k]) << i;
            // The first-match search keeps the zero of the first corner.
            for (size_t i = 0; c.preserve && i < c.unique.size(); i++)
                for (int k = 0; k < 3; k++)
                    EXPECT_EQ(std::signbit(c.unique[i][k]),
                              std::signbit(corners.UniquePositions[i][k]));
        }
    }
}

// The deleteIt flag records who owns the triangle object: a conversion that made a new object
// hands it to the corner set, while the scene keeps its own. Release has to be called in both
// cases and acts on the flag.
TEST_F(ContentTest, ConvertedObjectIsReleasedAndASceneObjectIsNot)
{
    Load("", MeshNodeText("poly", std::string(kTriangle) + ", \"convertsToNewObject\": true") +
                 "," + MeshNodeText("tri", kTriangle));
    CornerSet converted;
    GatherCorners(Node("poly"), converted, NULL);
    EXPECT_TRUE(converted.deleteIt);
    converted.Release();
    EXPECT_EQ(nullptr, converted.tri);

    CornerSet own;
    GatherCorners(Node("tri"), own, NULL);
    EXPECT_FALSE(own.deleteIt);
    // The pointer is kept apart because Release may clear the member. Reading the mesh through it
    // afterwards shows that the scene's object is still alive.
    TriObject* sceneObject = own.tri;
    own.Release();
    EXPECT_EQ(3, sceneObject->GetMesh().getNumVerts());
}

}  // namespace
