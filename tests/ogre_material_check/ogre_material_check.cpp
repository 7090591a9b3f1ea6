// Reads a material script with OGRE's own script compiler, as an application would, and fails
// on every error that OGRE logs. Prints one line per material it built ("material NAME
// PASSES", in the order of the script) and a last line "materials N passes M". With
// --textures, every material line is followed by one line per texture unit, "\tpass P KIND
// NAME" (P counts the material's passes from 0, KIND is texture or cubic_texture).
// Usage: ogre_material_check [--textures] SCRIPT. Exit status: 0 read without error, 1 errors,
// 2 unreadable.
#include "ogre_headless/ogre_headless.h"
#include <iostream>
#include <vector>

namespace {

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

void PrintTextures(const Ogre::MaterialPtr& material)
{
    size_t pass = 0;
    for (Ogre::Technique* technique : material->getTechniques()) {
        for (Ogre::Pass* p : technique->getPasses()) {
            for (Ogre::TextureUnitState* unit : p->getTextureUnitStates()) {
                bool cubic = unit->getTextureType() == Ogre::TEX_TYPE_CUBE_MAP;
                std::cout << "\tpass " << pass << (cubic ? " cubic_texture " : " texture ")
                          << unit->getTextureName() << "\n";
            }
            pass++;
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    bool listTextures = argc > 1 && std::string(argv[1]) == "--textures";
    if (listTextures) {
        argc--;
        argv++;
    }
    std::string text;
    if (!ogrecheck::ReadFileArgument(argc, argv, "ogre_material_check [--textures] SCRIPT", text))
        return 2;

    ogrecheck::HeadlessOgre ogre("ogre_material_check");
    // Textures are named, never loaded.
    Ogre::DefaultTextureManager textures;
    // OGRE's own materials (such as BaseWhite) exist before the script is read.
    size_t builtIn = Materials().size();

    Ogre::DataStreamPtr stream(
        new Ogre::MemoryDataStream(argv[1], &text[0], text.size(), false, true));
    try {
        Ogre::MaterialManager::getSingleton().parseScript(stream, Ogre::RGN_DEFAULT);
    } catch (const Ogre::Exception& e) {
        ogre.AddError(e.getFullDescription());
    }

    std::vector<Ogre::MaterialPtr> materials = Materials();
    size_t passes = 0;
    for (size_t i = builtIn; i < materials.size(); i++) {
        std::cout << "material " << materials[i]->getName() << " " << PassCount(materials[i])
                  << "\n";
        if (listTextures)
            PrintTextures(materials[i]);
        passes += PassCount(materials[i]);
    }
    std::cout << "materials " << materials.size() - builtIn << " passes " << passes << "\n";
    return ogre.Errors() == 0 ? 0 : 1;
}
