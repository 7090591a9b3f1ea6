// The scene writer's node animation.
#include "scene_writer.h"
#include "maxhost/animation.h"

namespace maxhost {

namespace {

template <class Key>
Json PointKeysJson(const std::vector<Key>& keys)
{
    Json list = Json::array();
    for (const Key& key : keys) {
        Json j = Json::object();
        j["tick"] = key.time;
        j["value"] = PointJson(key.value);
        list.push_back(j);
    }
    return list;
}

Json RotationKeysJson(const std::vector<RotationKey>& keys)
{
    Json list = Json::array();
    for (const RotationKey& key : keys) {
        Json j = Json::object();
        j["tick"] = key.time;
        j["axisAngle"] = Json::array({FloatJson(key.axis.x), FloatJson(key.axis.y),
                                      FloatJson(key.axis.z), FloatJson(key.degrees)});
        list.push_back(j);
    }
    return list;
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
    if (own->GetPositionController() && (all || !own->GetPositionController()->Keys().empty()))
        j["position"] = PointKeysJson(own->GetPositionController()->Keys());
    if (own->GetRotationController() && (all || !own->GetRotationController()->Keys().empty()))
        j["rotation"] = RotationKeysJson(own->GetRotationController()->Keys());
    if (own->GetScaleController() && (all || !own->GetScaleController()->Keys().empty()))
        j["scale"] = PointKeysJson(own->GetScaleController()->Keys());
    if (!own->SubAnims().empty())
        j["subAnims"] = SubAnimsJson(*own);
    return j;
}

}  // namespace maxhost
