/*
 * Moves values between a parameter block and the dialog controls bound to its parameters.
 * ShowParamValues walks the block's description and writes each value into its control;
 * StoreControlValue goes the other way, finding the parameter by control ID, reading the control
 * and setting the value. Spinner input is parsed, clamped and stored, then formatted back, so the
 * field ends up showing what the block holds. Nothing is kept between calls: the window, block and
 * description carry all the state.
 */
#include "param_controls.h"
#include "core/param_kinds.h"
#include <algorithm>
#include <climits>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace maxhost {
namespace {

bool IsIntEdit(EditSpinnerType type) {
    return type == EDITTYPE_INT || type == EDITTYPE_POS_INT || type == EDITTYPE_TIME;
}

bool IsPositiveEdit(EditSpinnerType type) {
    return type == EDITTYPE_POS_INT || type == EDITTYPE_POS_FLOAT || type == EDITTYPE_POS_UNIVERSE;
}

// Tells how the block stores the value, while the edit type tells how the field shows it. The two
// are separate settings, so ClampSpinnerValue looks at both.
bool HoldsInt(const ParamDef& def) {
    return KindOf(def.type) == ValueKind::Int;
}

// The bound sits in the member that matches the stored kind; reading the other one would give a
// meaningless number.
double RangeBound(const ParamDef& def, const PB2Value& bound) {
    return HoldsInt(def) ? double(bound.i) : double(bound.f);
}

std::string TextOf(HWND rollout, int controlId) {
    // Zero-filled, so a failed read gives an empty string. Text beyond 4095 characters is cut off.
    std::vector<char> buffer(4096);
    GetDlgItemTextA(rollout, controlId, buffer.data(), int(buffer.size()));
    return buffer.data();
}

double NumberOf(IParamBlock2* block, const ParamDef& def) {
    return HoldsInt(def) ? double(block->GetInt(def.ID)) : double(block->GetFloat(def.ID));
}

// An integer for the integer edit types, otherwise a float with up to three decimals and
// at least one ("0.0", "0.25", "-12.5").
std::string SpinnerText(const ParamDef& def, double value) {
    // Large enough for any float: the biggest has 39 digits before the point, plus sign, point and
    // three decimals.
    char text[64];
    if (IsIntEdit(def.spin_type)) {
        // For -0.3 std::round gives -0.0, and adding 0.0 turns that into plain 0.
        std::snprintf(text, sizeof text, "%.0f", std::round(value) + 0.0);  // no "-0"
        return text;
    }
    // Trailing zeros are then dropped down to one decimal: 0.25 prints as "0.250" and becomes
    // "0.25", while 2 prints as "2.000" and stops at "2.0".
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string shown = text;
    while (shown.size() > 1 && shown.back() == '0' && shown[shown.size() - 2] != '.') shown.pop_back();
    // A tiny negative such as -0.0001 prints as "-0.000" and is trimmed to "-0.0".
    return shown == "-0.0" ? "0.0" : shown;
}

// The number in a spinner's text, blanks around it allowed; nullopt when it holds none.
std::optional<double> ParseSpinnerText(const std::string& text) {
    const char* start = text.c_str();
    char* end = NULL;
    // strtod sets errno on a range error but does not clear it, so an old error would be taken for
    // a new one.
    errno = 0;
    double value = std::strtod(start, &end);
    // strtod also accepts "inf" and "nan"; isfinite turns them away.
    if (end == start || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    while (*end == ' ' || *end == '\t') ++end;
    // Anything left after the number and blanks refuses the whole text, so "3abc" is not read as
    // 3.
    if (*end != '\0') return std::nullopt;
    return value;
}

// The value clamped to the parameter's range as a spinner does; integer edit types round.
double ClampSpinnerValue(const ParamDef& def, double value) {
    // Rounding comes before the limits: for an integer parameter with range 1 to 10, a typed 12.6
    // becomes 13 and then 10.
    if (IsIntEdit(def.spin_type) || HoldsInt(def)) value = std::round(value);
    if (IsPositiveEdit(def.spin_type)) value = std::max(value, 0.0);
    if (def.has_range)
        value = std::clamp(value, RangeBound(def, def.range_low), RangeBound(def, def.range_high));
    // Matters when there is no range: 3000000000 becomes 2147483647, so the cast to int in
    // StoreSpinner stays defined.
    if (HoldsInt(def)) value = std::clamp(value, double(INT_MIN), double(INT_MAX));
    return value;
}

void ShowSpinner(HWND rollout, IParamBlock2* block, const ParamDef& def) {
    SetDlgItemTextA(rollout, def.ctrl_IDs[0], SpinnerText(def, NumberOf(block, def)).c_str());
}

void ShowParam(HWND rollout, IParamBlock2* block, const ParamDef& def) {
    switch (def.ctrl_type) {
    case TYPE_SINGLECHEKBOX:
    case TYPE_CHECKBUTTON:
        // Any non-zero value shows as checked; storing writes back just 1 or 0.
        CheckDlgButton(rollout, def.ctrl_IDs[0], block->GetInt(def.ID) ? BST_CHECKED : BST_UNCHECKED);
        break;
    case TYPE_SPINNER:
        ShowSpinner(rollout, block, def);
        break;
    case TYPE_EDITBOX: {
        const MCHAR* text = block->GetStr(def.ID);
        SetDlgItemTextA(rollout, def.ctrl_IDs[0], text ? text : "");
        break;
    }
    default:
        break;
    }
}

// A text that is no number leaves the value alone; the field shows the value again.
void StoreSpinner(HWND rollout, IParamBlock2* block, const ParamDef& def) {
    std::optional<double> typed = ParseSpinnerText(TextOf(rollout, def.ctrl_IDs[0]));
    if (typed) {
        double value = ClampSpinnerValue(def, *typed);
        if (HoldsInt(def))
            block->SetValue(def.ID, 0, int(value));
        else
            block->SetValue(def.ID, 0, float(value));
    }
    // Also makes a clamped value visible: typing 12 into a range of 1 to 10 leaves 10 in the
    // field.
    ShowSpinner(rollout, block, def);
}

// TRUE means the notification was handled, even when a spinner's text was refused. Each control
// type reacts to one notification code and ignores the others.
BOOL StoreParam(HWND rollout, IParamBlock2* block, const ParamDef& def, WORD notification) {
    switch (def.ctrl_type) {
    case TYPE_SINGLECHEKBOX:
    case TYPE_CHECKBUTTON:
        if (notification != BN_CLICKED) return FALSE;
        block->SetValue(def.ID, 0, IsDlgButtonChecked(rollout, def.ctrl_IDs[0]) == BST_CHECKED ? 1 : 0);
        return TRUE;
    case TYPE_SPINNER:
        if (notification != EN_CHANGE) return FALSE;
        StoreSpinner(rollout, block, def);
        return TRUE;
    case TYPE_EDITBOX:
        if (notification != EN_CHANGE) return FALSE;
        block->SetValue(def.ID, 0, TextOf(rollout, def.ctrl_IDs[0]).c_str());
        return TRUE;
    default:
        return FALSE;
    }
}

// The parameter whose value control (a spinner's edit field, not its arrows) is controlId.
const ParamDef* ParamOfControl(ParamBlockDesc2* desc, int controlId) {
    for (int i = 0; i < desc->count; ++i) {
        const ParamDef& def = desc->paramdefs[i];
        // The count is tested before the first ID is read. If two parameters name the same
        // control, the earlier one is taken.
        if (def.has_ui && def.ctrl_count > 0 && def.ctrl_IDs[0] == controlId) return &def;
    }
    return NULL;
}

}  // namespace

void ShowParamValues(HWND rollout, IParamBlock2* block) {
    // Callers may pass a NULL window or block, as a rollout does when it has no page or its object
    // has no matching block.
    if (!rollout || !block || !block->GetDesc()) return;
    ParamBlockDesc2* desc = block->GetDesc();
    for (int i = 0; i < desc->count; ++i)
        if (desc->paramdefs[i].has_ui) ShowParam(rollout, block, desc->paramdefs[i]);
}

BOOL StoreControlValue(HWND rollout, IParamBlock2* block, int controlId, WORD notification) {
    if (!rollout || !block || !block->GetDesc()) return FALSE;
    const ParamDef* def = ParamOfControl(block->GetDesc(), controlId);
    return def ? StoreParam(rollout, block, *def, notification) : FALSE;
}

}  // namespace maxhost
