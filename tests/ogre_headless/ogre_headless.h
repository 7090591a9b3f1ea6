// OGRE's managers without plug-ins, configuration or render system, as the tests' checks of
// written files use them: OGRE's log stays off the disk and the console, and its errors are
// counted and passed on to stderr.
#pragma once
#include <Ogre.h>
#include <memory>
#include <string>

namespace ogrecheck {

class HeadlessOgre : private Ogre::LogListener {
public:
    explicit HeadlessOgre(const std::string& logName);
    ~HeadlessOgre() override;
    HeadlessOgre(const HeadlessOgre&) = delete;
    HeadlessOgre& operator=(const HeadlessOgre&) = delete;

    // Counts an error found outside OGRE's log, such as an exception, and prints it.
    void AddError(const std::string& message);
    int Errors() const { return errors; }

private:
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool,
                       const Ogre::String&, bool& skipThisMessage) override;

    Ogre::LogManager logManager;
    Ogre::Log* log;
    std::unique_ptr<Ogre::Root> root;
    int errors = 0;
};

// The whole file named by the one argument of the command line; false, after a message on
// stderr (the usage or the file that cannot be read), when there is none.
bool ReadFileArgument(int argc, char** argv, const char* usage, std::string& text);

}  // namespace ogrecheck
