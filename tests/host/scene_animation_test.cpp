// Transform controllers: their classes and keys, node transforms at any tick, and the
// scene file's "animation" key.
#include "maxhost/animation.h"
#include "host/scene_load_error.h"
#include "maxhost/scene.h"
#include "near.h"
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using maxhost::LoadSceneText;
using maxhost::SaveSceneText;
using maxhost::Scene;
using testnear::ExpectNear;
using testnear::Radians;

std::unique_ptr<Scene> Load(const std::string& text)
{
    // The second argument is the name that load errors begin with; the scene itself is read from
    // the string.
    return LoadSceneText(text, "scene.json");
}

// One node "n" with the animation given, below a parent "p".
std::unique_ptr<Scene> Animated(const std::string& animation, const std::string& transform = "{}")
{
    // The parent has no transform of its own, so the node transforms the tests read from "n" are
    // its local ones.
    return Load(R"({"nodes": [{"name": "p", "children": [{"name": "n", "transform": )" +
                transform + R"(, "animation": )" + animation + "}]}]}");
}

// Checks what a node gets when the scene gives it no animation: a controller with three linear
// tracks that hold no keys and answer with the rest transform.
TEST(SceneAnimation, EveryNodeHasAPRSControllerWithoutKeys)
{
    auto scene = Load(R"({"nodes": [{"name": "n", "transform": {"position": [1, 2, 3]}}]})");
    INode* node = scene->FindNode("n");
    Control* c = node->GetTMController();
    ASSERT_NE(nullptr, c);
    EXPECT_EQ(Class_ID(PRS_CONTROL_CLASS_ID, 0), c->ClassID());
    EXPECT_EQ(SClass_ID(CTRL_MATRIX3_CLASS_ID), c->SuperClassID());
    ASSERT_NE(nullptr, c->GetPositionController());
    ASSERT_NE(nullptr, c->GetRotationController());
    ASSERT_NE(nullptr, c->GetScaleController());
    EXPECT_EQ(Class_ID(LININTERP_POSITION_CLASS_ID, 0), c->GetPositionController()->ClassID());
    EXPECT_EQ(Class_ID(LININTERP_ROTATION_CLASS_ID, 0), c->GetRotationController()->ClassID());
    EXPECT_EQ(Class_ID(LININTERP_SCALE_CLASS_ID, 0), c->GetScaleController()->ClassID());
    EXPECT_EQ(0, c->GetPositionController()->NumKeys());
    // The sub-animations are position, rotation and scale in that order, so index 1 is the
    // rotation track and index 3 is past the end and gives null.
    EXPECT_EQ(3, c->NumSubs());
    EXPECT_EQ(c->GetRotationController(), c->SubAnim(1));
    EXPECT_EQ(nullptr, c->SubAnim(3));
    // The controller itself counts no keys; the scene root has no controller.
    EXPECT_EQ(NOT_KEYFRAMEABLE, c->NumKeys());
    EXPECT_EQ(nullptr, scene->GetRootNode()->GetTMController());
    EXPECT_EQ(TransMatrix(Point3(1, 2, 3)), node->GetNodeTM(1234));
    Point3 position;
    Interval valid;
    // A track without keys still has a value, the position part of the node's rest transform.
    c->GetPositionController()->GetValue(0, &position, valid);
    EXPECT_EQ(Point3(1, 2, 3), position);
}

