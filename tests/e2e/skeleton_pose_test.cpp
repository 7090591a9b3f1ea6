// OGRE's own runtime plays the converted skeleton back as the scene moved: every bone's
// derived position and orientation, in the bind pose and, through a non-looping animation
// state, at every keyframe of every animation and halfway between two keyframes, against the
// scene's own transforms at that tick (a keyframe's time is seconds of the scene), without
// scale, turned to Y-up and scaled.
#include "e2e_fixture.h"
#include "maxhost/scene.h"
#include <cmath>
#include <map>
#include <set>
#include <sstream>

namespace e2e {
namespace {

const std::string kOgreSkeletonCheck = OGRE_SKELETON_CHECK;

// A root walking and turning, a chain bending at two joints (one key between frames), a tag
// on the chain's end, and a bone below a rotated and turning "Nub" node.
const char* const kPoseScene = R"({ "animationRange": [0, 6400], "nodes": [
  { "name": "hips", "transform": { "position": [0, 0, 10] },
    "animation": {
      "position": [ { "tick": 0, "value": [0, 0, 10] }, { "tick": 4800, "value": [3, 20, 11] } ],
      "rotation": [ { "tick": 0, "axisAngle": [0, 0, 1, 0] }, { "tick": 6400, "axisAngle": [0, 0, 1, 40] } ] },
    "children": [
      { "name": "spine", "transform": { "position": [0, 0, 5] },
        "animation": { "rotation": [ { "tick": 0, "axisAngle": [1, 0, 0, 0] },
                                     { "tick": 1234, "axisAngle": [1, 0, 0, 35] },
                                     { "tick": 4000, "axisAngle": [1, 0.5, 0, -20] } ] },
        "children": [
          { "name": "neck", "transform": { "position": [0, 1, 6], "axisAngle": [0, 1, 0, 15] },
            "animation": { "rotation": [ { "tick": 800, "axisAngle": [0, 1, 0, 15] },
                                         { "tick": 3200, "axisAngle": [0, 0, 1, 50] } ] },
            "children": [
              { "name": "tag_hat", "transform": { "position": [0, 0, 3] },
                "object": { "type": "helper", "class": "point" } } ] } ] } ] },
  { "name": "tail Nub", "transform": { "position": [0, -4, 8], "axisAngle": [1, 1, 0, 60] },
    "animation": { "rotation": [ { "tick": 0, "axisAngle": [1, 1, 0, 60] },
                                 { "tick": 6400, "axisAngle": [1, 1, 0, 100] } ] },
    "children": [
      { "name": "tail", "transform": { "position": [2, 0, 0] },
        "animation": { "rotation": [ { "tick": 1600, "axisAngle": [0, 1, 0, 0] },
                                     { "tick": 4800, "axisAngle": [0, 1, 0, -45] } ] } } ] },
  { "name": "m_body", "object": { "type": "mesh", "verts": [[0,0,0],[1,0,0],[0,1,0]], "faces": [[0,1,2]] },
    "modifiers": [ { "type": "skin", "bones": ["spine", "hips", "neck", "tail"],
                     "vertices": [[0, 1], [2], [3]] } ] } ] })";

struct Pose {
    float p[3];
    float q[4];  // w x y z
};
// Per pose (the bind pose, or an animation's name and time) the poses of the bones by name.
struct PlayedPose {
    bool bind = true;
    bool between = false;  // halfway between two keyframes
    std::string animation;
    float time = 0;
    std::map<std::string, Pose> bones;
};

std::vector<PlayedPose> ReadPlayedPoses(const std::string& out)
{
    std::vector<PlayedPose> poses;
    std::istringstream lines(out);
    std::string animation;
    for (std::string line; std::getline(lines, line);) {
        if (line == "bind") {
            poses.push_back(PlayedPose());
        } else if (line.rfind("animation ", 0) == 0) {
            animation = line.substr(10, line.rfind(' ') - 10);
        } else if (line.rfind("time ", 0) == 0) {
            poses.push_back(PlayedPose{false, false, animation, std::stof(line.substr(5)), {}});
        } else if (line.rfind("between ", 0) == 0) {
            poses.push_back(PlayedPose{false, true, animation, std::stof(line.substr(8)), {}});
        } else {
            size_t tab = line.find('\t');
            Pose pose;
            std::istringstream numbers(line.substr(tab + 1));
            numbers >> pose.p[0] >> pose.p[1] >> pose.p[2] >> pose.q[0] >> pose.q[1] >> pose.q[2] >>
                pose.q[3];
            poses.back().bones[line.substr(0, tab)] = pose;
        }
    }
    return poses;
}

