// Loading plug-in libraries as the host does, and the registry of their classes.
#pragma once
#include "../iparamb2.h"
#include <memory>
#include <string>
#include <vector>

namespace maxhost {

// One loaded library: dlopen, DllMain(process attach), then its exports.
class PluginLibrary {
public:
    // Throws HostError naming the file and the cause when it cannot be loaded.
    explicit PluginLibrary(const std::string& path);
    ~PluginLibrary();  // DllMain(process detach), then dlclose
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    const std::string& Path() const;
    HINSTANCE Instance() const;
    const char* Description() const;        // LibDescription()
    int NumberOfClasses() const;            // LibNumberClasses()
    ClassDesc* ClassDescAt(int i) const;    // LibClassDesc(i)
    ULONG Version() const;                  // LibVersion()
    bool HasCanAutoDefer() const;
    int CanAutoDefer() const;               // CanAutoDefer(); 0 when not exported
    // Calls DllMain again with this reason (thread notifications in tests).
    BOOL CallDllMain(DWORD reason) const;
    // A symbol of the library, for exports beyond the five.
    void* Symbol(const char* name) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

// Every library of a folder with the plug-in extensions (.dle, .dlu), loaded in name order;
// their class descriptors are registered for CreateInstance while the set lives.
class PluginSet {
public:
    explicit PluginSet(const std::string& folder);
    ~PluginSet();
    const std::vector<std::unique_ptr<PluginLibrary>>& Libraries() const;
    // The scene exporter whose extension matches ext (case-insensitive), or NULL.
    ClassDesc* FindExporter(const std::string& ext) const;

private:
    std::vector<std::unique_ptr<PluginLibrary>> libs;
};

// The class registry that CreateInstance and the scene reader use.
void RegisterClassDesc(ClassDesc* cd);
void UnregisterClassDesc(ClassDesc* cd);
ClassDesc* FindClassDesc(SClass_ID superID, Class_ID classID);

// The plug-in folder beside the running binary: ../plugins.
std::string DefaultPluginFolder();

// Construction and destruction of class descriptors and block descriptions, in order:
// "ClassDesc2 0x<address>", "ParamBlockDesc2 <internal name>", "~ParamBlockDesc2 <internal
// name>", "~ClassDesc2 0x<address>". Tests read it (and may clear it) to check the order.
std::vector<std::string>& LifecycleLog();
// "0x" and the address in lower-case hexadecimal, as the log writes it.
std::string AddressText(const void* address);

}  // namespace maxhost
