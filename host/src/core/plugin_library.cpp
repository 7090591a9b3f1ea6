// One plug-in library, loaded as the host loads it: dlopen, DllMain(process attach), exports.
#include "maxhost/plugins.h"
#include "maxhost/errors.h"
#include "maxhost/resources.h"
#include "hold.h"
#include <dlfcn.h>
#include <filesystem>

namespace maxhost {
namespace {

// dlsym gives untyped addresses and the cast in Export checks nothing, so these signatures must
// match what the libraries export.
typedef BOOL (*DllMainFn)(HINSTANCE, DWORD, LPVOID);
typedef const MCHAR* (*LibDescriptionFn)();
typedef int (*LibNumberClassesFn)();
typedef ClassDesc* (*LibClassDescFn)(int);
typedef ULONG (*LibVersionFn)();
typedef int (*CanAutoDeferFn)();

HostError LoadError(const std::string& path, const std::string& cause) {
    return HostError(EXIT_PLUGIN, path + ": " + cause);
}

template <class Fn>
Fn Export(void* dl, const char* name) {
    return reinterpret_cast<Fn>(dlsym(dl, name));
}

}  // namespace

struct PluginLibrary::Impl {
    std::string path;
    void* dl = nullptr;
    HINSTANCE module = NULL;
    DllMainFn dllMain = nullptr;
    LibDescriptionFn libDescription = nullptr;
    LibNumberClassesFn libNumberClasses = nullptr;
    LibClassDescFn libClassDesc = nullptr;
    LibVersionFn libVersion = nullptr;
    CanAutoDeferFn canAutoDefer = nullptr;

    template <class Fn>
    void Require(Fn& fn, const char* name) {
        // Fn is deduced from the member passed in, so the member's declared type decides the cast.
        fn = Export<Fn>(dl, name);
        if (!fn) throw LoadError(path, std::string("missing export ") + name);
    }

    void ResolveExports() {
        Require(dllMain, "DllMain");
        Require(libDescription, "LibDescription");
        Require(libNumberClasses, "LibNumberClasses");
        Require(libClassDesc, "LibClassDesc");
        Require(libVersion, "LibVersion");
        // Optional: a library without it still loads, and the pointer stays null.
        canAutoDefer = Export<CanAutoDeferFn>(dl, "CanAutoDefer");
    }

    // As on Windows, an entry function that refuses the attach is told of the detach and
    // the library does not load.
    void Attach() {
        // Comes first because the entry function receives this handle. A refusal takes the steps
        // back: detach, unregister, then forget the handle.
        module = RegisterModule(path, dl);
        if (dllMain(module, DLL_PROCESS_ATTACH, nullptr)) return;
        dllMain(module, DLL_PROCESS_DETACH, nullptr);
        UnregisterModule(module);
        module = NULL;
        throw LoadError(path, "DllMain refused the process attach");
    }

    void Close() {
        if (dl) dlclose(dl);
        dl = nullptr;
    }
};

PluginLibrary::PluginLibrary(const std::string& path) : impl(new Impl) {
    impl->path = path;
    std::error_code ec;
    // With an error code the test does not throw; a path that cannot be examined counts as no
    // file.
    if (!std::filesystem::is_regular_file(path, ec)) throw LoadError(path, "no such file");
    // RTLD_NOW makes unresolved functions fail here and not at some later call. RTLD_LOCAL keeps
    // each library's symbols to itself, which matters as all of them export the same names.
    impl->dl = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!impl->dl) {
        // dlerror clears its message when read, so it is called once and the result kept.
        const char* why = dlerror();
        throw LoadError(path, std::string("cannot load the library: ") + (why ? why : "unknown"));
    }
    try {
        impl->ResolveExports();
        impl->Attach();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the open library
        // is closed here.
        impl->Close();
        throw;
    }
}

// Undo records may hold objects of this library's classes: they go before its code does.
PluginLibrary::~PluginLibrary() {
    theHold.ClearUndo();
    // The detach call needs both the mapped code and the registered handle, so unregistering and
    // closing follow it.
    impl->dllMain(impl->module, DLL_PROCESS_DETACH, nullptr);
    UnregisterModule(impl->module);
    impl->Close();
}

const std::string& PluginLibrary::Path() const { return impl->path; }
HINSTANCE PluginLibrary::Instance() const { return impl->module; }
const char* PluginLibrary::Description() const { return impl->libDescription(); }
int PluginLibrary::NumberOfClasses() const { return impl->libNumberClasses(); }
// The index goes to the library unchecked; callers stay below NumberOfClasses().
ClassDesc* PluginLibrary::ClassDescAt(int i) const { return impl->libClassDesc(i); }
ULONG PluginLibrary::Version() const { return impl->libVersion(); }
bool PluginLibrary::HasCanAutoDefer() const { return impl->canAutoDefer != nullptr; }
// A missing export gives 0 as well; HasCanAutoDefer tells the two cases apart.
int PluginLibrary::CanAutoDefer() const { return impl->canAutoDefer ? impl->canAutoDefer() : 0; }

BOOL PluginLibrary::CallDllMain(DWORD reason) const {
    return impl->dllMain(impl->module, reason, nullptr);
}

// Null when there is no such symbol. The address is good only while this library stays loaded.
void* PluginLibrary::Symbol(const char* name) const { return dlsym(impl->dl, name); }

}  // namespace maxhost
