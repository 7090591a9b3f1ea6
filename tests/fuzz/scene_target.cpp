// Fuzz target: a scene file read, saved and read back (the two saves must be the same text),
// then exported through the host's mesh exporter with the converter stubbed.
#include "impexp.h"
#include "maxhost/core_interface.h"
#include "maxhost/errors.h"
#include "maxhost/plugins.h"
#include "maxhost/records.h"
#include "maxhost/scene.h"
#include <stdlib.h>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The plug-ins stay loaded, and the export writes into one folder, for the whole run.
struct Host {
    Host() : plugins(FUZZ_PLUGIN_DIR)
    {
        maxhost::SetProcessInterceptor([](const maxhost::ProcessRecord&) { return DWORD(0); });
        char pattern[] = "/tmp/scene-fuzz-XXXXXX";
        if (mkdtemp(pattern) == NULL) {
            perror("scene fuzz target: temporary folder");
            abort();
        }
        folder = pattern;
        output = folder + "/fuzz.mesh";
    }
    ~Host() { std::filesystem::remove_all(folder); }
    maxhost::PluginSet plugins;
    std::string folder;
    std::string output;
};

Host& TheHost()
{
    static Host host;
    return host;
}

void Export(maxhost::Scene& scene)
{
    ClassDesc* exporter = TheHost().plugins.FindExporter("mesh");
    SceneExport* exp = static_cast<SceneExport*>(exporter->Create(FALSE));
    exp->DoExport(TheHost().output.c_str(), scene.GetExpInterface(), maxhost::Core(), TRUE, 0);
    delete exp;
}

}  // namespace

// The plug-ins are loaded before the first input, so that libFuzzer sees their coverage.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    TheHost();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TheHost();
    std::string text(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<maxhost::Scene> scene;
    try {
        scene = maxhost::LoadSceneText(text, "fuzz.json");
    } catch (const maxhost::HostError& error) {
        // Refused: only ever as an invalid scene file.
        if (error.ExitStatus() != maxhost::EXIT_DATAERR) {
            fprintf(stderr, "refused with status %d: %s\n", error.ExitStatus(), error.what());
            abort();
        }
        return 0;
    }
    std::string saved = maxhost::SaveSceneText(*scene);
    std::unique_ptr<maxhost::Scene> reloaded = maxhost::LoadSceneText(saved, "saved.json");
    if (maxhost::SaveSceneText(*reloaded) != saved) {
        fprintf(stderr, "the saved scene reads back as another:\n%s\n", saved.c_str());
        abort();
    }
    Export(*scene);
    maxhost::ClearRecords();
    return 0;
}
