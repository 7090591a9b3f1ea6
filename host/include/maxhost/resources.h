// The binary resources of plug-in modules (the .res format that windres writes), as the
// stand-in's LoadStringA, dialog functions and version reader parse them.
#pragma once
#include "../windows.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace maxhost {

// A module handle for a library file: its resources are read from its ELF section ".rsrc".
// dlhandle may be NULL (a module known only by its resources). Throws HostError when the
// file cannot be read.
HINSTANCE RegisterModule(const std::string& file, void* dlhandle);
// A module handle whose resources are a .res file itself (tests that link plug-in code).
HINSTANCE ModuleFromResFile(const std::string& resFile);
void UnregisterModule(HINSTANCE module);
void* ModuleDlHandle(HINSTANCE module);
const std::string& ModuleFile(HINSTANCE module);

struct DialogControl {
    int id;                 // -1 for IDC_STATIC
    std::string className;  // "Button", "Edit", "Static", "CustEdit", "SpinnerControl", ...
    std::string text;
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
};

struct DialogTemplate {
    bool extended;          // DLGTEMPLATEEX
    DWORD style;
    DWORD exStyle;
    short x, y, cx, cy;
    std::string caption;
    WORD pointSize;
    std::string font;
    std::vector<DialogControl> controls;  // in template order
};

struct VersionInfo {
    DWORD fileVersionMS, fileVersionLS, productVersionMS, productVersionLS;
    DWORD fileType;
    std::string stringBlock;             // "040904b0"
    std::vector<std::pair<std::string, std::string>> strings;  // key, value in file order
    std::vector<std::pair<WORD, WORD>> translations;           // language, code page
};

// The string with this id, with the language of its table; nullopt when absent.
std::optional<std::string> FindStringResource(HINSTANCE module, UINT id, WORD* language = nullptr);
std::optional<DialogTemplate> FindDialogTemplate(HINSTANCE module, int id, WORD* language = nullptr);
std::optional<VersionInfo> FindVersionInfo(HINSTANCE module);

}  // namespace maxhost
