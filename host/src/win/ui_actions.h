// Scripted actions of a person, applied to the stand-in's windows.
#pragma once
#include "window.h"

#include <maxhost/ui_script.h>

#include <optional>

namespace maxhost::win {

// Why the action cannot be done on a control of this class and style; empty when it can.
std::string ActionMisfit(const UiAction& action, const std::string& className, DWORD style);

// Does the action on the dialog; false (with the reason) when it does not fit the dialog.
bool PerformAction(Window* dialog, const UiAction& action, std::string* misfit);

// The next pending scripted action, removed from the script.
std::optional<UiAction> TakePendingAction();

}  // namespace maxhost::win
