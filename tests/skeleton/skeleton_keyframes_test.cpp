// Key times and keyframes: the keys within each range (scale keys and the keys of the nodes
// above the bones included), Biped sub-animations, reversed ranges, the times in seconds of the
// scene, the reference pose, the Y-up translation of roots, the progress lines.
#include "skeleton_content_fixture.h"
#include "animations.h"
#include "key_times.h"
#include <climits>

namespace {

using skeleton::Keyframe;
using skeleton::KeyframeTimes;
using skeleton::Node;
using skeleton::SceneText;
using skeleton::SkinnedMesh;
using skeleton::TrackKeyframes;
using skeleton::XYZ;

const std::string kZero = XYZ("0", "0", "0");
const std::string kNoTurn = XYZ("0", "1", "0");  // written for a zero axis

TEST(KeyTimesTest, EachTimeOnceThenSorted)
{
    KeyTimes keyTimes;
    EXPECT_EQ(-1, FindKeyTime(5, keyTimes));
    EXPECT_EQ(0, AddKeyTime(480, keyTimes));
    EXPECT_EQ(1, AddKeyTime(-160, keyTimes));
    EXPECT_EQ(0, AddKeyTime(480, keyTimes));
    EXPECT_EQ(2, AddKeyTime(0, keyTimes));
    EXPECT_EQ(1, FindKeyTime(-160, keyTimes));
    keyTimes.Sort();
    EXPECT_EQ((std::vector<TimeValue>{-160, 0, 480}), keyTimes.Times());
    EXPECT_EQ(2, FindKeyTime(480, keyTimes));
    EXPECT_EQ(3, AddKeyTime(160, keyTimes));
}

TEST(ProgressStepTest, TicksPerStepInSinglePrecision)
{
    struct Case {
        int percent, ticksPerFrame, step;
    };
    const Case cases[] = {{0, 160, 160}, {75, 160, 640}, {90, 160, 1599}, {50, 200, 400},
                          {-100, 160, 160}, {200, 160, 1600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(c.step, ProgressStep(c.percent, c.ticksPerFrame));
    }
}

TEST(ProgressFrameTest, TicksOverStepInSinglePrecisionWithinTheIntRange)
{
    struct Case {
        TimeValue t;
        int step, frame;
    };
    const Case cases[] = {{0, 160, 0},
                          {479, 160, 2},
                          {-479, 160, -2},
                          {2147483520, 1, 2147483520},
                          {2147483647, 1, INT_MAX},  // 2^31 in single precision
                          {2147483647, 2, 1073741824},
                          {INT_MIN, 1, INT_MIN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(c.frame, ProgressFrame(c.t, c.step));
    }
}

class IntRangeEndsTest : public skeleton::SkeletonContentTest {};

// Ranges at the ends of the int range: the animation range's frame count wraps as typed ranges
// do, and the frame number of the last tick stays within the int range.
TEST_F(IntRangeEndsTest, ProgressLinesStayWithinTheIntRange)
{
    std::string bone = Node("b") + ", " + SkinnedMesh("m_body", R"(["b"])", "[[0]]");
    ExportScene(SceneText(bone, R"("ticksPerFrame": 2, "animationRange": [-2147483648, 2147483647])"));
    EXPECT_EQ((std::vector<std::string>{"Writing Bones in Frame -1073741824 of -2147483648\n",
                                        "Writing Bones in Frame 1073741824 of -2147483648\n"}),
              maxhost::DebugOutput());

    maxhost::ClearRecords();
    ExportScene(SceneText(bone, R"("ticksPerFrame": 1)"), {{2147483647, 2147483647}});
    EXPECT_EQ(std::vector<std::string>{"Writing Bones in Frame 2147483647 of 1\n"},
              maxhost::DebugOutput());
}

class KeyframeTest : public skeleton::SkeletonContentTest {};

// A root walking along the scene's Y axis with a child bending about X; the child has a scale
// key at frame 10, a key time like any other, and a key outside the ranges below.
std::string WalkingScene(const std::string& top = "")
{
    return SceneText(
        Node("hips", "[0, 0, 10]", R"("animation": { "position": [
              { "tick": 0, "value": [0, 0, 10] }, { "tick": 4800, "value": [0, 20, 10] } ] })",
             Node("spine", "[0, 0, 5]", R"("animation": {
                   "rotation": [ { "tick": 0, "axisAngle": [1, 0, 0, 0] },
                                 { "tick": 2400, "axisAngle": [1, 0, 0, 90] },
                                 { "tick": 9600, "axisAngle": [1, 0, 0, 0] } ],
                   "scale": [ { "tick": 1600, "value": [1, 1, 1] } ] })")) + ", " +
        SkinnedMesh("m_body", R"(["hips", "spine"])", "[[0], [1], [0, 1]]"), top);
}

