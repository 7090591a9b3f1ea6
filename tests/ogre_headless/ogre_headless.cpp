// OGRE's root without render system, and its error log.
#include "ogre_headless.h"
#include <fstream>
#include <iostream>
#include <iterator>

namespace ogrecheck {

// The log manager and its default log must exist before the root, which would otherwise create its
// own. The last argument keeps the log off the disk.
HeadlessOgre::HeadlessOgre(const std::string& logName)
    : log(logManager.createLog(logName, true, false, true))
{
    // Registered before the root is created, so that errors during its start are counted too.
    log->addListener(this);
    // No plug-ins, no configuration and no render system: the managers that read files.
    root.reset(new Ogre::Root("", "", ""));
}

HeadlessOgre::~HeadlessOgre()
{
    // The root goes first, while log and listener still exist to receive its shutdown messages.
    root.reset();
    log->removeListener(this);
}

void HeadlessOgre::AddError(const std::string& message)
{
    std::cerr << message << "\n";
    errors++;
}

void HeadlessOgre::messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool,
                                 const Ogre::String&, bool& skipThisMessage)
{
    skipThisMessage = true;
    // Searching backwards from position 0 matches "Error" at the start only.
    if (level == Ogre::LML_CRITICAL || message.rfind("Error", 0) == 0)
        AddError(message);
}

bool ReadFileArgument(int argc, char** argv, const char* usage, std::string& text)
{
    if (argc != 2) {
        std::cerr << "usage: " << usage << "\n";
        return false;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (in)
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in || in.bad()) {
        std::cerr << argv[1] << ": cannot read the file\n";
        return false;
    }
    return true;
}

}  // namespace ogrecheck