TEST(SceneAnimation, PositionsAreLinearAndConstantOutsideTheKeys)
{
    auto scene = Animated(R"({"position": [{"tick": 0, "value": [0, 0, 0]},
                                           {"tick": 160, "value": [10, 0, 0]},
                                           {"tick": 480, "value": [10, 20, 0]}]})");
    INode* node = scene->FindNode("n");
    struct Case {
        TimeValue t;
        Point3 expected;
    };
    // Tick 40 is a quarter of the way from 0 to 160, so x is 10 * 0.25 = 2.5. Tick 320 is halfway
    // from 160 to 480, so y is 20 * 0.5 = 10. The ticks before 0 and after 480 take the nearest
    // key's value. These fractions are exact in a float, which allows an exact comparison.
    const Case cases[] = {{-500, Point3(0, 0, 0)},   {0, Point3(0, 0, 0)},
                          {40, Point3(2.5f, 0.0f, 0.0f)}, {160, Point3(10, 0, 0)},
                          {320, Point3(10, 10, 0)},  {481, Point3(10, 20, 0)},
                          {100000, Point3(10, 20, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(c.expected, node->GetNodeTM(c.t).GetTrans());
    }
    Control* track = node->GetTMController()->GetPositionController();
    EXPECT_EQ(3, track->NumKeys());
    EXPECT_EQ(480, track->GetKeyTime(2));
}

// Keys further apart than an int counts ticks are interpolated as any others.
TEST(SceneAnimation, KeysFurtherApartThanAnIntCountsAreInterpolated)
{
    // The keys are 4294967295 ticks apart, so a difference taken in a 32-bit int would overflow.
    auto scene = Animated(R"({"position": [{"tick": -2147483648, "value": [0, 0, 0]},
                                           {"tick": 2147483647, "value": [1, 0, 0]}]})");
    INode* node = scene->FindNode("n");
    struct Case {
        TimeValue t;
        float x;
    };
    // Every tick here lies strictly between the two keys, so each value is interpolated and not
    // just taken from a key. Tick -1073741824 is 1073741824 ticks past the first key, about a
    // quarter of the span. The quotients are not exact, hence the comparison with a tolerance.
    const Case cases[] = {{-2147483647, 0.0f}, {-1073741824, 0.25f}, {0, 0.5f},
                          {1073741824, 0.75f}, {2147483646, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        ExpectNear(Point3(c.x, 0.0f, 0.0f), node->GetNodeTM(c.t).GetTrans());
    }
}

TEST(SceneAnimation, RotationsAreSphericalLinearTheShorterWay)
{
    // The stretch from 160 to 320 is a half turn, where either way round would be right, so no
    // tick inside it is checked. Tick 160 is its first key, and 400 lies past the last key, where
    // 270 degrees gives the same matrix as -90.
    auto scene = Animated(R"({"rotation": [{"tick": 0, "axisAngle": [0, 0, 1, 0]},
                                           {"tick": 160, "axisAngle": [0, 0, 1, 90]},
                                           {"tick": 320, "axisAngle": [0, 0, 1, 270]}]})");
    INode* node = scene->FindNode("n");
    // Tick 80 is halfway from 0 to 90 degrees, which gives 45.
    ExpectNear(RotateZMatrix(Radians(45)), node->GetNodeTM(80));
    ExpectNear(RotateZMatrix(Radians(90)), node->GetNodeTM(160));
    // From 90 to 270 degrees both ways are equally long; from 0 to 270 it turns back by 90.
    ExpectNear(RotateZMatrix(Radians(-90)), node->GetNodeTM(400));
    // The track read directly gives a quaternion. Its matrix has to turn the same way as the
    // node's, or callers who read the track would see the opposite rotation.
    Quat q;
    Interval valid;
    node->GetTMController()->GetRotationController()->GetValue(80, &q, valid);
    Matrix3 halfway;
    q.MakeMatrix(halfway);
    ExpectNear(RotateZMatrix(Radians(45)), halfway);
}

