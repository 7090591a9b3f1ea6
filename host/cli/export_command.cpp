// maxhost export SCENE OUTPUT [--selected] [--no-prompts] [--ui ACTION]... [--debug-output FILE]
//                [--plugins DIR]
#include "arguments.h"
#include "commands.h"
#include "console_output.h"
#include "debug_output.h"
#include "host_session.h"
#include "maxhost/core_interface.h"
#include "maxhost/errors.h"
#include "maxhost/ui_script.h"
#include "plugin_text.h"
#include <memory>

namespace maxhost::cli {

namespace {

// The exporters' options dialog, which --ui acts on.
const int kOptionsDialog = 101;

std::string Extension(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return "";
    return path.substr(dot + 1);
}

ClassDesc* ExporterFor(const PluginSet& plugins, const std::string& output,
                       const std::string& pluginFolder)
{
    std::string ext = Extension(output);
    if (ext.empty())
        throw HostError(EXIT_USAGE, "export: OUTPUT \"" + output +
                                        "\" has no extension to choose an exporter by");
    ClassDesc* desc = plugins.FindExporter(ext);
    if (!desc)
        throw HostError(EXIT_PLUGIN, "export: no exporter for the extension \"" + ext + "\" in " +
                                         pluginFolder);
    return desc;
}

struct ExporterDeleter {
    void operator()(SceneExport* exporter) const { delete exporter; }
};
using ExporterPtr = std::unique_ptr<SceneExport, ExporterDeleter>;

ExporterPtr CreateExporter(ClassDesc* desc)
{
    ExporterPtr exporter(static_cast<SceneExport*>(desc->Create(FALSE)));
    if (!exporter)
        throw HostError(EXIT_PLUGIN, "export: the exporter \"" + PluginText(desc->ClassName()) +
                                         "\" could not be created");
    return exporter;
}

std::vector<UiAction> ParseUiActions(const std::vector<std::string>& texts)
{
    std::vector<UiAction> actions;
    for (const std::string& text : texts)
        actions.push_back(ParseUiAction(text));
    return actions;
}

int ExitStatusOfResult(int result)
{
    switch (result) {
    case IMPEXP_SUCCESS: return 0;
    case IMPEXP_FAIL: return 1;
    case IMPEXP_CANCEL: return 2;
    }
    throw HostError(EXIT_PLUGIN, "export: the exporter returned the unknown result " +
                                     std::to_string(result));
}

}  // namespace

int RunExport(const std::vector<std::string>& argList)
{
    Arguments args = Arguments::Parse("export", argList, {"SCENE", "OUTPUT"},
                                    {{"--selected"}, {"--no-prompts"}, {"--ui", true, true},
                                     {"--debug-output", true}, {"--plugins", true}});
    const std::string output = args.Positional(1);
    const bool selected = args.Has("--selected");
    const bool noPrompts = args.Has("--no-prompts");
    std::vector<UiAction> actions = ParseUiActions(args.Values("--ui"));
    if (noPrompts && !actions.empty())
        throw HostError(EXIT_USAGE, "export: --ui has no dialog to act on with --no-prompts");

    std::string pluginFolder = PluginFolderOption(args.Value("--plugins"));
    HostSession session(pluginFolder, args.Positional(0));
    ClassDesc* desc = ExporterFor(session.Plugins(), output, pluginFolder);
    ExporterPtr exporter = CreateExporter(desc);
    if (selected && !exporter->SupportsOptions(0, SCENE_EXPORT_SELECTED))
        throw HostError(EXIT_USAGE, "export: the exporter \"" + PluginText(desc->ClassName()) +
                                        "\" does not support exporting the selection (--selected)");
    if (!noPrompts)
        ValidateUiScript(desc->HInstance(), kOptionsDialog, actions);

    SetUiScript(actions);
    int result;
    {
        DebugOutputFile debugOutput(args.Value("--debug-output"));
        ConsoleOutput console(kOptionsDialog);
        result = exporter->DoExport(output.c_str(), session.CurrentScene().GetExpInterface(),
                                    Core(), noPrompts ? TRUE : FALSE,
                                    selected ? SCENE_EXPORT_SELECTED : 0);
    }
    SetUiScript({});
    return ExitStatusOfResult(result);
}

}  // namespace maxhost::cli
