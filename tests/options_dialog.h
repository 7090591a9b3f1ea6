// The options dialogs of both exporters (template 101), run from a UI script.
#pragma once
#include "maxhost/ui_script.h"
#include "plugin_entry.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace optionsdialog {

using maxhost::UiAction;

inline UiAction Set(int id, const std::string& text) { return {UiAction::Set, id, text}; }
inline UiAction Click(int id) { return {UiAction::Click, id, ""}; }
inline UiAction Key(UiAction::Kind kind) { return {kind, 0, ""}; }

// Runs dialog 101 with proc and these actions; what read finds after WM_INITDIALOG goes to
// shown. Every action must be used and every window closed when the dialog ends.
template <class State>
INT_PTR Run(DLGPROC proc, const std::vector<UiAction>& actions, State (*read)(HWND),
            State* shown)
{
    maxhost::SetDialogObserver([shown, read](HWND dialog, int) {
        if (shown)
            *shown = read(dialog);
    });
    maxhost::SetUiScript(actions);
    INT_PTR result = DialogBoxParam(g_hInstance, MAKEINTRESOURCE(101), NULL, proc, 0);
    maxhost::SetDialogObserver(nullptr);
    EXPECT_TRUE(maxhost::PendingUiActions().empty());
    EXPECT_TRUE(maxhost::OpenWindows().empty());
    return result;
}

}  // namespace optionsdialog
