// Block descriptions: the variadic constructor that reads a plug-in's parameter list, and
// the definitions it keeps.
#include "iparamb2.h"
#include "maxhost/plugins.h"
#include "param_kinds.h"
#include <cstdarg>
#include <cstdio>
#include <type_traits>

using maxhost::KindOf;
using maxhost::ValueKind;

namespace {

// Point3 and Color travel through "..." as three floats. Their constructors make them non-POD,
// which some compilers refuse as va_arg's type, so they are read in this form.
struct ThreeFloats {
    float a, b, c;
};
static_assert(sizeof(ThreeFloats) == sizeof(Point3) && sizeof(ThreeFloats) == sizeof(Color),
              "Point3 and Color are three floats");
static_assert(std::is_trivially_copyable<Point3>::value && std::is_trivially_copyable<Color>::value,
              "Point3 and Color pass through \"...\" as plain values");

// Reads one value of the parameter's kind: floats arrive as double, ints as int, strings
// as const char*, points and colours as three floats (ThreeFloats). A point or colour is
// left in `point`, which AddParam copies.
void ReadValue(va_list& ap, int type, PB2Value& value, Point3& point) {
    switch (KindOf(type)) {
    case ValueKind::Float: value.f = float(va_arg(ap, double)); break;
    case ValueKind::Int: value.i = va_arg(ap, int); break;
    case ValueKind::String: value.s = va_arg(ap, const char*); break;
    case ValueKind::Point: {
        ThreeFloats floats = va_arg(ap, ThreeFloats);
        point = Point3(floats.a, floats.b, floats.c);
        value.p = &point;
        break;
    }
    case ValueKind::Unknown: break;
    }
}

// Range bounds of points are floats, as for the float types.
void ReadBound(va_list& ap, int type, PB2Value& value) {
    if (KindOf(type) == ValueKind::Int)
        value.i = va_arg(ap, int);
    else
        value.f = float(va_arg(ap, double));
}

// The control of p_ui; false for a control type whose arguments the host cannot read.
bool ReadControl(va_list& ap, ParamDef& def) {
    ControlType2 type = ControlType2(va_arg(ap, int));
    switch (type) {
    case TYPE_SPINNER:
        def.spin_type = EditSpinnerType(va_arg(ap, int));
        def.ctrl_IDs[0] = va_arg(ap, int);
        def.ctrl_IDs[1] = va_arg(ap, int);
        def.scale = float(va_arg(ap, double));
        def.ctrl_count = 2;
        break;
    case TYPE_SINGLECHEKBOX: case TYPE_EDITBOX: case TYPE_COLORSWATCH: case TYPE_CHECKBUTTON:
        def.ctrl_IDs[0] = va_arg(ap, int);
        def.ctrl_count = 1;
        break;
    default:
        return false;
    }
    def.ctrl_type = type;
    def.has_ui = true;
    return true;
}

void ReportBadList(const MCHAR* blockName, int paramId, const char* cause) {
    std::fprintf(stderr,
                 "ParamBlockDesc2 \"%s\": parameter %d: %s; the rest of the list is ignored\n",
                 blockName ? blockName : "", paramId, cause);
}

// The tags of one parameter up to its p_end; false when the list cannot be read further.
bool ReadTags(va_list& ap, const MCHAR* blockName, ParamDef& def, Point3& defaultPoint) {
    for (;;) {
        int tag = va_arg(ap, int);
        switch (tag) {
        case p_end:
            return true;
        case p_default:
            ReadValue(ap, def.type, def.def, defaultPoint);
            break;
        case p_range:
            ReadBound(ap, def.type, def.range_low);
            ReadBound(ap, def.type, def.range_high);
            def.has_range = true;
            break;
        case p_ui:
            if (!ReadControl(ap, def)) {
                ReportBadList(blockName, def.ID, "unsupported control type");
                return false;
            }
            break;
        case p_tooltip:
            va_arg(ap, int);
            break;
        default:
            ReportBadList(blockName, def.ID, "unknown tag");
            return false;
        }
    }
}

}  // namespace

ParamBlockDesc2::ParamBlockDesc2(BlockID id, const MCHAR* name, ClassDesc2* owner, USHORT f)
    : ID(id), int_name(name), local_name(0), cd(owner), flags(f), version(0), ref_no(0),
      dlg_template(0), title(0), test_flags(0), rollup_flags(0), dlgProc(NULL),
      paramdefs(NULL), count(0), capacity(0) {
    maxhost::LifecycleLog().push_back(std::string("ParamBlockDesc2 ") + (name ? name : ""));
    if (cd) cd->AddParamBlockDesc(this);
}

ParamBlockDesc2::ParamBlockDesc2(BlockID id, const MCHAR* name, StringResID localName,
                                 ClassDesc2* owner, USHORT f, ...)
    : ParamBlockDesc2(id, name, owner, f) {
    local_name = localName;
    va_list ap;
    va_start(ap, f);
    if (flags & P_VERSION) version = va_arg(ap, int);
    if (flags & P_AUTO_CONSTRUCT) ref_no = va_arg(ap, int);
    if (flags & P_AUTO_UI) {
        dlg_template = va_arg(ap, int);
        title = va_arg(ap, int);
        test_flags = DWORD(va_arg(ap, int));
        rollup_flags = DWORD(va_arg(ap, int));
        dlgProc = va_arg(ap, ParamMap2UserDlgProc*);
    }
    for (int paramId = va_arg(ap, int); paramId != p_end; paramId = va_arg(ap, int)) {
        ParamDef def;
        Point3 defaultPoint;
        def.ID = ParamID(paramId);
        def.int_name = va_arg(ap, const MCHAR*);
        def.type = ParamType2(va_arg(ap, int));
        def.flags = va_arg(ap, int);
        def.local_name = va_arg(ap, int);
        if (KindOf(def.type) == ValueKind::Unknown) {
            ReportBadList(int_name, paramId, "unsupported parameter type");
            break;
        }
        bool readable = ReadTags(ap, int_name, def, defaultPoint);
        AddParam(def);
        if (!readable) break;
    }
    va_end(ap);
}

ParamBlockDesc2::~ParamBlockDesc2() {
    maxhost::LifecycleLog().push_back(std::string("~ParamBlockDesc2 ") +
                                      (int_name ? int_name : ""));
    if (cd) cd->RemoveParamBlockDesc(this);
    for (int i = 0; i < count; ++i)
        if (KindOf(paramdefs[i].type) == ValueKind::Point) delete paramdefs[i].def.p;
    delete[] paramdefs;
}

// Point defaults are copied: the description owns its definitions.
void ParamBlockDesc2::AddParam(const ParamDef& def) {
    if (count == capacity) {
        int grown = capacity ? capacity * 2 : 8;
        ParamDef* defs = new ParamDef[grown];
        for (int i = 0; i < count; ++i) defs[i] = paramdefs[i];
        delete[] paramdefs;
        paramdefs = defs;
        capacity = grown;
    }
    ParamDef& added = paramdefs[count++];
    added = def;
    if (KindOf(def.type) == ValueKind::Point)
        added.def.p = new Point3(def.def.p ? *def.def.p : Point3());
}

int ParamBlockDesc2::IDtoIndex(ParamID id) const {
    for (int i = 0; i < count; ++i)
        if (paramdefs[i].ID == id) return i;
    return -1;
}

ParamDef* ParamBlockDesc2::GetParamDefByID(ParamID id) {
    int i = IDtoIndex(id);
    return i < 0 ? NULL : &paramdefs[i];
}
