// Replacing a file whole: the text goes into a fresh file beside it, which then takes its place.
#pragma once
#include <string>

namespace maxhost {

// Writes text to path through a temporary file of a unique name in the same folder, created
// exclusively and given the mode of the file it replaces. A path that is a symbolic link
// writes into the file the link names; the link stays. Throws HostError (EXIT_CANTCREATE)
// naming path and the cause; on failure the file that was there is left as it was and the
// temporary file is removed.
void ReplaceFile(const std::string& path, const std::string& text);

}  // namespace maxhost
