// maxhost utility SCENE --material ID --press add|remove [--undo] [--save OUT] [--plugins DIR]
#include "arguments.h"
#include "commands.h"
#include "console_output.h"
#include "hold.h"
#include "host_session.h"
#include "maxhost/core_interface.h"
#include "maxhost/errors.h"
#include "maxhost/ui_script.h"
#include "plugin_text.h"

namespace maxhost::cli {

namespace {

// Compared with the class name exactly, including case and spaces, and also used in the error
// messages.
const char* const kUtilityName = "Ravo Devuz";
// Control ids of the two buttons on the utility's rollup page; a click is sent by id, so they have
// to agree with the plug-in's dialog.
const int kAddButton = 1001;
const int kRemoveButton = 1007;

// Goes through the libraries in the order of the set and takes the first class that matches in
// both kind and name. Empty descriptors are skipped before they are used.
ClassDesc* FindUtility(const PluginSet& plugins)
{
    for (const auto& library : plugins.Libraries())
        for (int i = 0; i < library->NumberOfClasses(); i++) {
            ClassDesc* desc = library->ClassDescAt(i);
            if (desc && desc->SuperClassID() == UTILITY_CLASS_ID &&
                PluginText(desc->ClassName()) == kUtilityName)
                return desc;
        }
    throw HostError(EXIT_PLUGIN, std::string("utility: no plug-in offers the utility \"") +
                                     kUtilityName + "\"");
}

int ButtonOf(const std::string& press)
{
    if (press == "add")
        return kAddButton;
    if (press == "remove")
        return kRemoveButton;
    throw HostError(EXIT_USAGE, "utility: --press takes add or remove, not \"" + press + "\"");
}

// Opens the utility, clicks the button on the page it added to the command panel, closes it.
void PressButton(ClassDesc* utilityDesc, int button)
{
    // Set up before the utility opens and kept until after it closes, so message boxes from any of
    // these steps are printed.
    ConsoleOutput console;
    UtilityObj* utility = OpenUtility(utilityDesc);
    std::vector<RollupPage> pages = RollupPages();
    // The page added last is taken to be the utility's own.
    if (!pages.empty())
        ApplyUiAction(pages.back().window, UiAction{UiAction::Click, button, ""});
    // The utility is closed before the error is thrown, so it is not left open. The test below
    // still works because pages is a local copy taken while it was open.
    CloseUtility(utility);
    if (pages.empty())
        throw HostError(EXIT_PLUGIN, std::string("utility: \"") + kUtilityName +
                                         "\" opened no rollup page");
}

}  // namespace

int RunUtility(const std::vector<std::string>& argList)
{
    Arguments args = Arguments::Parse("utility", argList, {"SCENE"},
                                    {{"--material", true}, {"--press", true}, {"--undo"},
                                     {"--save", true}, {"--plugins", true}});
    RequireOption("utility", args, "--material", "ID");
    RequireOption("utility", args, "--press", "add|remove");
    // Resolved before the session is opened, so a wrong --press value is reported without loading
    // anything.
    int button = ButtonOf(args.Value("--press"));

    HostSession session(PluginFolderOption(args.Value("--plugins")), args.Positional(0));
    Mtl* material = session.Material(args.Value("--material"));
    ClassDesc* utilityDesc = FindUtility(session.Plugins());
    // Has to precede PressButton, as the utility is handed no material directly.
    SetCurrentMaterial(material);
    PressButton(utilityDesc, button);
    // Undoes the operation after the utility has closed. The scene is still saved afterwards, in
    // its undone state.
    if (args.Has("--undo"))
        theHold.Undo();
    session.Save(args.Value("--save"));
    return 0;
}

}  // namespace maxhost::cli