// The scene's world transform without scale (bones carry none) in the skeleton's Y-up frame:
// every row (x, y, z) as (x, z, -y).
Matrix3 SceneYUp(maxhost::Scene& scene, const std::string& bone, TimeValue t)
{
    Matrix3 m = scene.FindNode(bone)->GetNodeTM(t);
    m.NoScale();
    for (int r = 0; r < 4; r++) {
        float y = m[r][1];
        m[r][1] = m[r][2];
        m[r][2] = -y;
    }
    return m;
}

// OGRE's quaternion as the host's row-vector rotation: the transpose of its column form.
Matrix3 RowRotation(const float q[4])
{
    float w = q[0], x = q[1], y = q[2], z = q[3];
    float column[3][3] = {{1 - 2 * (y * y + z * z), 2 * (x * y - w * z), 2 * (x * z + w * y)},
                          {2 * (x * y + w * z), 1 - 2 * (x * x + z * z), 2 * (y * z - w * x)},
                          {2 * (x * z - w * y), 2 * (y * z + w * x), 1 - 2 * (x * x + y * y)}};
    Matrix3 m;
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++)
            m[r][c] = column[c][r];
    return m;
}

// How near a played pose comes to the scene's: positions in the skeleton's units, rotations
// per element of the matrix.
struct Tolerance {
    float position, rotation;
};
const Tolerance kExact = {2e-4f, 2e-5f};

void ExpectPose(const Matrix3& expected, float scale, const Pose& played, const Tolerance& near)
{
    for (int c = 0; c < 3; c++)
        EXPECT_NEAR(expected[3][c] * scale, played.p[c], near.position) << "position " << c;
    Matrix3 rotation = RowRotation(played.q);
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++)
            EXPECT_NEAR(expected[r][c], rotation[r][c], near.rotation)
                << "rotation " << r << " " << c;
}

class SkeletonPoseTest : public MaxhostTest {
protected:
    // Exports the scene file with the dialog actions given, plays the converted skeleton in
    // OGRE and compares every bone of every pose with the scene: in the bind pose and at the
    // keyframes exactly, halfway between keyframes within `between`. rangeStarts: the tick at
    // which each animation starts. Returns the number of keyframe times per animation and, in
    // bones, the names of the bones of each pose.
    std::map<std::string, int> ExpectPlayedAsScene(const std::string& sceneFile,
                                                   const std::vector<std::string>& ui, float scale,
                                                   const std::map<std::string, TimeValue>& rangeStarts,
                                                   std::set<std::string>& bones,
                                                   const Tolerance& between = kExact)
    {
        std::vector<std::string> args = {"export", sceneFile, "played.skeleton"};
        for (const std::string& action : ui)
            args.insert(args.end(), {"--ui", action});
        RunResult r = Maxhost(args);
        EXPECT_EQ(0, r.status) << r.err;
        RunResult played = RunProgram(kOgreSkeletonCheck, {"played.skeleton"}, work.Path());
        EXPECT_EQ(0, played.status) << played.err;

        std::unique_ptr<maxhost::Scene> scene = maxhost::LoadSceneFile(work / sceneFile);
        std::map<std::string, int> keyframes;
        for (const PlayedPose& pose : ReadPlayedPoses(played.out)) {
            TimeValue tick = 0;
            if (!pose.bind) {
                tick = rangeStarts.at(pose.animation) +
                       TimeValue(std::lround(pose.time * TIME_TICKSPERSEC));
                if (!pose.between)
                    keyframes[pose.animation]++;
            }
            std::string names;
            for (const auto& [name, bonePose] : pose.bones) {
                SCOPED_TRACE(pose.animation + (pose.between ? " between" : "") + " tick " +
                             std::to_string(tick) + " " + name);
                ExpectPose(SceneYUp(*scene, name, tick), scale, bonePose,
                           pose.between ? between : kExact);
                names += name + " ";
            }
            bones.insert(names);
        }
        return keyframes;
    }
};

