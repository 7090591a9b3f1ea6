// The stand-in's transform controllers and their key tracks.
#include "maxhost/animation.h"
#include <algorithm>
#include <cmath>

namespace maxhost {

namespace {

const Class_ID kKeyListClassID(0x5CE40010, 0);
const float kDegreesPerRadian = 57.29577951308232f;

Point3 Between(const Point3& a, const Point3& b, float u)
{
    return a + (b - a) * u;
}

// The shorter way between the two rotations.
Quat Between(const Quat& a, const Quat& b, float u)
{
    // q and -q are the same rotation. A negative dot product means the interpolation would take
    // the long way round, so b is negated first.
    return Slerp(a, QuatDot(a, b) < 0.0f ? -b : b, u);
}

// The unnamed key parameter only selects the overload: position and scale keys both carry a
// Point3, yet scale must be written as a ScaleValue. val has to point to the type that is written.
void Store(void* val, const PositionKey&, const Point3& value)
{
    *static_cast<Point3*>(val) = value;
}

void Store(void* val, const RotationKey&, const Quat& value)
{
    *static_cast<Quat*>(val) = value;
}

void Store(void* val, const ScaleKey&, const Point3& value)
{
    *static_cast<ScaleValue*>(val) = ScaleValue(value);
}

// Chosen by key type in the same way, so one template can report three different class IDs.
SClass_ID SuperClassOf(const PositionKey&) { return CTRL_POSITION_CLASS_ID; }
SClass_ID SuperClassOf(const RotationKey&) { return CTRL_ROTATION_CLASS_ID; }
SClass_ID SuperClassOf(const ScaleKey&) { return CTRL_SCALE_CLASS_ID; }
ULONG ClassOf(const PositionKey&) { return LININTERP_POSITION_CLASS_ID; }
ULONG ClassOf(const RotationKey&) { return LININTERP_ROTATION_CLASS_ID; }
ULONG ClassOf(const ScaleKey&) { return LININTERP_SCALE_CLASS_ID; }

// One counter for all controllers. It goes up whenever a track is created or a rest transform is
// set, so a reader can compare it with the number seen earlier.
unsigned long transformRevision = 1;

}  // namespace

void TransformsChanged()
{
    transformRevision++;
}

unsigned long TransformRevision()
{
    return transformRevision;
}

// The file's axis turns points counter-clockwise; the host's angle-axis reads the same
// rotation about the opposite axis.
RotationKey RotationKeyOf(TimeValue time, const Quat& value)
{
    AngAxis aa(value);
    Point3 axis = -aa.axis;
    // A zero axis has no direction, so the z axis stands in for it. The stored quaternion is kept
    // as given; only the axis is reversed.
    if (axis == Point3(0.0f, 0.0f, 0.0f))
        axis = Point3(0.0f, 0.0f, 1.0f);
    return RotationKey{time, value, axis, aa.angle * kDegreesPerRadian};
}

template <class Key>
SClass_ID SceneKeyControl<Key>::SuperClassID()
{
    return SuperClassOf(Key{});
}

template <class Key>
Class_ID SceneKeyControl<Key>::ClassID()
{
    return Class_ID(ClassOf(Key{}), 0);
}

template <class Key>
TimeValue SceneKeyControl<Key>::GetKeyTime(int index)
{
    return index >= 0 && index < int(keys.size()) ? keys[size_t(index)].time : 0;
}

template <class Key>
typename SceneKeyControl<Key>::Value SceneKeyControl<Key>::ValueAt(TimeValue t) const
{
    // Keys must be sorted by ascending time. Before the first and after the last key the end
    // values hold, without extrapolation.
    if (keys.empty())
        return rest;
    if (t <= keys.front().time)
        return keys.front().value;
    if (t >= keys.back().time)
        return keys.back().value;
    // The checks above leave t strictly between the first and last times, so the search finds
    // neither begin nor end. a.time <= t < b.time also holds with duplicate times, so the divisor
    // below is above zero. Keys at 100 and 300 with t = 150 give u = 0.25.
    auto after = std::upper_bound(keys.begin(), keys.end(), t,
                                  [](TimeValue time, const Key& key) { return time < key.time; });
    const Key& a = *(after - 1);
    const Key& b = *after;
    // In double: two keys may lie further apart than an int can count.
    float u = float((double(t) - a.time) / (double(b.time) - a.time));
    return Between(a.value, b.value, u);
}

template <class Key>
void SceneKeyControl<Key>::GetValue(TimeValue t, void* val, Interval& valid, GetSetMethod)
{
    // With one key or none the value is constant, so it holds for all time; otherwise just for
    // this instant.
    valid = keys.size() > 1 ? Interval(t, t) : FOREVER;
    Store(val, Key{}, ValueAt(t));
}

// The template's methods are defined in this source file, so these lines generate the three
// versions that other files link to.
template class SceneKeyControl<PositionKey>;
template class SceneKeyControl<RotationKey>;
template class SceneKeyControl<ScaleKey>;

SClass_ID SceneKeyList::SuperClassID()
{
    return CTRL_FLOAT_CLASS_ID;
}

Class_ID SceneKeyList::ClassID()
{
    return kKeyListClassID;
}

TimeValue SceneKeyList::GetKeyTime(int index)
{
    return index >= 0 && index < int(keyTimes.size()) ? keyTimes[size_t(index)] : 0;
}

SceneTMControl::SceneTMControl(Class_ID cls) : classId(cls)
{
    // A PRS controller has its three tracks from the start; for other classes they stay empty
    // until a Make call.
    if (IsPRS()) {
        MakePositionController();
        MakeRotationController();
        MakeScaleController();
    }
}

int SceneTMControl::NumSubs()
{
    return IsPRS() ? 3 : int(subAnims.size());
}

Animatable* SceneTMControl::SubAnim(int i)
{
    if (IsPRS()) {
        // The index order is fixed: 0 position, 1 rotation, 2 scale.
        Animatable* tracks[] = {position.get(), rotation.get(), scale.get()};
        return i >= 0 && i < 3 ? tracks[i] : NULL;
    }
    return i >= 0 && i < int(subAnims.size()) ? subAnims[size_t(i)].get() : NULL;
}

void SceneTMControl::GetValue(TimeValue t, void* val, Interval& valid, GetSetMethod method)
{
    // Only the three transform tracks count; key lists added with AddSubAnim do not affect the
    // matrix or its validity.
    valid = HasKeys() ? Interval(t, t) : FOREVER;
    // For CTRL_RELATIVE the matrix already in val is an input: the local transform is applied
    // first, then that matrix.
    Matrix3* tm = static_cast<Matrix3*>(val);
    *tm = method == CTRL_RELATIVE ? LocalTM(t) * *tm : LocalTM(t);
}

// A new sub-controller starts from the rest transform's part.
template <class Track>
Track* SceneTMControl::MakeTrack(std::unique_ptr<Track>& track, const typename Track::Value& restValue)
{
    // An existing track is returned untouched, with its keys, and the revision does not move.
    if (!track) {
        track.reset(new Track);
        track->rest = restValue;
        TransformsChanged();
    }
    return track.get();
}

ScenePositionControl* SceneTMControl::MakePositionController()
{
    return MakeTrack(position, restPosition);
}

SceneRotationControl* SceneTMControl::MakeRotationController()
{
    return MakeTrack(rotation, restRotation);
}

SceneScaleControl* SceneTMControl::MakeScaleController()
{
    return MakeTrack(scale, restScale);
}

void SceneTMControl::AddSubAnim(SceneKeyList* subAnim)
{
    // The list takes ownership of the raw pointer, so the caller must not delete it.
    subAnims.emplace_back(subAnim);
}

bool SceneTMControl::HasKeys() const
{
    return (position && !position->keys.empty()) || (rotation && !rotation->keys.empty()) ||
           (scale && !scale->keys.empty());
}

// A mirroring rest transform keeps its mirror in the scale.
void SceneTMControl::SetRest(const Matrix3& local)
{
    TransformsChanged();
    rest = local;
    AffineParts parts;
    decomp_affine(local, &parts);
    restPosition = parts.t;
    restRotation = parts.q;
    // decomp_affine reports a mirror as f = -1 beside the scale factors, so k = (1, 1, 1) becomes
    // (-1, -1, -1).
    restScale = parts.k * parts.f;
    // Existing tracks get the new rest value too, since a track without keys answers with its own
    // copy.
    if (position)
        position->rest = restPosition;
    if (rotation)
        rotation->rest = restRotation;
    if (scale)
        scale->rest = restScale;
}

Matrix3 SceneTMControl::LocalTM(TimeValue t) const
{
    // Without keys the given matrix comes back exactly, including any shear, which the
    // recomposition below does not carry.
    if (!HasKeys())
        return rest;
    // Scale, then rotation, then translation. A track without keys contributes its rest value, so
    // animating one part leaves the others in place.
    Matrix3 tm = ScaleMatrix(scale ? scale->ValueAt(t) : restScale);
    Matrix3 turn;
    (rotation ? rotation->ValueAt(t) : restRotation).MakeMatrix(turn);
    tm = tm * turn;
    tm.SetTrans(position ? position->ValueAt(t) : restPosition);
    return tm;
}

}  // namespace maxhost