// A root's translation is in the skeleton's Y-up axes: walking along the scene's Y moves it
// along -Z there, as its bind pose is turned.
TEST_F(KeyframeTest, RootTranslationInYUpAxes)
{
    std::string xml = ExportScene(WalkingScene(), {{0, 30}});
    EXPECT_EQ(Keyframe("0", kZero, "-0", kNoTurn) +
                  Keyframe("0.333333", XYZ("0", "0", "-0.666667"), "-0", kNoTurn) +
                  Keyframe("0.5", XYZ("0", "0", "-1"), "-0", kNoTurn) +
                  Keyframe("1", XYZ("0", "0", "-2"), "-0", kNoTurn),
              TrackKeyframes(xml, "hips"));
    EXPECT_EQ(Keyframe("0", kZero, "-0", kNoTurn) +
                  Keyframe("0.333333", kZero, "-1.0472", XYZ("-1", "0", "0")) +
                  Keyframe("0.5", kZero, "-1.5708", XYZ("-1", "0", "0")) +
                  Keyframe("1", kZero, "-1.0472", XYZ("-1", "0", "0")),
              TrackKeyframes(xml, "spine"));
}

// Every range is taken against the one bind pose that OGRE applies all animations to, so the
// second range starts where the scene stands at its first frame.
TEST_F(KeyframeTest, LaterRangesAreRelativeToTheBindPose)
{
    std::string xml = ExportScene(WalkingScene(), {{0, 30}, {15, 30}});
    EXPECT_EQ(Keyframe("0", XYZ("0", "0", "-1"), "-0", kNoTurn) +
                  Keyframe("0.5", XYZ("0", "0", "-2"), "-0", kNoTurn),
              TrackKeyframes(xml, "hips", 1));
    EXPECT_EQ(Keyframe("0", kZero, "-1.5708", XYZ("-1", "0", "0")) +
                  Keyframe("0.5", kZero, "-1.0472", XYZ("-1", "0", "0")),
              TrackKeyframes(xml, "spine", 1));
}

// A reversed range keeps its name and place and is written as the forward range over its
// frames: the keys between its ends, times from its earlier frame, a positive length; the bind
// pose stays at its typed start. Only the bounds remain when no key lies within a range, and a
// one-frame range has one keyframe.
TEST_F(KeyframeTest, ReversedRangesAndRangesWithoutKeys)
{
    std::string xml = ExportScene(WalkingScene(), {{30, 0}, {10, 10}, {16, 24}});
    EXPECT_NE(std::string::npos, xml.find("<animation name=\"anim\" length=\"1\">"));
    // The bind pose is taken at the typed start of the first range, frame 30.
    EXPECT_EQ(Keyframe("0", XYZ("0", "0", "2"), "-0", kNoTurn) +
                  Keyframe("0.333333", XYZ("0", "0", "1.33333"), "-0", kNoTurn) +
                  Keyframe("0.5", XYZ("0", "0", "1"), "-0", kNoTurn) +
                  Keyframe("1", kZero, "-0", kNoTurn),
              TrackKeyframes(xml, "hips", 0));
    EXPECT_EQ("0 0.333333 0.5 1 ", KeyframeTimes(xml, "spine", 0));
    EXPECT_NE(std::string::npos, xml.find("<animation name=\"anim_2\" length=\"0\">"));
    EXPECT_EQ(Keyframe("0", XYZ("0", "0", "1.33333"), "-0", kNoTurn),
              TrackKeyframes(xml, "hips", 1));
    // Frames 16 and 24 hold 88 and 72 degrees, the bind pose 60.
    EXPECT_EQ(Keyframe("0", kZero, "-0.488692", XYZ("-1", "0", "0")) +
                  Keyframe("0.266667", kZero, "-0.209439", XYZ("-1", "0", "0")),
              TrackKeyframes(xml, "spine", 2));
}