TEST(SceneAnimation, TracksWithoutKeysKeepTheTransformsParts)
{
    auto scene = Animated(R"({"position": [{"tick": 0, "value": [0, 0, 0]},
                                           {"tick": 100, "value": [0, 0, 10]}]})",
                          R"({"position": [5, 5, 5], "axisAngle": [0, 0, 1, 90], "scale": [2, 2, 2]})");
    INode* node = scene->FindNode("n");
    // Points are multiplied from the left, so scale comes first, then rotation, then position. The
    // position track replaces the rest position (5, 5, 5) altogether: tick 50 is halfway from 0 to
    // 10 in z, which gives (0, 0, 5). Rotation and scale have no keys and come from the rest
    // transform.
    Matrix3 expected = ScaleMatrix(Point3(2, 2, 2)) * RotateZMatrix(Radians(90)) *
                       TransMatrix(Point3(0, 0, 5));
    ExpectNear(expected, node->GetNodeTM(50));
    // A mirrored transform keeps its mirror.
    auto mirrored = Animated(R"({"rotation": [{"tick": 0, "axisAngle": [1, 0, 0, 0]},
                                              {"tick": 100, "axisAngle": [1, 0, 0, 0]}]})",
                             R"({"scale": [-1, 1, 1], "position": [1, 2, 3]})");
    Matrix3 tm = mirrored->FindNode("n")->GetNodeTM(50);
    // The cross product of two rows, dotted with the third, is the determinant. It is negative for
    // a mirrored matrix, here because of the scale of -1 along x. A rotation track whose keys
    // replaced the whole upper part of the matrix would lose that sign.
    EXPECT_LT((tm.GetRow(0) ^ tm.GetRow(1)) % tm.GetRow(2), 0.0f);
    EXPECT_EQ(Point3(1, 2, 3), tm.GetTrans());
}

TEST(SceneAnimation, BipedTracksThatAreMissingKeepTheRestParts)
{
    // A Biped controller has just the tracks the file gives, so here the rotation and scale tracks
    // do not exist, unlike the empty tracks of the default controller. The node must still take
    // those parts from its rest transform. Tick 5 is halfway between the keys, which gives z = 5.
    auto scene = Animated(R"({"controller": "bipedBody",
                              "position": [{"tick": 0, "value": [0, 0, 0]}, {"tick": 10, "value": [0, 0, 10]}]})",
                          R"({"axisAngle": [1, 0, 0, 90], "scale": [3, 3, 3]})");
    ExpectNear(ScaleMatrix(Point3(3, 3, 3)) * RotateXMatrix(Radians(90)) *
                   TransMatrix(Point3(0, 0, 5)),
               scene->FindNode("n")->GetNodeTM(5));
}

// Builds the controller in code instead of loading it, then checks that saving and loading keep
// its result.
TEST(SceneAnimation, BuiltControllersFollowTheNodesRestTransform)
{
    Scene scene;
    maxhost::SceneNode* node = scene.AddNode("n");
    auto* control = new maxhost::SceneTMControl(BIPSLAVE_CONTROL_CLASS_ID);
    node->SetTMController(control);
    // This kind of controller starts without tracks, so the rotation track is made before a key
    // can be added. Its single key holds at every tick.
    control->MakeRotationController()->AddKey(
        maxhost::RotationKeyOf(0, Quat(RotateZMatrix(Radians(90)))));
    // Set after the controller on purpose: the missing position track has to follow the rest
    // transform as it is now, not as it was when the controller was attached.
    node->SetLocalTM(TransMatrix(Point3(4, 5, 6)));
    ExpectNear(RotateZMatrix(Radians(90)) * TransMatrix(Point3(4, 5, 6)), node->GetNodeTM(0));
    // The file's form of the key: the axis about which points turn counter-clockwise.
    const maxhost::RotationKey& key = control->GetRotationController()->Keys()[0];
    // The key was made from a quaternion, so the angle and axis come back with rounding and are
    // compared with a tolerance. The sign matters: 90 degrees about +z and not about -z.
    EXPECT_NEAR(90.0f, key.degrees, 1e-4f);
    EXPECT_NEAR(1.0f, key.axis.z, 1e-6f);
    std::string saved = SaveSceneText(scene);
    ExpectNear(node->GetNodeTM(0), Load(saved)->FindNode("n")->GetNodeTM(0));
    // Without the controller the key's rotation is gone too, and the plain rest transform shows
    // again.
    node->SetTMController(NULL);
    EXPECT_EQ(nullptr, node->GetTMController());
    EXPECT_EQ(TransMatrix(Point3(4, 5, 6)), node->GetNodeTM(0));
}

