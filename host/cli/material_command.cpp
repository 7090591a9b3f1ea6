// maxhost material SCENE --material ID [--ui ACTION]... [--save OUT] [--plugins DIR]
#include "arguments.h"
#include "commands.h"
#include "console_output.h"
#include "host_session.h"
#include "maxhost/core_interface.h"
#include "maxhost/errors.h"
#include "maxhost/material_editor.h"
#include "maxhost/ui_script.h"

namespace maxhost::cli {

namespace {

// An action paired with the window it was routed to, kept from the checking pass to the applying
// pass.
struct RolloutAction {
    HWND rollout;
    UiAction action;
};

// What a person could act on instead: the controls of every rollout.
std::string RolloutControls(const MaterialEditorSession& editor)
{
    if (editor.Rollouts().empty())
        return "the material has no rollout";
    // The ids are joined in rollout order, and an id that occurs in two rollouts is listed twice.
    std::vector<int> ids;
    for (HWND rollout : editor.Rollouts()) {
        std::vector<int> controls = ControlIds(rollout);
        ids.insert(ids.end(), controls.begin(), controls.end());
    }
    return "its rollouts have the controls " + ControlIdList(ids);
}

// Every action goes to the rollout that has its control; all are checked before any is applied,
// so that a bad action leaves the scene as it was.
std::vector<RolloutAction> RouteActions(const MaterialEditorSession& editor,
                                        const std::vector<std::string>& texts,
                                        const std::string& materialId)
{
    std::vector<RolloutAction> routed;
    for (const std::string& text : texts) {
        UiAction action = ParseUiAction(text);
        // Key presses and closing name no control, so there is no id to find a rollout by.
        if (action.kind == UiAction::KeyEnter || action.kind == UiAction::KeyEscape ||
            action.kind == UiAction::Close)
            throw HostError(EXIT_USAGE, "material: --ui \"" + text +
                                            "\": rollouts take only set, check, uncheck and click");
        HWND rollout = editor.RolloutWithControl(action.id);
        if (!rollout)
            throw HostError(EXIT_USAGE, "material: --ui \"" + text + "\": no rollout of material \"" +
                                            materialId + "\" has the control " +
                                            std::to_string(action.id) + "; " +
                                            RolloutControls(editor));
        routed.push_back({rollout, action});
    }
    return routed;
}

}  // namespace

int RunMaterial(const std::vector<std::string>& argList)
{
    Arguments args = Arguments::Parse("material", argList, {"SCENE"},
                                    {{"--material", true}, {"--ui", true, true},
                                     {"--save", true}, {"--plugins", true}});
    // Parse accepts a command line without --material, so its presence is checked here, before the
    // plug-ins and the scene are loaded.
    RequireOption("material", args, "--material", "ID");
    const std::string materialId = args.Value("--material");

    HostSession session(PluginFolderOption(args.Value("--plugins")), args.Positional(0));
    Mtl* material = session.Material(materialId);
    SetCurrentMaterial(material);
    {
        // The inner scope closes the editor before the scene is saved. The console is declared
        // first and so outlives the editor, which means message boxes shown while it opens or
        // closes are printed too.
        ConsoleOutput console;
        MaterialEditorSession editor(material);
        // RouteActions returns the full list before the loop body first runs: if the third of
        // three actions names an unknown control, the first two are not applied either. Without
        // --ui the list is empty and the scene is saved all the same.
        for (const RolloutAction& r : RouteActions(editor, args.Values("--ui"), materialId))
            ApplyUiAction(r.rollout, r.action);
    }
    // An exception above skips the save, leaving the file untouched. Without --save the value is
    // "", which Save takes to mean the scene file itself.
    session.Save(args.Value("--save"));
    return 0;
}

}  // namespace maxhost::cli
