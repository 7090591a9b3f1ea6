// The animation elements of the skeleton file.
#include "animations.h"
#include "conversion.h"
#include "key_times.h"
#include "skeleton_matrices.h"
#include "skeleton_options.h"
#include "skeleton_progress.h"
#include "vantor.h"
#include <climits>

namespace {

// Times in the skeleton file are seconds of the scene, at its own frame rate: exactly 30 at
// 160 ticks a frame.
float FramesPerSecond()
{
    return float(TIME_TICKSPERSEC) / g_ticksPerFrame;
}

// What one track is sampled against: the bone, its parent bone, and the reference pose.
struct TrackBone {
    INode* node;
    INode* parent;    // the parent bone; NULL for a skeleton root
    int parentIndex;  // its index in the bone list, -1 for a root
    Matrix3 R;        // the reference pose
    Point3 refPos;    // its translation row
};

// The poses without scale, one per key time, of the bone whose track was written last. A
// chain's bones follow one another in the list, so the parent poses a track needs are mostly
// these: they are taken again rather than decomposed a second time.
struct TrackPoses {
    int bone = -1;
    std::vector<Matrix3> atKey;
};

// The host evaluates the parent bone, then the bone, at t.
void Evaluate(const TrackBone& bone, TimeValue t)
{
    if (bone.parent != NULL)
        bone.parent->EvalWorldState(t, TRUE);
    bone.node->EvalWorldState(t, TRUE);
}

// Evaluates the bone at t and gives its pose and its parent's; a skeleton root is taken
// against the world, the frame in which its bind pose is written. knownParent, when not NULL,
// is the parent's pose at t as found before.
void BonePoses(const TrackBone& bone, TimeValue t, const Matrix3* knownParent, Matrix3& C,
               Matrix3& P)
{
    Evaluate(bone, t);
    C = StripScale(bone.node->GetNodeTM(t));
    if (bone.parent == NULL)
        P = Matrix3();
    else
        P = knownParent != NULL ? *knownParent : StripScale(bone.parent->GetNodeTM(t));
}

// Every range's keys are relative to the bind pose, the one pose OGRE applies them to. The
// host still evaluates the bone at the reference time, as at every key.
TrackBone ReferencePose(SkeletonExport& state, int b)
{
    int w = state.BoneParents[size_t(b)];
    INode* parent = w != -1 ? state.bones[w] : NULL;
    const Matrix3& R = state.ReferencePoses[size_t(b)];
    TrackBone bone = {state.bones[b], parent, w, R, R.GetRow(3)};
    Evaluate(bone, state.bindTime);
    return bone;
}

struct Keyframe {
    float time;
    Point3 translation;
    AngAxis rotation;
};

// The keyframe at t from the bone's pose C and its parent's P at t.
Keyframe SampleKeyframe(const TrackBone& bone, const Matrix3& C, const Matrix3& P, TimeValue t,
                        TimeValue start)
{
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
    Keyframe key = {(float(t) - start) / g_ticksPerFrame / FramesPerSecond(), T, AngAxis(D)};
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

// progressLines: the progress line of each key time.
void WriteTrack(SkeletonExport& state, int b, const KeyTimes& keyTimes, TimeValue start,
                const std::vector<std::string>& progressLines, TrackPoses& last)
{
    WriteLine(state, "\t\t\t\t<track bone=\"" + EscapeAttribute(state.bones[b]->GetName()) +
                         "\">\n");
    WriteLine(state, "\t\t\t\t\t<keyframes>\n");
    TrackBone bone = ReferencePose(state, b);
    // Keyframes are written in pieces of some 64 kB rather than one at a time: a long track
    // would otherwise cost a write for every few keyframes.
    const size_t kWriteSize = 1 << 16;
    std::string keyframes;
    const std::vector<TimeValue>& times = keyTimes.Times();
    bool parentPosesKnown = bone.parentIndex != -1 && bone.parentIndex == last.bone;
    TrackPoses poses;
    poses.bone = b;
    poses.atKey.reserve(times.size());
    for (size_t k = 0; k < times.size(); k++) {
        TimeValue t = times[k];
        ShowSkeletonProgress(state.progress, progressLines[k]);
        Matrix3 C, P;
        BonePoses(bone, t, parentPosesKnown ? &last.atKey[k] : NULL, C, P);
        poses.atKey.push_back(C);
        AppendKeyframe(keyframes, SampleKeyframe(bone, C, P, t, start));
        if (keyframes.size() >= kWriteSize) {
            WriteLine(state, keyframes);
            keyframes.clear();
        }
    }
    keyframes += "\t\t\t\t\t</keyframes>\n\t\t\t\t</track>\n";
    WriteLine(state, keyframes);
    last = std::move(poses);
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

// The last ticks of the int range round to 2^31 in single precision at one tick a frame. With
// a step of at least one tick the quotient never falls below INT_MIN.
int ProgressFrame(TimeValue t, int step)
{
    float frame = float(t) / step;
    if (frame >= 2147483648.0f)
        return INT_MAX;
    return int(frame);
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
    return float(ticks / g_ticksPerFrame) / FramesPerSecond();
}

void WriteAnimations(SkeletonExport& state)
{
    for (size_t i = 0; i < g_frameRanges.size(); i++)
        WriteAnimation(state, g_frameRanges[i], int(i) + 1);
}

void WriteAnimation(SkeletonExport& state, const Range& range, int number)
{
    // A reversed range keeps its name and place but is sampled over its frames forwards: OGRE
    // plays no animation of a negative length.
    Range frames = ForwardRange(range);
    TimeValue start = FrameToTicks(frames.startFrame, g_ticksPerFrame);
    TimeValue end = FrameToTicks(frames.endFrame, g_ticksPerFrame);
    int step = ProgressStep(g_samplePercent, g_ticksPerFrame);
    WriteAnimationHead(state, AnimationName(number), AnimationLength(frames));
    WriteTracksHead(state);
    KeyTimes keyTimes = CollectKeyTimes(state.bones, start, end);
    // Every track shows the same lines: they are formatted once.
    std::vector<std::string> progressLines;
    for (TimeValue t : keyTimes.Times())
        progressLines.push_back(FormatSkeletonProgress("Writing Bones in Frame %d of %d\n",
                                                       ProgressFrame(t, step), g_totalFrames));
    TrackPoses last;
    for (int b = 0; b < state.bones.Count(); b++)
        WriteTrack(state, b, keyTimes, start, progressLines, last);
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