// A parent "p" with its child "c" one unit along x, and the parent's transform controller.
class SceneParentAndChild : public ::testing::Test {
protected:
    // A new node already has the default controller, so the cast finds one without anything being
    // set. The child has no keys of its own, so whatever changes over time in its transform comes
    // from the parent.
    SceneParentAndChild()
    {
        parent = scene.AddNode("p");
        child = scene.AddNode("c", parent);
        child->SetLocalTM(TransMatrix(Point3(1, 0, 0)));
        control = static_cast<maxhost::SceneTMControl*>(parent->GetTMController());
    }

    Scene scene;
    maxhost::SceneNode* parent = nullptr;
    maxhost::SceneNode* child = nullptr;
    // Fetched once in the constructor. The change that takes the controller off the parent stands
    // last in its test, after the changes that use this pointer.
    maxhost::SceneTMControl* control = nullptr;
};

// Node transforms are kept once found: every change to a parent's transform, controller or
// keys must show in its child's transform at a time asked before.
TEST_F(SceneParentAndChild, ChildTransformsFollowEveryChangeOfTheParent)
{
    // The changes add up, so their order matters; parentAt10 is the parent's expected transform at
    // tick 10 after each one. Keys at 0 and 20 give z = 8 * 10 / 20 = 4 and replace the rest
    // position. The key added at 40 leaves tick 10 alone. The rotation key joins the position.
    // Removing the controller brings back the rest transform from the first change.
    struct Change {
        const char* what;
        std::function<void()> apply;
        Matrix3 parentAt10;
    } changes[] = {
        {"rest transform", [&] { parent->SetLocalTM(TransMatrix(Point3(0, 2, 0))); },
         TransMatrix(Point3(0, 2, 0))},
        {"keys set",
         [&] { control->MakePositionController()->SetKeys({{0, Point3(0, 0, 0)}, {20, Point3(0, 0, 8)}}); },
         TransMatrix(Point3(0, 0, 4))},
        {"key added", [&] { control->GetPositionController()->AddKey({40, Point3(0, 0, 0)}); },
         TransMatrix(Point3(0, 0, 4))},
        {"rotation key", [&] {
             control->MakeRotationController()->AddKey(
                 maxhost::RotationKeyOf(0, Quat(RotateZMatrix(Radians(90)))));
         },
         RotateZMatrix(Radians(90)) * TransMatrix(Point3(0, 0, 4))},
        {"controller removed", [&] { parent->SetTMController(NULL); },
         TransMatrix(Point3(0, 2, 0))},
    };
    // Asks once before the first change, so that a transform for tick 10 is already kept. Without
    // this the first change could not reveal a stale one; each pass of the loop then does the same
    // for the next.
    child->GetNodeTM(10);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        change.apply();
        ExpectNear(change.parentAt10, parent->GetNodeTM(10));
        // The child's own offset stands on the left and is applied before the parent's transform.
        // After the rotation key, for example, (1, 0, 0) turns to (0, 1, 0) and ends at (0, 1, 4).
        ExpectNear(TransMatrix(Point3(1, 0, 0)) * change.parentAt10, child->GetNodeTM(10));
    }
}