TEST_F(KeyframeTest, WholeFileOfOneBoneAndAOneFrameRange)
{
    std::string text = SceneText(
        Node("b", "[0, 0, 0]") + ", " + SkinnedMesh("m_body", R"(["b"])", "[[0]]"));
    EXPECT_EQ("<skeleton>\n\t<bones>\n" +
                  skeleton::BoneLines(0, "b", kZero, "-1.5708", XYZ("1", "0", "0")) +
                  "\t</bones>\n\t<bonehierarchy>\n\t</bonehierarchy>\n\t<animations>\n"
                  "\t\t<animation name=\"anim\" length=\"0\">\n\t\t\t<tracks>\n"
                  "\t\t\t\t<track bone=\"b\">\n\t\t\t\t\t<keyframes>\n" +
                  Keyframe("0", kZero, "-0", kNoTurn) +
                  "\t\t\t\t\t</keyframes>\n\t\t\t\t</track>\n\t\t\t</tracks>\n"
                  "\t\t</animation>\n\t</animations>\n</skeleton>\n",
              ExportScene(text, {{3, 3}}));
}

// A bone exactly on its parent writes the identity and the reference translation negated.
TEST_F(KeyframeTest, BoneOnItsParent)
{
    std::string text = SceneText(
        Node("base", "[0, 0, 0]", "", Node("tip", "[0, 0, 2]", R"("animation": { "position": [
              { "tick": 0, "value": [0, 0, 2] }, { "tick": 4800, "value": [0, 0, 0] } ] })")) + ", " +
        SkinnedMesh("m_body", R"(["tip"])", "[[0]]"));
    std::string xml = ExportScene(text, {{0, 30}});
    EXPECT_EQ(Keyframe("0", kZero, "-0", kNoTurn) +
                  Keyframe("1", XYZ("0", "0", "-0.2"), "-0", kNoTurn),
              TrackKeyframes(xml, "tip"));
}

// The three Biped classes give the key times of their first three sub-animations as well as
// of their position, rotation and scale controllers; a bone without controller still has a
// track.
TEST_F(KeyframeTest, BipedKeyTimes)
{
    std::string text = SceneText(
        Node("pelvis", "[0, 0, 0]", R"("animation": { "controller": "bipedBody",
              "subAnims": [[480, 9999], null, [800], [960]] })") + ", " +
        Node("thigh", "[0, 0, 0]", R"("animation": { "controller": "bipedSlave",
              "subAnims": [[], [320]], "position": [ { "tick": 1120, "value": [0, 0, 0] } ],
              "scale": [ { "tick": 1280, "value": [1, 1, 1] } ] })") + ", " +
        Node("step", "[0, 0, 0]", R"("animation": { "controller": "footprint",
              "subAnims": [[640]], "rotation": [ { "tick": 1440, "axisAngle": [0, 0, 1, 0] } ] })") +
        ", " + Node("arm", "[0, 0, 0]", R"("animation": { "controller": "none" })") + ", " +
        SkinnedMesh("m_body", R"(["pelvis", "thigh", "step", "arm"])", "[[0, 1, 2, 3]]"));
    std::string xml = ExportScene(text, {{0, 30}});
    std::string expected;
    for (const char* time :
         {"0", "0.0666667", "0.1", "0.133333", "0.166667", "0.233333", "0.266667", "0.3", "1"})
        expected += Keyframe(time, kZero, "-0", kNoTurn);
    EXPECT_EQ(expected, TrackKeyframes(xml, "arm"));
    EXPECT_EQ(expected, TrackKeyframes(xml, "pelvis"));
}

