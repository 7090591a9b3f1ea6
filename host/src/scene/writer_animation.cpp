// The scene writer's node animation.
#include "scene_writer.h"
#include "maxhost/animation.h"

namespace maxhost {

namespace {

// Each key as {"tick": t, valueKey: valueJson(key)}.
template <class Key, class ValueJson>
Json KeysJson(const std::vector<Key>& keys, const char* valueKey, ValueJson valueJson)
{
    Json list = Json::array();
    for (const Key& key : keys) {
        Json j = Json::object();
        j["tick"] = key.time;
        j[valueKey] = valueJson(key);
        list.push_back(j);
    }
    return list;
}

template <class Key>
Json PointValueJson(const Key& key)
{
    return PointJson(key.value);
}

// The axis, then the angle in degrees.
Json AxisAngleJson(const RotationKey& key)
{
    Json j = PointJson(key.axis);
    j.push_back(FloatJson(key.degrees));
    return j;
}

Json SubAnimsJson(const SceneTMControl& control)
{
    Json list = Json::array();
    for (const auto& subAnim : control.SubAnims())
        list.push_back(subAnim ? Json(subAnim->keyTimes) : Json());
    return list;
}

}  // namespace

// A PRS controller writes its tracks that have keys; a Biped controller every track it has.
// The default, a PRS controller without keys, writes nothing.
Json AnimationJson(Control* control)
{
    Json j = Json::object();
    SceneTMControl* own = dynamic_cast<SceneTMControl*>(control);
    if (!own) {
        if (!control)
            j["controller"] = "none";
        return j;
    }
    if (!own->IsPRS())
        j["controller"] = ClassJson(own->ClassID(), kControllerClasses, 4);
    bool all = !own->IsPRS();
    const ScenePositionControl* position = own->GetPositionController();
    const SceneRotationControl* rotation = own->GetRotationController();
    const SceneScaleControl* scale = own->GetScaleController();
    if (position && (all || !position->Keys().empty()))
        j["position"] = KeysJson(position->Keys(), "value", PointValueJson<PositionKey>);
    if (rotation && (all || !rotation->Keys().empty()))
        j["rotation"] = KeysJson(rotation->Keys(), "axisAngle", AxisAngleJson);
    if (scale && (all || !scale->Keys().empty()))
        j["scale"] = KeysJson(scale->Keys(), "value", PointValueJson<ScaleKey>);
    if (!own->SubAnims().empty())
        j["subAnims"] = SubAnimsJson(*own);
    return j;
}

}  // namespace maxhost