TEST(SceneAnimation, ChildrenFollowTheirAnimatedParents)
{
    auto scene = Load(R"({"nodes": [{"name": "p",
        "animation": {"rotation": [{"tick": 0, "axisAngle": [0, 0, 1, 0]},
                                   {"tick": 160, "axisAngle": [0, 0, 1, 90]}],
                      "position": [{"tick": 0, "value": [0, 0, 0]}, {"tick": 160, "value": [0, 0, 4]}]},
        "children": [{"name": "c", "transform": {"position": [10, 0, 0]},
                      "objectOffset": {"position": [0, 1, 0]}}]}]})");
    // At tick 0 the parent's keys amount to no change, so the child's transform is its own offset
    // alone.
    INode* child = scene->FindNode("c");
    INode* parent = scene->FindNode("p");
    EXPECT_EQ(parent, child->GetParentNode());
    EXPECT_FALSE(child->IsRootNode());
    EXPECT_TRUE(parent->GetParentNode()->IsRootNode());
    ExpectNear(TransMatrix(Point3(10, 0, 0)), child->GetNodeTM(0));
    // At the last key the parent turns the child's (10, 0, 0) to (0, 10, 0) and then lifts it by
    // 4, so the child ends at (0, 10, 4).
    Matrix3 atEnd = child->GetNodeTM(160);
    ExpectNear(TransMatrix(Point3(10, 0, 0)) * RotateZMatrix(Radians(90)) *
                   TransMatrix(Point3(0, 0, 4)),
               atEnd);
    // The object offset is applied before the node's transform and shows up in GetObjectTM alone;
    // the checks of GetNodeTM above do not contain it.
    ExpectNear(TransMatrix(Point3(0, 1, 0)) * atEnd, child->GetObjectTM(160));
}

