/*
 * Holds the help text as one constant string, which Dispatch prints for a help request and which
 * the usage errors of the parser and of Dispatch point to.
 */
#include "commands.h"

namespace maxhost::cli {

// The string has static storage: callers may keep the pointer and must not free it.
const char* UsageText()
{
    // The compiler joins the adjacent literals with nothing between them, so each line needs its
    // own "\n". Nothing ties the text to the code it describes. A change to an option list passed
    // to Arguments::Parse, to the command table in Dispatch, to the button names in ButtonOf or to
    // the statuses returned by RunExport has to be repeated here by hand. Of the statuses listed,
    // 0 to 2 come from ExitStatusOfResult and 3 from kExitConverterFailed.
    return "usage:\n"
           "  maxhost export SCENE OUTPUT [--selected] [--no-prompts] [--ui ACTION]... [--debug-output FILE]\n"
           "                 [--plugins DIR]\n"
           "  maxhost utility SCENE --material ID --press add|remove [--undo] [--save OUT] [--plugins DIR]\n"
           "  maxhost material SCENE --material ID [--ui ACTION]... [--save OUT] [--plugins DIR]\n"
           "  maxhost list [--plugins DIR]\n"
           "\n"
           "commands:\n"
           "  export    File > Export: the exporter whose extension matches OUTPUT's writes the scene\n"
           "  utility   presses \"Add Mat Properties\" (add) or \"Remove Properties\" (remove) of the\n"
           "            \"Ravo Devuz\" utility on material ID and saves the scene (to OUT, or back to SCENE)\n"
           "  material  applies --ui actions to the material editor's rollouts of material ID's custom\n"
           "            attributes and saves the scene (to OUT, or back to SCENE)\n"
           "  list      prints every plug-in library with its description and classes\n"
           "\n"
           "options:\n"
           "  --selected     export only the selected nodes\n"
           "  --no-prompts   skip the exporter's options dialog\n"
           "  --ui ACTION    what a person does in the dialog that opens, in order:\n"
           "                 \"set ID TEXT\", \"check ID\", \"uncheck ID\", \"click ID\",\n"
           "                 \"key enter\", \"key escape\", \"close\"; when the actions are used up\n"
           "                 and the dialog is still open, Enter is pressed\n"
           "  --debug-output FILE  append what the plug-ins send to the debugger output\n"
           "                 (OutputDebugStringA) to FILE, e.g. /dev/stderr\n"
           "  --undo         undo the utility's operation afterwards\n"
           "  --save OUT     write the changed scene to OUT instead of SCENE\n"
           "  --plugins DIR  the plug-in folder (default: ../plugins beside maxhost)\n"
           "\n"
           "exit status: 0 done, 1 an output file could not be opened or written, 2 cancelled,\n"
           "3 the export finished but the converter failed or could not be started (its error\n"
           "lines are on standard error), 64 and above an error of maxhost itself (bad arguments,\n"
           "scene or plug-in)\n";
}

}  // namespace maxhost::cli
