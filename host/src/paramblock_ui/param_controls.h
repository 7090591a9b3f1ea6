// The controls of an automatic rollout and the parameters they show: check boxes, spinners
// (a "CustEdit" field with its "SpinnerControl") and edit boxes.
#pragma once
#include "iparamb2.h"
#include <optional>
#include <string>

namespace maxhost {

// Shows the block's value of every parameter that has a control in the rollout.
void ShowParamValues(HWND rollout, IParamBlock2* block);

// A WM_COMMAND from a control of the rollout: stores what the control now holds into the
// parameter bound to it and shows the stored value back. FALSE when no parameter is bound to
// the control or the notification is not one that changes it.
BOOL StoreControlValue(HWND rollout, IParamBlock2* block, int controlId, WORD notification);

// Spinner texts: an integer for the integer edit types, otherwise a float with up to three
// decimals and at least one ("0.0", "0.25", "-12.5").
std::string SpinnerText(const ParamDef& def, double value);
// The number in a spinner's text (blanks around it allowed); nullopt when it holds none.
std::optional<double> ParseSpinnerText(const std::string& text);
// The value clamped to the parameter's range as a spinner does; integer edit types round.
double ClampSpinnerValue(const ParamDef& def, double value);

}  // namespace maxhost