TEST(SceneAnimation, BipedControllersHaveTheirClassesAndSubAnimations)
{
    struct Case {
        const char* name;
        Class_ID cls;
    };
    const Case cases[] = {{"bipedSlave", Class_ID(0x9154, 0)},
                          {"bipedBody", Class_ID(0x9156, 0)},
                          {"footprint", Class_ID(0x3011, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each entry of subAnims is a list of key ticks. Null stands for a place without a
        // sub-animation, while an empty list is a sub-animation without keys; the checks below
        // keep the two apart.
        auto scene = Animated(std::string(R"({"controller": ")") + c.name +
                              R"(", "subAnims": [[0, 80, 400], null, []],
                                 "rotation": [{"tick": 10, "axisAngle": [1, 0, 0, 30]}]})");
        Control* control = scene->FindNode("n")->GetTMController();
        EXPECT_EQ(c.cls, control->ClassID());
        // The null entry counts as a place, so the number of sub-animations is 3. Asking for index
        // 1 or for index 3, past the end, gives null in both cases, so a caller has to test the
        // pointer even below NumSubs.
        EXPECT_EQ(3, control->NumSubs());
        ASSERT_NE(nullptr, control->SubAnim(0));
        EXPECT_EQ(3, control->SubAnim(0)->NumKeys());
        EXPECT_EQ(80, control->SubAnim(0)->GetKeyTime(1));
        EXPECT_EQ(nullptr, control->SubAnim(1));
        EXPECT_EQ(0, control->SubAnim(2)->NumKeys());
        EXPECT_EQ(nullptr, control->SubAnim(3));
        // Only the tracks the file gives.
        EXPECT_EQ(nullptr, control->GetPositionController());
        ASSERT_NE(nullptr, control->GetRotationController());
        EXPECT_EQ(10, control->GetRotationController()->GetKeyTime(0));
        EXPECT_EQ(nullptr, control->GetScaleController());
    }
    // Ties the named constants to the same numbers as the cases above, so that changing a constant
    // does not go unnoticed.
    EXPECT_EQ(BIPSLAVE_CONTROL_CLASS_ID, Class_ID(0x9154, 0));
    EXPECT_EQ(BIPBODY_CONTROL_CLASS_ID, Class_ID(0x9156, 0));
    EXPECT_EQ(FOOTPRINT_CLASS_ID, Class_ID(0x3011, 0));
}

TEST(SceneAnimation, ControllerNoneLeavesTheNodeWithoutOne)
{
    auto scene = Animated(R"({"controller": "none"})", R"({"position": [1, 0, 0]})");
    INode* node = scene->FindNode("n");
    EXPECT_EQ(nullptr, node->GetTMController());
    // Without a controller the rest transform holds at whatever tick is asked.
    EXPECT_EQ(TransMatrix(Point3(1, 0, 0)), node->GetNodeTM(500));
}

TEST(SceneAnimation, SavesAndLoadsBackTheSameText)
{
    // The nodes cover the forms the writer must tell apart: keys in all three tracks with a
    // negative tick, a Biped controller with an empty track and a null sub-animation, no
    // controller, and a default controller spelled out.
    const std::string text = R"({"nodes": [
      {"name": "a", "transform": {"position": [1, 2, 3]},
       "animation": {"position": [{"tick": 0, "value": [0.1, 0, 0]}, {"tick": 7, "value": [1, 2, 3]}],
                     "rotation": [{"tick": -3, "axisAngle": [0.3, 0.4, 0.5, 33.3]}],
                     "scale": [{"tick": 5, "value": [1, 2, 3]}]}},
      {"name": "b", "animation": {"controller": "bipedSlave", "position": [],
                                  "subAnims": [[1, 2], null]}},
      {"name": "c", "animation": {"controller": "none"}},
      {"name": "d", "animation": {"controller": "prs", "position": []}}]})";
    // The input is laid out by hand, so it is not compared with the output. The first save puts it
    // into the writer's form, and saving that again after a load must give the same text.
    std::string saved = SaveSceneText(*Load(text));
    EXPECT_EQ(saved, SaveSceneText(*Load(saved)));
    // This axis is not of unit length. It has to come back with the numbers of the file, so a key
    // keeps them as given and does not save a normalised axis or one worked back from a
    // quaternion.
    EXPECT_NE(std::string::npos, saved.find(R"("axisAngle": [0.3, 0.4, 0.5, 33.3])")) << saved;
    EXPECT_NE(std::string::npos, saved.find(R"("subAnims": [[1, 2], null])")) << saved;
    EXPECT_NE(std::string::npos, saved.find(R"("controller": "none")")) << saved;
    // The default controller writes nothing.
    auto reloaded = Load(saved);
    EXPECT_EQ(0, reloaded->FindNode("d")->GetTMController()->GetPositionController()->NumKeys());
    // An empty position list on the default controller says nothing new, so node "d" is written
    // without an animation.
    EXPECT_NE(std::string::npos, saved.find(R"({"name": "d", "object": {"type": "other"}})")) << saved;
    // For a Biped controller the same empty list does mean something: the track exists without
    // keys, while the rotation track, not mentioned, does not exist. Dropping empty lists on
    // saving would lose that difference.
    EXPECT_NE(nullptr, reloaded->FindNode("b")->GetTMController()->GetPositionController());
    EXPECT_EQ(nullptr, reloaded->FindNode("b")->GetTMController()->GetRotationController());
}

