// The options dialogs of both exporters (template 101), run from a UI script, and the first
// dialog of an exporter of a freshly loaded plug-in file.
#pragma once
#include "impexp.h"
#include "maxhost/core_interface.h"
#include "maxhost/plugins.h"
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

// Runs dialog 101 with proc and the button cancel clicked at once; returns what read found
// after WM_INITDIALOG.
template <class State>
State ShownState(DLGPROC proc, int cancel, State (*read)(HWND))
{
    State shown{};
    EXPECT_EQ(-1, Run(proc, {Click(cancel)}, read, &shown));
    return shown;
}

// The exporter of the first class of a plug-in file loaded afresh.
class LoadedExporter {
public:
    explicit LoadedExporter(const std::string& pluginFile)
        : library(pluginFile),
          exporter(static_cast<SceneExport*>(library.ClassDescAt(0)->Create(FALSE)))
    {
    }
    ~LoadedExporter() { delete exporter; }
    LoadedExporter(const LoadedExporter&) = delete;
    LoadedExporter& operator=(const LoadedExporter&) = delete;

    SceneExport* Exporter() const { return exporter; }

    // DoExport of file, which must open template 101 and end cancelled when the button cancel
    // is clicked; returns what read found in the dialog after WM_INITDIALOG.
    template <class State>
    State CancelledDialog(const std::string& file, ExpInterface* ei, int cancel,
                          State (*read)(HWND))
    {
        State shown{};
        int dialogTemplate = 0;
        maxhost::SetDialogObserver([&](HWND dialog, int templateId) {
            shown = read(dialog);
            dialogTemplate = templateId;
        });
        maxhost::SetUiScript({Click(cancel)});
        EXPECT_EQ(IMPEXP_CANCEL, exporter->DoExport(file.c_str(), ei, maxhost::Core(), FALSE, 0));
        maxhost::SetDialogObserver(nullptr);
        EXPECT_EQ(101, dialogTemplate);
        return shown;
    }

private:
    maxhost::PluginLibrary library;  // loaded before the exporter is made, unloaded after it goes
    SceneExport* exporter;
};

}  // namespace optionsdialog
