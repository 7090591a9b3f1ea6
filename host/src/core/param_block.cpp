// The host's parameter block: one constant value per parameter of its description.
#include "iparamb2.h"
#include "param_kinds.h"
#include <string>
#include <vector>

using maxhost::KindOf;
using maxhost::ValueKind;

namespace {

// Only the member for the parameter's kind carries its value; the others keep their initial state.
struct ParamValue {
    int i = 0;
    float f = 0.0f;
    Point3 p;
    std::string s;
    bool hasString = false;  // a string parameter without default has no text
};

ParamValue DefaultValue(const ParamDef& def) {
    ParamValue v;
    switch (KindOf(def.type)) {
    case ValueKind::Float: v.f = def.def.f; break;
    case ValueKind::Int: v.i = def.def.i; break;
    case ValueKind::Point: if (def.def.p) v.p = *def.def.p; break;
    case ValueKind::String:
        v.hasString = def.def.s != NULL;
        // The text is copied, so later changes to the value never touch the description.
        if (v.hasString) v.s = def.def.s;
        break;
    // Still yields an element, which keeps the later indices in step with the description.
    case ValueKind::Unknown: break;
    }
    return v;
}

// Values are constant over time: the getters and setters ignore the time and the tab index, and
// the getters leave the caller's interval as it was.
class ParamBlock2 : public IParamBlock2 {
public:
    explicit ParamBlock2(ParamBlockDesc2* d) : desc(d) {}

    Class_ID ClassID() override { return Class_ID(PARAMETER_BLOCK2_CLASS_ID, 0); }
    void GetClassName(MSTR& s) override { s = "ParamBlock2"; }
    BlockID ID() override { return desc->ID; }
    ParamBlockDesc2* GetDesc() override { return desc; }
    int NumParams() override { return desc->count; }

    RefTargetHandle Clone(RemapDir& remap) override {
        auto* copy = new ParamBlock2(desc);
        // The list may be shorter than the description at this point; Find on the copy appends
        // what is lacking. Both blocks share one description.
        copy->values = values;
        BaseClone(this, copy, remap);
        return copy;
    }

    // When the id is unknown or of another kind, the result is FALSE and v keeps what the caller
    // put there. The other overloads follow the same rule.
    BOOL GetValue(ParamID id, TimeValue, float& v, Interval&, int) override {
        ParamValue* value = Find(id, ValueKind::Float);
        if (value) v = value->f;
        return value != NULL;
    }
    BOOL GetValue(ParamID id, TimeValue, int& v, Interval&, int) override {
        ParamValue* value = Find(id, ValueKind::Int);
        if (value) v = value->i;
        return value != NULL;
    }
    BOOL GetValue(ParamID id, TimeValue, Point3& v, Interval&, int) override {
        ParamValue* value = Find(id, ValueKind::Point);
        if (value) v = value->p;
        return value != NULL;
    }
    // Colours and points are stored as one kind, so either overload reads a TYPE_RGBA or a
    // TYPE_POINT3 parameter.
    BOOL GetValue(ParamID id, TimeValue, Color& v, Interval&, int) override {
        ParamValue* value = Find(id, ValueKind::Point);
        if (value) v = Color(value->p);
        return value != NULL;
    }
    BOOL GetValue(ParamID id, TimeValue, const MCHAR*& v, Interval&, int) override {
        ParamValue* value = Find(id, ValueKind::String);
        // The pointer leads into the block's own string. It can go stale when the parameter is set
        // again or when Find appends values, so callers that keep the text must copy it.
        if (value) v = value->hasString ? value->s.c_str() : NULL;
        return value != NULL;
    }

    BOOL SetValue(ParamID id, TimeValue, float v, int) override {
        return Store(id, ValueKind::Float, [v](ParamValue& value) { value.f = v; });
    }
    BOOL SetValue(ParamID id, TimeValue, int v, int) override {
        return Store(id, ValueKind::Int, [v](ParamValue& value) { value.i = v; });
    }
    BOOL SetValue(ParamID id, TimeValue, const Point3& v, int) override {
        return Store(id, ValueKind::Point, [&v](ParamValue& value) { value.p = v; });
    }
    BOOL SetValue(ParamID id, TimeValue, const Color& v, int) override {
        return Store(id, ValueKind::Point,
                     [&v](ParamValue& value) { value.p = Point3(v.r, v.g, v.b); });
    }
    BOOL SetValue(ParamID id, TimeValue, const MCHAR* v, int) override {
        return Store(id, ValueKind::String, [v](ParamValue& value) {
            // Keeps NULL apart from an empty text, so the getter can give NULL back.
            value.hasString = v != NULL;
            value.s = v ? v : "";
        });
    }

    // A failed lookup shows only as 0. There is no conversion either: asking for a float parameter
    // of 2.5 gives 0, not 2.
    int GetInt(ParamID id, TimeValue t, int tabIndex) override {
        int v = 0;
        Interval valid = FOREVER;
        GetValue(id, t, v, valid, tabIndex);
        return v;
    }
    float GetFloat(ParamID id, TimeValue t, int tabIndex) override {
        float v = 0.0f;
        Interval valid = FOREVER;
        GetValue(id, t, v, valid, tabIndex);
        return v;
    }
    const MCHAR* GetStr(ParamID id, TimeValue t, int tabIndex) override {
        const MCHAR* v = NULL;
        Interval valid = FOREVER;
        GetValue(id, t, v, valid, tabIndex);
        return v;
    }

private:
    // The value of parameter id when its type is of this kind; NULL otherwise. Parameters
    // added to the description after the block was made start from their defaults.
    ParamValue* Find(ParamID id, ValueKind kind) {
        // With three values and a count of five, the defaults of definitions 3 and 4 are appended.
        // Values already set stay, as AddParam only adds at the end. This must come before the
        // indexing below.
        while (values.size() < desc->count)
            values.push_back(DefaultValue(desc->paramdefs[values.size()]));
        int i = desc->IDtoIndex(id);
        // An id is not a position, so it is looked up first. The test is on the kind, not the
        // exact type: a TYPE_BOOL parameter answers to the int overloads.
        if (i < 0 || KindOf(desc->paramdefs[i].type) != kind) return NULL;
        return &values[size_t(i)];
    }

    template <class Assign>
    BOOL Store(ParamID id, ValueKind kind, Assign assign) {
        ParamValue* value = Find(id, kind);
        if (!value) return FALSE;
        assign(*value);
        // Sent after the assignment, so a dependent that reads the block in response sees the new
        // value. It goes out even when the value is unchanged, but not when the lookup failed.
        NotifyDependents(FOREVER, PART_ALL, REFMSG_CHANGE);
        return TRUE;
    }

    // Not owned: the block never deletes it but reads it on each lookup, so it must outlive the
    // block.
    ParamBlockDesc2* desc;
    std::vector<ParamValue> values;  // parallel to desc->paramdefs
};

}  // namespace

IParamBlock2* CreateParameterBlock2(ParamBlockDesc2* pdesc, ReferenceMaker*) {
    return pdesc ? new ParamBlock2(pdesc) : NULL;
}
