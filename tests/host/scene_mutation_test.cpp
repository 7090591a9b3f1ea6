// Scene files changed at random from valid ones (a seeded walk: values replaced by values of
// other types, keys dropped or added): each either loads, and then saves and loads back to the
// same text, or is refused with one HostError that names the file and the place.
#include "maxhost/errors.h"
#include "maxhost/scene.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

json ReadExample(const std::string& name)
{
    std::ifstream in(std::string(TEST_SOURCE_DIR) + "/examples/" + name);
    return json::parse(in);
}

class Mutator {
public:
    explicit Mutator(unsigned seed) : random(seed) {}

    // One change at a node picked by walking down from the root.
    void Mutate(json& scene)
    {
        json* at = &scene;
        while ((at->is_object() || at->is_array()) && !at->empty() && Pick(0, 3) != 0) {
            auto it = at->begin();
            std::advance(it, Pick(0, int(at->size()) - 1));
            at = &*it;
        }
        if (at->is_object() && Pick(0, 1)) {
            if (!at->empty() && Pick(0, 1)) {
                auto it = at->begin();
                std::advance(it, Pick(0, int(at->size()) - 1));
                at->erase(it.key());
            } else {
                (*at)["unexpected"] = 1;
            }
            return;
        }
        *at = Replacement();
    }

private:
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    json Replacement()
    {
        switch (Pick(0, 9)) {
        case 0: return nullptr;
        case 1: return -1;
        case 2: return 1000000000;
        case 3: return 2.5;
        case 4: return "text";
        case 5: return json::array();
        case 6: return json::object();
        case 7: return true;
        case 8: return json::array({0, 1, 2});
        default: return "0x1234";
        }
    }

    std::mt19937 random;
};

TEST(SceneMutation, EveryFileLoadsAndRoundTripsOrIsRefusedWithItsPlace)
{
    const std::vector<json> bases = {ReadExample("multi_box.json"),
                                     ReadExample("textured_plane.json")};
    int refused = 0;
    for (unsigned seed = 1; seed <= 400; seed++) {
        Mutator mutator(seed);
        json scene = bases[seed % bases.size()];
        for (int changes = 1 + int(seed % 3); changes > 0; changes--)
            mutator.Mutate(scene);
        try {
            std::unique_ptr<maxhost::Scene> loaded = maxhost::LoadSceneText(scene.dump(), "scene.json");
            std::string saved = maxhost::SaveSceneText(*loaded);
            EXPECT_EQ(saved, maxhost::SaveSceneText(*maxhost::LoadSceneText(saved, "saved.json")))
                << "seed " << seed << ": " << scene.dump();
        } catch (const maxhost::HostError& error) {
            refused++;
            EXPECT_EQ(maxhost::EXIT_DATAERR, error.ExitStatus()) << "seed " << seed;
            EXPECT_EQ(0u, std::string(error.what()).rfind("scene.json: ", 0))
                << "seed " << seed << ": " << error.what();
            EXPECT_EQ(std::string::npos, std::string(error.what()).find('\n')) << error.what();
        }
    }
    // Both roads were taken: the walk is not all refusals.
    EXPECT_GT(refused, 0);
    EXPECT_LT(refused, 400);
}

}  // namespace
