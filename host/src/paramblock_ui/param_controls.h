// The controls of an automatic rollout and the parameters they show: check boxes, spinners
// (a "CustEdit" field with its "SpinnerControl") and edit boxes.
#pragma once
#include "iparamb2.h"

namespace maxhost {

// Shows the block's value of every parameter that has a control in the rollout.
void ShowParamValues(HWND rollout, IParamBlock2* block);

// A WM_COMMAND from a control of the rollout: stores what the control now holds into the
// parameter bound to it and shows the stored value back. FALSE when no parameter is bound to
// the control or the notification is not one that changes it.
BOOL StoreControlValue(HWND rollout, IParamBlock2* block, int controlId, WORD notification);

}  // namespace maxhost
