// maxhost export SCENE OUTPUT [--selected] [--no-prompts] [--ui ACTION]... [--debug-output FILE]
//                [--plugins DIR]
#include "arguments.h"
#include "commands.h"
#include "console_output.h"
#include "debug_output.h"
#include "host_session.h"
#include "maxhost/core_interface.h"
#include "maxhost/errors.h"
#include "maxhost/records.h"
#include "maxhost/ui_script.h"
#include "plugin_text.h"
#include <cstdio>
#include <memory>

namespace maxhost::cli {

namespace {

// The exporters' options dialog, which --ui acts on.
const int kOptionsDialog = 101;

// Returns the part after the last dot of the file name, without the dot: "out/a.b.c" gives "c". A
// dot in a folder name does not count, so "out.d/model" gives "", as does a name that ends in a
// dot.
std::string Extension(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return "";
    return path.substr(dot + 1);
}

// An OUTPUT without an extension is a usage error, while an extension that no loaded exporter
// handles is a plug-in error, so the two end with different statuses.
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
    // The cast relies on desc having come from FindExporter; a class of another kind must not be
    // passed here.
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

// The export finished, but a converter it ran failed or could not be started.
const int kExitConverterFailed = 3;

int ExitStatusOfResult(int result)
{
    // These values are the exit statuses that the usage text promises. A result outside the three
    // is reported as a plug-in error instead of being passed on as a status.
    switch (result) {
    case IMPEXP_SUCCESS: return 0;
    case IMPEXP_FAIL: return 1;
    case IMPEXP_CANCEL: return 2;
    }
    throw HostError(EXIT_PLUGIN, "export: the exporter returned the unknown result " +
                                     std::to_string(result));
}

// The converter's command line ends with its input file and its output file.
std::string ConverterInput(const ProcessRecord& run)
{
    // With the arguments {converter, in, out} the size is 3 and index 1 gives "in". With fewer
    // than two arguments the whole command line is named instead.
    return run.argv.size() >= 2 ? run.argv[run.argv.size() - 2] : run.commandLine;
}

// What went wrong with a converter run, in one line; empty when it succeeded.
std::string ConverterFailure(const ProcessRecord& run)
{
    std::string converter = "the converter \"" + run.program + "\"";
    std::string input = "\"" + ConverterInput(run) + "\"";
    // Tested first, because a run that never started has no exit status to judge.
    if (!run.started)
        return converter + " could not be started for " + input;
    // A run not recorded as exited is not counted as a failure.
    if (run.exited && run.exitCode != 0)
        return converter + " failed on " + input + " (exit status " +
               std::to_string(run.exitCode) + ")";
    return "";
}

// The exporters ignore how their converter runs end; maxhost tells the user. Returns whether
// one of the runs from the record `first` on failed.
bool ReportConverterFailures(size_t first)
{
    bool failed = false;
    for (size_t i = first; i < Processes().size(); i++) {
        std::string failure = ConverterFailure(Processes()[i]);
        if (failure.empty())
            continue;
        std::fprintf(stderr, "maxhost: export: %s\n", failure.c_str());
        failed = true;
    }
    return failed;
}

}  // namespace

int RunExport(const std::vector<std::string>& argList)
{
    // The fields of each option are name, takesValue and repeatable; those left out are false, so
    // "--selected" is a flag and only "--ui" may be repeated.
    Arguments args = Arguments::Parse("export", argList, {"SCENE", "OUTPUT"},
                                    {{"--selected"}, {"--no-prompts"}, {"--ui", true, true},
                                     {"--debug-output", true}, {"--plugins", true}});
    const std::string output = args.Positional(1);
    const bool selected = args.Has("--selected");
    const bool noPrompts = args.Has("--no-prompts");
    // The actions are parsed and compared with --no-prompts before the session is opened, so a
    // conflict is reported without loading a plug-in or the scene.
    std::vector<UiAction> actions = ParseUiActions(args.Values("--ui"));
    if (noPrompts && !actions.empty())
        throw HostError(EXIT_USAGE, "export: --ui has no dialog to act on with --no-prompts");

    std::string pluginFolder = PluginFolderOption(args.Value("--plugins"));
    HostSession session(pluginFolder, args.Positional(0));
    ClassDesc* desc = ExporterFor(session.Plugins(), output, pluginFolder);
    // Declared after session so that it is destroyed before it: the exporter's code lives in a
    // library that the session keeps loaded.
    ExporterPtr exporter = CreateExporter(desc);
    if (selected && !exporter->SupportsOptions(0, SCENE_EXPORT_SELECTED))
        throw HostError(EXIT_USAGE, "export: the exporter \"" + PluginText(desc->ClassName()) +
                                        "\" does not support exporting the selection (--selected)");
    // Checks the actions against the options dialog in the exporter's own module before the export
    // begins. With --no-prompts the list is known to be empty here.
    if (!noPrompts)
        ValidateUiScript(desc->HInstance(), kOptionsDialog, actions);

    SetUiScript(actions);
    // The process records are counted before the export, so that only runs added by it are
    // reported below.
    const size_t firstRun = Processes().size();
    int result;
    {
        // The inner scope ends both listeners before the result is reported, so a progress line
        // still held back is printed ahead of the error messages that follow. The console goes
        // first, being declared last.
        DebugOutputFile debugOutput(args.Value("--debug-output"));
        ConsoleOutput console(kOptionsDialog);
        result = exporter->DoExport(output.c_str(), session.CurrentScene().GetExpInterface(),
                                    Core(), noPrompts ? TRUE : FALSE,
                                    selected ? SCENE_EXPORT_SELECTED : 0);
    }
    SetUiScript({});
    int status = ExitStatusOfResult(result);
    if (result == IMPEXP_FAIL)
        std::fprintf(stderr, "maxhost: export: the export of \"%s\" failed: an output file could "
                             "not be opened or written\n", output.c_str());
    // The call stands on the left of && so that failed converter runs are printed whatever the
    // result was. Only a successful export changes its status to 3: a cancelled one with a failed
    // run prints the failure and still returns 2.
    if (ReportConverterFailures(firstRun) && result == IMPEXP_SUCCESS)
        status = kExitConverterFailed;
    return status;
}

}  // namespace maxhost::cli