TEST_F(SkeletonPoseTest, OgrePlaysEveryBoneAsTheSceneMoves)
{
    WriteScene("pose.json", kPoseScene);
    std::set<std::string> bones;
    // The tail turns with its "Nub" parent about another axis than its own: between two
    // keyframes OGRE's straight line and blend of the two turns stand a little off the scene.
    std::map<std::string, int> keyframes =
        ExpectPlayedAsScene("pose.json", {"set 1497 move", "set 1018 0-30,10-40", "set 1020 0.5"},
                            0.5f, {{"move", 0}, {"move_2", 10 * 160}}, bones, {0.005f, 0.01f});
    EXPECT_EQ(std::set<std::string>{"hips neck spine tag_hat tail "}, bones);
    // The key times within each range and its two ends.
    EXPECT_EQ((std::map<std::string, int>{{"move", 7}, {"move_2", 5}}), keyframes);
}

TEST_F(SkeletonPoseTest, TheSkinnedExamplePlaysAsItsSceneMoves)
{
    std::filesystem::copy_file(std::string(TEST_SOURCE_DIR) + "/examples/skinned_arm.json",
                               work / "arm.json");
    std::set<std::string> bones;
    std::map<std::string, int> keyframes =
        ExpectPlayedAsScene("arm.json", {}, 0.1f, {{"", 0}}, bones);
    EXPECT_EQ(std::set<std::string>{"forearm hand shoulder tag_grip upper arm "}, bones);
    EXPECT_EQ((std::map<std::string, int>{{"", 3}}), keyframes);
}

// A character 180 units tall: the pelvis, a spine and head above it, a thigh and a foot below,
// all bones of m_body.
struct Character {
    std::string top;          // keys of the scene before its nodes
    std::string above;        // a chain of nodes around the pelvis, "PELVIS" standing for it
    std::string pelvisAt = "[0, 0, 100]";
    std::string pelvisExtra;  // further keys of the pelvis and the thigh
    std::string thighExtra;
    // A bone below the scene root that the skin names first, so that the pelvis's top ancestor
    // does not become a bone.
    std::string firstBone;

    std::string Scene() const
    {
        std::string pelvis = R"({ "name": "pelvis", "transform": { "position": )" + pelvisAt +
                             " }" + pelvisExtra + R"(, "children": [
      { "name": "spine", "transform": { "position": [0, 0, 20] },
        "children": [ { "name": "head", "transform": { "position": [0, 0, 60] } } ] },
      { "name": "thigh", "transform": { "position": [10, 0, -50] })" + thighExtra + R"(,
        "children": [ { "name": "foot", "transform": { "position": [0, 0, -50] } } ] } ] })";
        std::string chain = above.empty() ? pelvis : above;
        if (!above.empty())
            chain.replace(chain.find("PELVIS"), 6, pelvis);
        bool first = !firstBone.empty();
        return "{ " + top + R"("nodes": [ )" + chain +
               (first ? R"(, { "name": ")" + firstBone + R"(" })" : "") + R"(,
  { "name": "m_body", "object": { "type": "mesh", "verts": [[0,0,0],[1,0,0],[0,1,0]], "faces": [[0,1,2]] },
    "modifiers": [ { "type": "skin", "bones": [)" + (first ? "\"" + firstBone + "\", " : "") +
               R"("pelvis", "spine", "head", "thigh", "foot"],
                     "vertices": [[0, 1], [2, 3], [4)" + (first ? ", 5" : "") + "]] } ] } ] }";
    }
};

