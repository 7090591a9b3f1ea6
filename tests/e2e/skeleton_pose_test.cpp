// OGRE's own runtime plays the converted skeleton back as the scene moved: every bone's
// derived position and orientation, in the bind pose and at every keyframe of every
// animation, against the scene's own transforms at that tick, turned to Y-up and scaled.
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
            poses.push_back(PlayedPose{false, animation, std::stof(line.substr(5)), {}});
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

// The scene's world transform in the skeleton's Y-up frame: every row (x, y, z) as (x, z, -y).
Matrix3 SceneYUp(maxhost::Scene& scene, const std::string& bone, TimeValue t)
{
    Matrix3 m = scene.FindNode(bone)->GetNodeTM(t);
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

void ExpectPose(const Matrix3& expected, float scale, const Pose& played)
{
    for (int c = 0; c < 3; c++)
        EXPECT_NEAR(expected[3][c] * scale, played.p[c], 2e-4) << "position " << c;
    Matrix3 rotation = RowRotation(played.q);
    for (int r = 0; r < 3; r++)
        for (int c = 0; c < 3; c++)
            EXPECT_NEAR(expected[r][c], rotation[r][c], 2e-5) << "rotation " << r << " " << c;
}

class SkeletonPoseTest : public MaxhostTest {
protected:
    // Exports the scene file with the dialog actions given, plays the converted skeleton in
    // OGRE and compares every bone of every pose with the scene. Returns the number of
    // keyframe times per animation and, in bones, the names of the bones of each pose.
    std::map<std::string, int> ExpectPlayedAsScene(const std::string& sceneFile,
                                                   const std::vector<std::string>& ui, float scale,
                                                   const std::map<std::string, TimeValue>& rangeStarts,
                                                   std::set<std::string>& bones)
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
                       TimeValue(std::lround(pose.time * 30.0f * scene->ticksPerFrame));
                keyframes[pose.animation]++;
            }
            std::string names;
            for (const auto& [name, bonePose] : pose.bones) {
                SCOPED_TRACE(pose.animation + " tick " + std::to_string(tick) + " " + name);
                ExpectPose(SceneYUp(*scene, name, tick), scale, bonePose);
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
    std::map<std::string, int> keyframes =
        ExpectPlayedAsScene("pose.json", {"set 1497 move", "set 1018 0-30,10-40", "set 1020 0.5"},
                            0.5f, {{"move", 0}, {"move_2", 10 * 160}}, bones);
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

}  // namespace
}  // namespace e2e