TEST(SceneAnimation, BadAnimationsAreRefusedNamingThePlace)
{
    // Left open here; the loop adds the case's animation and the closing brackets. The node is the
    // first of the scene, which is why each expected place starts with /nodes/0.
    const std::string node = R"({"nodes": [{"name": "n", "animation": )";
    struct Case {
        std::string animation;
        std::string error;
    };
    // The messages are compared in full, so a new key or controller name has to be added to the
    // lists here as well. The place points at the innermost value at fault: for a repeated tick it
    // is the second key, index 1, and for a missing member it is the key that lacks it. The case
    // with subAnims alone is refused because the controller is then the default one.
    const Case cases[] = {
        {R"({"speed": 1})", "/nodes/0/animation/speed: unknown key (expected controller, "
                            "position, rotation, scale or subAnims)"},
        {R"({"controller": "tcb"})", "/nodes/0/animation/controller: unknown controller \"tcb\" "
                                     "(expected prs, bipedSlave, bipedBody, footprint or none)"},
        {R"({"controller": "none", "position": []})",
         "/nodes/0/animation: a node without a controller has no keys"},
        {R"({"subAnims": [[0]]})", "/nodes/0/animation/subAnims: only the Biped controllers have "
                                   "sub-animations"},
        {R"({"position": [{"tick": 5, "value": [0, 0, 0]}, {"tick": 5, "value": [1, 0, 0]}]})",
         "/nodes/0/animation/position/1/tick: ticks must ascend, each once (the key before is at 5)"},
        {R"({"position": [{"tick": 5}]})", "/nodes/0/animation/position/0: a key needs \"tick\" and \"value\""},
        {R"({"position": [{"tick": 0.5, "value": [0, 0, 0]}]})",
         "/nodes/0/animation/position/0/tick: expected a whole number from -2147483648 to 2147483647"},
        {R"({"rotation": [{"tick": 0, "axisAngle": [0, 0, 0, 10]}]})",
         "/nodes/0/animation/rotation/0/axisAngle: the rotation axis is zero"},
        {R"({"rotation": [{"tick": 0}]})",
         "/nodes/0/animation/rotation/0: a key needs \"tick\" and \"axisAngle\""},
        {R"({"rotation": [{"tick": 0, "value": [0, 0, 1]}]})",
         "/nodes/0/animation/rotation/0/value: unknown key (expected tick or axisAngle)"},
        {R"({"controller": "footprint", "subAnims": [[3, 2]]})",
         "/nodes/0/animation/subAnims/0/1: ticks must ascend, each once (the key before is at 3)"},
        {R"({"controller": "bipedBody", "subAnims": [7]})",
         "/nodes/0/animation/subAnims/0: expected an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        EXPECT_EQ("scene.json: " + c.error, SceneLoadError(node + c.animation + "}]}"));
    }
}

// Transforms kept by time are found again whatever the order of the times asked, also past the
// number a node keeps: each equals the one found afresh.
TEST_F(SceneParentAndChild, KeptTransformsAnswerTimesInAnyOrder)
{
    // Both tracks change throughout: z grows by 0.1 per tick and the rotation turns steadily, so a
    // transform kept for a neighbouring tick would be noticed. The turn stays below 180 degrees,
    // which leaves one shorter way.
    control->MakePositionController()->SetKeys({{0, Point3(0, 0, 0)}, {9000, Point3(0, 0, 900)}});
    control->MakeRotationController()->SetKeys(
        {maxhost::RotationKeyOf(0, Quat(RotateZMatrix(0))),
         maxhost::RotationKeyOf(9000, Quat(RotateZMatrix(Radians(170))))});
    // The three loops make 715 + 1800 + 10 = 2525 requests: forwards in steps of 7, backwards in
    // steps of 5, then a short mixed list.
    std::vector<TimeValue> times;
    for (TimeValue t = 0; t < 5000; t += 7)
        times.push_back(t);
    for (TimeValue t = 8999; t > 0; t -= 5)  // backwards, past the number kept
        times.push_back(t);
    // Repeats, direct neighbours such as 3999 and 4001, and both end keys, asked after the long
    // runs have filled what the node keeps.
    for (TimeValue t : {4000, 3, 4000, 4001, 3999, 0, 9000, 6500, 6500, 2})
        times.push_back(t);
    // Filled in one go with no change in between, so that answers can come from the kept
    // transforms.
    std::vector<Matrix3> kept;
    for (TimeValue t : times)
        kept.push_back(child->GetNodeTM(t));
    for (size_t i = 0; i < times.size(); i++) {
        // Makes the node find the transform anew, which gives the value to compare with. The
        // comparison is exact: a kept transform must be the very matrix that a fresh calculation
        // gives, not one close to it.
        maxhost::TransformsChanged();
        ASSERT_TRUE(kept[i] == child->GetNodeTM(times[i])) << "at tick " << times[i];
    }
}

}  // namespace