// Motion at the scene's own key times: of animated nodes above the bones that are no bones, of
// scale keys, within a reversed range, at 25 and 24 frames per second. The playback matches
// the scene at the keyframes, which fall on those keys, and halfway between them.
TEST_F(SkeletonPoseTest, OgrePlaysTheMotionOfEveryKeyOfTheScene)
{
    Character lift;
    lift.above = R"({ "name": "Bip01 Nub", "animation": { "position": [
        { "tick": 0, "value": [0, 0, 0] }, { "tick": 2400, "value": [0, 0, 20] },
        { "tick": 4800, "value": [0, 0, 0] } ] }, "children": [ PELVIS ] })";
    Character turn;
    std::string turnKeys;
    for (int k = 0; k <= 6; k++)
        turnKeys += std::string(k ? ", " : "") + R"({ "tick": )" + std::to_string(800 * k) +
                    R"(, "axisAngle": [0, 0, 1, )" + std::to_string(15 * k) + "] }";
    turn.above = R"({ "name": "Bip01 Nub", "animation": { "rotation": [ )" + turnKeys +
                 R"( ] }, "children": [ PELVIS ] })";
    turn.pelvisAt = "[50, 0, 100]";
    // Between two keys of the turn, 15 degrees apart, OGRE moves the pelvis 50 units from the
    // pivot along the chord: at most the arc's height off the scene, 50 (1 - cos 7.5 degrees).
    const float chord = 50.0f * (1.0f - std::cos(7.5f * 3.14159265f / 180.0f)) * 0.1f;
    Character helper;
    helper.above = R"({ "name": "mover", "object": { "type": "helper", "class": "point" },
        "animation": { "position": [ { "tick": 0, "value": [0, 0, 0] },
            { "tick": 1600, "value": [0, 30, 0] }, { "tick": 4800, "value": [0, 0, 0] } ] },
        "children": [ { "name": "Bip01 Nub", "children": [ PELVIS ] } ] })";
    helper.firstBone = "prop";
    Character grow;
    grow.pelvisExtra = R"(, "animation": { "scale": [ { "tick": 0, "value": [1, 1, 1] },
        { "tick": 2400, "value": [1.5, 1.5, 1.5] }, { "tick": 4800, "value": [1, 1, 1] } ] })";
    Character swing;
    swing.thighExtra = R"(, "animation": { "rotation": [
        { "tick": 1600, "axisAngle": [1, 0, 0, 0] }, { "tick": 4000, "axisAngle": [1, 0, 0, 90] },
        { "tick": 6400, "axisAngle": [1, 0, 0, 0] } ] })";
    Character at25;
    at25.top = R"("ticksPerFrame": 192, "animationRange": [0, 4800], )";
    at25.thighExtra = R"(, "animation": { "rotation": [
        { "tick": 0, "axisAngle": [1, 0, 0, 0] }, { "tick": 2400, "axisAngle": [1, 0, 0, 90] },
        { "tick": 4800, "axisAngle": [1, 0, 0, 0] } ] })";
    Character at24 = at25;
    at24.top = R"("ticksPerFrame": 200, "animationRange": [0, 4800], )";
    const std::string characterBones = "foot head pelvis spine thigh ";
    struct Case {
        std::string name, scene;
        std::vector<std::string> ui;
        std::map<std::string, TimeValue> rangeStarts;
        std::map<std::string, int> keyframes;
        std::string bones;
        Tolerance between;
    };
    const Case cases[] = {
        {"a Nub node lifts the body 20 units at frame 15", lift.Scene(), {"set 1018 0-30"},
         {{"", 0}}, {{"", 3}}, characterBones, kExact},
        {"a Nub node turns 90 degrees with the pelvis 50 units from its pivot", turn.Scene(),
         {"set 1018 0-30"}, {{"", 0}}, {{"", 7}}, characterBones, {chord + 2e-4f, kExact.rotation}},
        {"a point helper above a Nub node, helpers no tags", helper.Scene(),
         {"uncheck 1021", "set 1018 0-30"}, {{"", 0}}, {{"", 3}},
         "foot head pelvis prop spine thigh ", kExact},
        {"the pelvis grows to 1.5 at frame 15 by scale keys alone", grow.Scene(), {"set 1018 0-30"},
         {{"", 0}}, {{"", 3}}, characterBones, kExact},
        {"a reversed range, the thigh swinging at frame 25 within it", swing.Scene(),
         {"set 1497 swing", "set 1018 40-10,0-20"}, {{"swing", 1600}, {"swing_2", 0}},
         {{"swing", 3}, {"swing_2", 3}}, characterBones, kExact},
        {"25 frames per second", at25.Scene(), {}, {{"", 0}}, {{"", 3}}, characterBones, kExact},
        {"24 frames per second", at24.Scene(), {}, {{"", 0}}, {{"", 3}}, characterBones, kExact},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteScene("motion.json", c.scene);
        std::set<std::string> bones;
        EXPECT_EQ(c.keyframes, ExpectPlayedAsScene("motion.json", c.ui, 0.1f, c.rangeStarts,
                                                   bones, c.between));
        EXPECT_EQ(std::set<std::string>{c.bones}, bones);
    }
}

}  // namespace
}  // namespace e2e