// Times are seconds of the scene, here at 25 frames per second; a key between two frames is
// sampled at its very tick, and the progress text names the frame by the step.
TEST_F(KeyframeTest, TimesInSecondsOfTheSceneAndProgressLines)
{
    std::string text = SceneText(
        Node("b", "[0, 0, 0]", R"("animation": { "position": [ { "tick": 4800, "value": [0, 0, 0] },
              { "tick": 4900, "value": [1, 0, 0] } ] })") + ", " +
        SkinnedMesh("m_body", R"(["b"])", "[[0]]"), R"("ticksPerFrame": 192)");
    std::string xml = ExportScene(text, {{10, 40}});
    EXPECT_EQ(Keyframe("0", kZero, "-0", kNoTurn) + Keyframe("0.6", kZero, "-0", kNoTurn) +
                  Keyframe("0.620833", XYZ("0.1", "0", "0"), "-0", kNoTurn) +
                  Keyframe("1.2", XYZ("0.1", "0", "0"), "-0", kNoTurn),
              TrackKeyframes(xml, "b"));
    EXPECT_EQ((std::vector<std::string>{"Writing Bones in Frame 10 of 31\n",
                                        "Writing Bones in Frame 25 of 31\n",
                                        "Writing Bones in Frame 25 of 31\n",
                                        "Writing Bones in Frame 40 of 31\n"}),
              maxhost::DebugOutput());

    maxhost::ClearRecords();
    g_samplePercent = 90;
    ExportScene(WalkingScene(), {{0, 30}});
    std::vector<std::string> lines;
    for (const char* frame : {"0", "1", "1", "3", "0", "1", "1", "3"})
        lines.push_back(std::string("Writing Bones in Frame ") + frame + " of 31\n");
    EXPECT_EQ(lines, maxhost::DebugOutput());
}

// Times and lengths are ticks / 4800 whatever the frame rate; at 160 ticks a frame they are
// frames / 30, as ever.
TEST_F(KeyframeTest, TimesAndLengthsAtTheScenesFrameRate)
{
    struct Case {
        int ticksPerFrame;
        std::string length, times;
    };
    const Case cases[] = {{160, "1", "0 0.166667 0.1875 1 "},
                          {192, "1.2", "0 0.1 0.120833 1.2 "},
                          {200, "1.25", "0 0.0833333 0.104167 1.25 "},
                          {80, "0.5", "0 0.333333 0.354167 0.5 "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticksPerFrame);
        std::string text = SceneText(
            Node("b", "[0, 0, 0]", R"("animation": { "position": [ { "tick": 2400, "value": [0, 0, 0] },
                  { "tick": 2500, "value": [1, 0, 0] } ] })") + ", " +
                SkinnedMesh("m_body", R"(["b"])", "[[0]]"),
            R"("ticksPerFrame": )" + std::to_string(c.ticksPerFrame));
        std::string xml = ExportScene(text, {{10, 40}});
        EXPECT_NE(std::string::npos,
                  xml.find("<animation name=\"anim\" length=\"" + c.length + "\">"));
        EXPECT_EQ(c.times, KeyframeTimes(xml, "b"));
    }
}

