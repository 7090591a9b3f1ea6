// The scene reader's node animation: the transform controller and its keys.
#include "scene_reader.h"
#include "maxhost/animation.h"
#include <climits>

namespace maxhost {

namespace {

// The key's tick, after the one before it.
TimeValue KeyTick(const SceneReader& reader, const Json& tick, const std::string& at,
                  bool first, TimeValue previous)
{
    TimeValue t = TimeValue(reader.Whole(tick, at, INT_MIN, INT_MAX));
    // Equal ticks fail too: 0, 160, 160 stops at the third key. The first key has nothing before
    // it, so it may have any tick, also a negative one, and previous is ignored.
    if (!first && t <= previous)
        reader.Fail(at, "ticks must ascend, each once (the key before is at " +
                            std::to_string(previous) + ")");
    return t;
}

}  // namespace

void SceneReader::ReadAnimation(SceneNode* node, const Json& j, const std::string& at)
{
    CheckObject(j, at, {"controller", "position", "rotation", "scale", "subAnims"});
    // A node whose animation names no controller gets the "prs" one.
    std::string name = j.contains("controller") ? Text(j["controller"], ChildPath(at, "controller"))
                                                : "prs";
    if (name == "none") {
        // The "controller" key itself is the one key allowed, so any second key is an error.
        if (j.size() > 1)
            Fail(at, "a node without a controller has no keys");
        node->SetTMController(NULL);
        return;
    }
    const ClassName* kind = FindClassName(name, kControllerClasses, 4);
    // The lines below use kind without another test, so they count on Fail not returning.
    if (!kind)
        Fail(ChildPath(at, "controller"), "unknown controller \"" + name + "\" (expected " +
                                              ClassNameList(kControllerClasses, 4) + " or none)");
    SceneTMControl* control = new SceneTMControl(kind->cls);
    node->SetTMController(control);
    // A track is made only when its key is present. An empty list still makes the track, with no
    // keys in it, which differs from leaving the key out.
    if (j.contains("position"))
        ReadPointKeys(*control->MakePositionController(), j["position"],
                      ChildPath(at, "position"));
    if (j.contains("rotation"))
        ReadRotationKeys(*control->MakeRotationController(), j["rotation"],
                         ChildPath(at, "rotation"));
    if (j.contains("scale"))
        ReadPointKeys(*control->MakeScaleController(), j["scale"], ChildPath(at, "scale"));
    if (j.contains("subAnims")) {
        // Tested after the tracks are read but before any sub-animation is added.
        if (control->IsPRS())
            Fail(ChildPath(at, "subAnims"), "only the Biped controllers have sub-animations");
        ReadSubAnims(*control, j["subAnims"], ChildPath(at, "subAnims"));
    }
}

// Each key is {"tick": t, valueKey: ...}; key(t, value, valueAt) makes it.
template <class Key, class MakeKey>
void SceneReader::ReadKeys(std::vector<Key>& keys, const Json& list, const std::string& at,
                           const char* valueKey, MakeKey key) const
{
    Array(list, at);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string keyAt = ItemPath(at, i);
        const Json& j = list[i];
        CheckObject(j, keyAt, {"tick", valueKey});
        if (!j.contains("tick") || !j.contains(valueKey))
            Fail(keyAt, std::string("a key needs \"tick\" and \"") + valueKey + "\"");
        // The tick before is taken from the last key stored, so keys must come in empty and get
        // exactly one entry per item. The test of i keeps back() from being called on an empty
        // vector.
        TimeValue t = KeyTick(*this, j["tick"], ChildPath(keyAt, "tick"), i == 0,
                              i ? keys.back().time : 0);
        // The callback also gets the path of the value, so an error inside it names the exact
        // place in the file.
        keys.push_back(key(t, j[valueKey], ChildPath(keyAt, valueKey)));
    }
}

template <class Key>
void SceneReader::ReadPointKeys(SceneKeyControl<Key>& track, const Json& list,
                                const std::string& at) const
{
    // Keys are gathered apart and handed over in one go, so a bad key in the middle never leaves
    // the track half filled.
    std::vector<Key> keys;
    ReadKeys(keys, list, at, "value", [this](TimeValue t, const Json& j, const std::string& valueAt) {
        return Key{t, Vector3(j, valueAt)};
    });
    track.SetKeys(std::move(keys));
}

// The key keeps the file's axis and angle as well as the rotation they give.
void SceneReader::ReadRotationKeys(SceneKeyControl<RotationKey>& track, const Json& list,
                                   const std::string& at) const
{
    std::vector<RotationKey> keys;
    ReadKeys(keys, list, at, "axisAngle",
             [this](TimeValue t, const Json& aa, const std::string& angleAt) {
                 // A rotation cannot tell a turn from the same turn plus a full circle, so the
                 // axis and angle are also read as plain numbers and kept beside it.
                 Quat value(AxisAngleMatrix(aa, angleAt));
                 Point3 axis(Number(aa[0], ItemPath(angleAt, 0)), Number(aa[1], ItemPath(angleAt, 1)),
                             Number(aa[2], ItemPath(angleAt, 2)));
                 return RotationKey{t, value, axis, Number(aa[3], ItemPath(angleAt, 3))};
             });
    track.SetKeys(std::move(keys));
}

void SceneReader::ReadSubAnims(SceneTMControl& control, const Json& list,
                               const std::string& at) const
{
    Array(list, at);
    for (size_t i = 0; i < list.size(); ++i) {
        std::string listAt = ItemPath(at, i);
        // A null keeps its place as an empty sub-animation, so the ones after it stay at their
        // index in the list.
        if (list[i].is_null()) {
            control.AddSubAnim(NULL);
            continue;
        }
        Array(list[i], listAt);
        // A sub-animation is a bare list of ticks without values, under the same ascending rule as
        // the keys of the tracks.
        std::vector<TimeValue> times;
        for (size_t k = 0; k < list[i].size(); ++k)
            times.push_back(KeyTick(*this, list[i][k], ItemPath(listAt, k), k == 0,
                                    k ? times.back() : 0));
        control.AddSubAnim(new SceneKeyList(times));
    }
}

}  // namespace maxhost
