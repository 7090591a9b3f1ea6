// Reads a material script with OGRE's own script compiler, as an application would, and fails
// on every error that OGRE logs. Prints one line per material it built ("material NAME
// PASSES", in the order of the script) and a last line "materials N passes M".
// Usage: ogre_material_check SCRIPT. Exit status: 0 read without error, 1 errors, 2 unreadable.
#include <Ogre.h>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace {

// Keeps OGRE's log off the disk and the console, and passes its errors on to stderr.
class ErrorCounter : public Ogre::LogListener {
public:
    void messageLogged(const Ogre::String& message, Ogre::LogMessageLevel level, bool,
                       const Ogre::String&, bool& skipThisMessage) override
    {
        skipThisMessage = true;
        if (level == Ogre::LML_CRITICAL || message.rfind("Error", 0) == 0) {
            std::cerr << message << "\n";
            errors++;
        }
    }
    int errors = 0;
};

bool ReadScript(const char* path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Every material, in the order of creation: OGRE's own first, then those of the script.
std::vector<Ogre::MaterialPtr> Materials()
{
    std::vector<Ogre::MaterialPtr> materials;
    for (const auto& entry : Ogre::MaterialManager::getSingleton().getResourceIterator())
        materials.push_back(Ogre::static_pointer_cast<Ogre::Material>(entry.second));
    return materials;
}

size_t PassCount(const Ogre::MaterialPtr& material)
{
    size_t passes = 0;
    for (Ogre::Technique* technique : material->getTechniques())
        passes += technique->getNumPasses();
    return passes;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: ogre_material_check SCRIPT\n";
        return 2;
    }
    std::string text;
    if (!ReadScript(argv[1], text)) {
        std::cerr << argv[1] << ": cannot read the file\n";
        return 2;
    }

    Ogre::LogManager logManager;
    ErrorCounter errors;
    logManager.createLog("ogre_material_check", true, false, true)->addListener(&errors);
    // No plug-ins, no configuration and no render system: only the script compiler and the
    // managers it fills. Textures are named, never loaded.
    Ogre::Root root("", "", "");
    Ogre::DefaultTextureManager textures;
    // OGRE's own materials (such as BaseWhite) exist before the script is read.
    size_t builtIn = Materials().size();

    Ogre::DataStreamPtr stream(
        new Ogre::MemoryDataStream(argv[1], &text[0], text.size(), false, true));
    try {
        Ogre::MaterialManager::getSingleton().parseScript(stream, Ogre::RGN_DEFAULT);
    } catch (const Ogre::Exception& e) {
        std::cerr << e.getFullDescription() << "\n";
        errors.errors++;
    }

    std::vector<Ogre::MaterialPtr> materials = Materials();
    size_t passes = 0;
    for (size_t i = builtIn; i < materials.size(); i++) {
        std::cout << "material " << materials[i]->getName() << " " << PassCount(materials[i])
                  << "\n";
        passes += PassCount(materials[i]);
    }
    std::cout << "materials " << materials.size() - builtIn << " passes " << passes << "\n";
    return errors.errors == 0 ? 0 : 1;
}
