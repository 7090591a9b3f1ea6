// The stand-in's transform controllers: position, rotation and scale keys (positions linear,
// rotations spherical linear, constant outside the keys), and the three Biped classes with
// sub-animations that hold key times only.
#pragma once
#include "../control.h"
#include "../decomp.h"
#include "../bipexp.h"
#include <memory>
#include <vector>

namespace maxhost {

struct PositionKey {
    TimeValue time;
    Point3 value;
};
struct ScaleKey {
    TimeValue time;
    Point3 value;
};
// value is the rotation; axis and degrees are the scene file's form of it (points turn
// counter-clockwise about the axis seen from its tip), kept so that saves write it unchanged.
struct RotationKey {
    TimeValue time;
    Quat value;
    Point3 axis;
    float degrees;
};
// The scene file's form of a rotation given as a quaternion.
RotationKey RotationKeyOf(TimeValue time, const Quat& value);

// Node transforms are kept by time once found (SceneNodeImpl::GetNodeTM): every change of a
// node's transform, a controller or its keys makes them all stale.
void TransformsChanged();
unsigned long TransformRevision();

// Keys in ascending time order, each time once.
template <class Key>
class SceneKeyControl : public Control {
public:
    using Value = decltype(Key::value);
    SClass_ID SuperClassID() override;
    Class_ID ClassID() override;
    int NumKeys() override { return int(keys.size()); }
    TimeValue GetKeyTime(int index) override;
    void GetValue(TimeValue t, void* val, Interval& valid, GetSetMethod method) override;

    const std::vector<Key>& Keys() const { return keys; }
    void SetKeys(std::vector<Key> list)
    {
        keys = std::move(list);
        TransformsChanged();
    }
    void AddKey(const Key& key)
    {
        keys.push_back(key);
        TransformsChanged();
    }

private:
    friend class SceneTMControl;  // keeps rest current and reads values
    // The value at t; rest when there are no keys.
    Value ValueAt(TimeValue t) const;

    std::vector<Key> keys;
    Value rest{};
};
using ScenePositionControl = SceneKeyControl<PositionKey>;
using SceneRotationControl = SceneKeyControl<RotationKey>;
using SceneScaleControl = SceneKeyControl<ScaleKey>;

// A Biped sub-animation: key times without values.
class SceneKeyList : public Control {
public:
    explicit SceneKeyList(std::vector<TimeValue> times) : keyTimes(std::move(times)) {}
    SClass_ID SuperClassID() override;
    Class_ID ClassID() override;
    int NumKeys() override { return int(keyTimes.size()); }
    TimeValue GetKeyTime(int index) override;
    void GetValue(TimeValue, void*, Interval& valid, GetSetMethod) override { valid = FOREVER; }
    std::vector<TimeValue> keyTimes;
};

// A node's transform controller. The PRS class always has its three sub-controllers; a Biped
// class has those that are made for it. While no sub-controller has a key, the local transform
// is the rest transform itself; otherwise it is Scale * Rotation * Translation of the values at
// t, where a missing sub-controller, or one without keys, holds the rest transform's part as
// decomp_affine finds it (a stretch off the axes and shear are not kept).
class SceneTMControl : public Control {
public:
    explicit SceneTMControl(Class_ID cls = Class_ID(PRS_CONTROL_CLASS_ID, 0));
    SClass_ID SuperClassID() override { return CTRL_MATRIX3_CLASS_ID; }
    Class_ID ClassID() override { return classId; }
    ScenePositionControl* GetPositionController() override { return position.get(); }
    SceneRotationControl* GetRotationController() override { return rotation.get(); }
    SceneScaleControl* GetScaleController() override { return scale.get(); }
    // PRS: position, rotation, scale. Biped: the sub-animations, NULL where one is missing.
    int NumSubs() override;
    Animatable* SubAnim(int i) override;
    void GetValue(TimeValue t, void* val, Interval& valid, GetSetMethod method) override;

    bool IsPRS() const { return classId == Class_ID(PRS_CONTROL_CLASS_ID, 0); }
    // The sub-controllers, made on first use.
    ScenePositionControl* MakePositionController();
    SceneRotationControl* MakeRotationController();
    SceneScaleControl* MakeScaleController();
    // Biped sub-animations in order; NULL for a missing one. Ownership passes.
    void AddSubAnim(SceneKeyList* subAnim);
    const std::vector<std::unique_ptr<SceneKeyList>>& SubAnims() const { return subAnims; }
    bool HasKeys() const;
    // The local transform while no key is set; the node keeps it current.
    void SetRest(const Matrix3& local);
    Matrix3 LocalTM(TimeValue t) const;

private:
    template <class Track>
    Track* MakeTrack(std::unique_ptr<Track>& track, const typename Track::Value& restValue);

    Class_ID classId;
    std::unique_ptr<ScenePositionControl> position;
    std::unique_ptr<SceneRotationControl> rotation;
    std::unique_ptr<SceneScaleControl> scale;
    std::vector<std::unique_ptr<SceneKeyList>> subAnims;
    Matrix3 rest;
    Point3 restPosition;
    Quat restRotation;
    Point3 restScale{1.0f, 1.0f, 1.0f};
};

}  // namespace maxhost