// A parent's scale moves its children although no bone's scale is written: scale keys give key
// times, and the child's keyframe there carries the scaled offset.
TEST_F(KeyframeTest, ScaleKeysGiveKeyTimes)
{
    std::string text = SceneText(
        Node("pelvis", "[0, 0, 0]", R"("animation": { "scale": [ { "tick": 0, "value": [1, 1, 1] },
              { "tick": 2400, "value": [1.5, 1.5, 1.5] }, { "tick": 4800, "value": [1, 1, 1] } ] })",
             Node("thigh", "[0, 0, -10]")) + ", " +
        SkinnedMesh("m_body", R"(["pelvis", "thigh"])", "[[0], [1], [0, 1]]"));
    std::string xml = ExportScene(text, {{0, 30}});
    EXPECT_EQ("0 0.5 1 ", KeyframeTimes(xml, "pelvis"));
    EXPECT_EQ(Keyframe("0", kZero, "-0", kNoTurn) + Keyframe("0.5", XYZ("0", "0", "-0.5"), "-0", kNoTurn) +
                  Keyframe("1", kZero, "-0", kNoTurn),
              TrackKeyframes(xml, "thigh"));
}

// The nodes above a bone that are no bones move it all the same: their keys within the range
// (of each kind that a bone's own controller gives) are key times of every track. "base", a
// bone below the scene root, is found first, so no ancestor of "pelvis" becomes a bone as the
// first bone's top ancestor would.
TEST_F(KeyframeTest, KeysOfTheNodesAboveTheBonesThatAreNoBones)
{
    auto chain = [](const std::string& above) {
        std::string pelvis = Node("pelvis", "[0, 0, 10]", R"("animation": { "rotation": [
                                  { "tick": 2400, "axisAngle": [1, 0, 0, 10] } ] })");
        std::string nodes = above;
        nodes.replace(nodes.find("PELVIS"), 6, pelvis);
        return SceneText(Node("base") + ", " + nodes + ", " +
                         SkinnedMesh("m_body", R"(["base", "pelvis"])", "[[0], [1], [0, 1]]"));
    };
    const std::string lift = R"("animation": { "position": [ { "tick": 800, "value": [0, 0, 0] },
          { "tick": 6400, "value": [0, 0, 20] } ] })";
    struct Case {
        std::string name, scene;
        bool helpersAsTags;
        std::string times;
    };
    const Case cases[] = {
        {"a Nub node with a key within the range and one beyond",
         chain(Node("Bip01 Nub", "[0, 0, 0]", lift, "PELVIS")), true, "0 0.166667 0.5 1 "},
        {"a Nub node below a node without the prefix, with a scale key",
         chain(Node("body", "[0, 0, 0]", R"("animation": { "scale": [ { "tick": 1600, "value": [2, 2, 2] } ] })",
                    Node("Bip01 Nub", "[0, 0, 0]", "", "PELVIS"))),
         true, "0 0.333333 0.5 1 "},
        {"a point helper above a Nub node while helpers are no tags",
         chain(Node("mover", "[0, 0, 0]", R"("object": { "type": "helper", "class": "point" }, )" + lift,
                    Node("Bip01 Nub", "[0, 0, 0]", "", "PELVIS"))),
         false, "0 0.166667 0.5 1 "},
        {"a Biped Nub node's sub-animations",
         chain(Node("Bip01 Nub", "[0, 0, 0]", R"("animation": { "controller": "bipedBody",
                    "subAnims": [[1200], null, [3200, 9999]] })", "PELVIS")),
         true, "0 0.25 0.5 0.666667 1 "},
        {"keys of a Nub node at times already collected",
         chain(Node("Bip01 Nub", "[0, 0, 0]", R"("animation": { "position": [ { "tick": 0, "value": [0, 0, 0] },
                    { "tick": 2400, "value": [0, 0, 20] }, { "tick": 4800, "value": [0, 0, 0] } ] })", "PELVIS")),
         true, "0 0.5 1 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_helpersAsTags = c.helpersAsTags;
        std::string xml = ExportScene(c.scene, {{0, 30}});
        EXPECT_EQ((std::vector<std::string>{"base", "pelvis"}), skeleton::TrackNames(xml));
        EXPECT_EQ(c.times, KeyframeTimes(xml, "pelvis"));
        EXPECT_EQ(c.times, KeyframeTimes(xml, "base"));
    }
}

}  // namespace
