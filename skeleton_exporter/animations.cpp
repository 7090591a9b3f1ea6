// The animation elements of the skeleton file.
#include "animations.h"
#include "conversion.h"
#include "key_times.h"
#include "skeleton_matrices.h"
#include "skeleton_options.h"
#include "skeleton_progress.h"
#include "vantor.h"

namespace {

// Times in the skeleton file are seconds at this rate, whatever the scene's frame rate.
const float FRAMES_PER_SECOND = 30.0f;

// What one track is sampled against: the bone, its parent bone, and the reference pose.
struct TrackBone {
    INode* node;
    INode* parent;  // the parent bone; NULL for a skeleton root
    Matrix3 R;      // the reference pose
    Point3 refPos;  // its translation row
};

// Evaluates the parent bone, then the bone, at t; a skeleton root is taken against the world,
// the frame in which its bind pose is written.
void BonePoses(const TrackBone& bone, TimeValue t, Matrix3& C, Matrix3& P)
{
    if (bone.parent != NULL)
        bone.parent->EvalWorldState(t, TRUE);
    bone.node->EvalWorldState(t, TRUE);
    C = StripScale(bone.node->GetNodeTM(t));
    P = bone.parent != NULL ? StripScale(bone.parent->GetNodeTM(t)) : Matrix3();
}

// Every range's keys are relative to the bind pose, the one pose OGRE applies them to.
TrackBone ReferencePose(SkeletonExport& state, int b)
{
    int w = state.BoneParents[size_t(b)];
    TrackBone bone = {state.bones[b], w != -1 ? state.bones[w] : NULL, Matrix3(), Point3()};
    std::unique_ptr<MySceneEnumProc> walk = WalkSceneAt(state, state.bindTime);
    Matrix3 C, P;
    BonePoses(bone, state.bindTime, C, P);
    bone.R = RelativePose(C, P);
    bone.refPos = bone.R.GetRow(3);
    return bone;
}

struct Keyframe {
    float time;
    Point3 translation;
    AngAxis rotation;
};

Keyframe SampleKeyframe(const TrackBone& bone, TimeValue t, TimeValue start)
{
    Matrix3 C, P;
    BonePoses(bone, t, C, P);
    Matrix3 D;  // the identity
    Point3 T(0.0f, 0.0f, 0.0f);
    if (!(C == P)) {
        T = (C * Inverse(P)).GetRow(3);
        D = C * Inverse(bone.R * P);
    }
    D.NoTrans();
    D.NoScale();
    T -= bone.refPos;
    // A root's translation goes out in the skeleton's Y-up axes, as its bind pose does.
    if (bone.parent == NULL)
        T = ConvertToYUp(T);
    T *= g_scale;
    Keyframe key = {(float(t) - start) / g_ticksPerFrame / FRAMES_PER_SECOND, T, AngAxis(D)};
    if (key.rotation.axis.Length() == 0.0f)
        key.rotation.axis = Point3(0.0f, 1.0f, 0.0f);
    return key;
}

// The six lines of a keyframe, each built in full, appended to text.
void AppendKeyframe(std::string& text, const Keyframe& key)
{
    text += "\t\t\t\t\t\t<keyframe time=\"";
    AppendFloat(text, key.time);
    text += "\">\n";
    const Point3& T = key.translation;
    AppendXYZ(text, "\t\t\t\t\t\t<translate", T.x, T.y, T.z);
    text += "\t\t\t\t\t\t<rotate angle=\"";
    AppendFloat(text, -key.rotation.angle);
    text += "\">\n";
    const Point3& axis = key.rotation.axis;
    AppendXYZ(text, "\t\t\t\t\t\t\t<axis", axis.x, axis.y, axis.z);
    text += "\t\t\t\t\t\t</rotate>\n\t\t\t\t\t\t</keyframe>\n";
}

void WriteTrack(SkeletonExport& state, int b, const KeyTimes& keyTimes, TimeValue start,
                int step)
{
    WriteLine(state, "\t\t\t\t<track bone=\"" + EscapeAttribute(state.bones[b]->GetName()) +
                         "\">\n");
    WriteLine(state, "\t\t\t\t\t<keyframes>\n");
    TrackBone bone = ReferencePose(state, b);
    std::string keyframe;  // one buffer for the lines of every keyframe of the track
    for (TimeValue t : keyTimes.Times()) {
        MySceneEnumProc walk(state.walker.scene, t, state.walker.ip);
        ShowSkeletonProgress(state.progress, "Writing Bones in Frame %d of %d\n",
                             int(float(t) / step), g_totalFrames);
        keyframe.clear();
        AppendKeyframe(keyframe, SampleKeyframe(bone, t, start));
        WriteLine(state, keyframe);
    }
    WriteLine(state, "\t\t\t\t\t</keyframes>\n");
    WriteLine(state, "\t\t\t\t</track>\n");
}

}  // namespace

int ProgressStep(int samplePercent, int ticksPerFrame)
{
    float q = samplePercent / 100.0f;
    if (q > 1.0f)
        q = 1.0f;
    q = 1.0f - q;
    if (q < 0.1f)
        q = 0.1f;
    if (q > 1.0f)
        q = 1.0f;
    return int(ticksPerFrame / q);
}

std::string AnimationName(int number)
{
    return number == 1 ? g_animationName : g_animationName + "_" + IntToString(number);
}

float AnimationLength(const Range& range)
{
    int start = FrameToTicks(range.startFrame, g_ticksPerFrame);
    int end = FrameToTicks(range.endFrame, g_ticksPerFrame);
    int ticks = int(unsigned(end) - unsigned(start));
    return float(ticks / g_ticksPerFrame) / FRAMES_PER_SECOND;
}

void WriteAnimations(SkeletonExport& state)
{
    for (size_t i = 0; i < g_frameRanges.size(); i++)
        WriteAnimation(state, g_frameRanges[i], int(i) + 1);
}

void WriteAnimation(SkeletonExport& state, const Range& range, int number)
{
    TimeValue start = FrameToTicks(range.startFrame, g_ticksPerFrame);
    TimeValue end = FrameToTicks(range.endFrame, g_ticksPerFrame);
    int step = ProgressStep(g_samplePercent, g_ticksPerFrame);
    WriteAnimationHead(state, AnimationName(number), AnimationLength(range));
    WriteTracksHead(state);
    KeyTimes keyTimes = CollectKeyTimes(state.bones, start, end);
    for (int b = 0; b < state.bones.Count(); b++)
        WriteTrack(state, b, keyTimes, start, step);
    WriteTracksEnd(state);
    WriteAnimationEnd(state);
}

void WriteAnimationHead(SkeletonExport& state, const std::string& name, float length)
{
    WriteLine(state, "\t\t<animation name=\"" + EscapeAttribute(name) + "\" length=\"" +
                         FloatToString(length) + "\">\n");
}

void WriteTracksHead(SkeletonExport& state)
{
    WriteLine(state, "\t\t\t<tracks>\n");
}

void WriteTracksEnd(SkeletonExport& state)
{
    WriteLine(state, "\t\t\t</tracks>\n");
}

void WriteAnimationEnd(SkeletonExport& state)
{
    WriteLine(state, "\t\t</animation>\n");
}
