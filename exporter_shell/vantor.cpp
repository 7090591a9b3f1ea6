// The scene exporter and its class descriptor; what differs between the exporters comes
// from g_exporterIdentity.
#include "vantor.h"
#include "exporter_identity.h"
#include "plugin_entry.h"
#include <new>

// The host reaches the exporter through the static descriptor that GetVantorDesc returns, and the
// descriptor's Create makes the Vantor. DoExport then stores the tick rate, shows the options
// dialog unless prompts are suppressed, and hands the export to the driver in g_exporterIdentity.
int g_ticksPerFrame = 0;
int g_exportSelected = 0;

namespace {
const int IDD_EXPORT_OPTIONS = 101;
const int IDS_CATEGORY = 2;
const int IDS_CLASS_NAME = 3;
}  // namespace

Vantor::Vantor() {}
Vantor::~Vantor() {}

int Vantor::ExtCount() { return 1; }
const MCHAR* Vantor::Ext(int) { return g_exporterIdentity.ext; }
const MCHAR* Vantor::LongDesc() { return g_exporterIdentity.longDesc; }
const MCHAR* Vantor::ShortDesc() { return g_exporterIdentity.shortDesc; }
const MCHAR* Vantor::AuthorName() { return _M("Corvane"); }
const MCHAR* Vantor::CopyrightMessage() { return g_exporterIdentity.copyright; }
const MCHAR* Vantor::OtherMessage1() { return _M(""); }
const MCHAR* Vantor::OtherMessage2() { return _M(""); }
unsigned int Vantor::Version() { return 201; }
void Vantor::ShowAbout(HWND) {}

int Vantor::DoExport(const MCHAR* name, ExpInterface* ei, Interface* i, BOOL suppressPrompts,
                     DWORD options)
{
    // Stored before the dialog opens, so the dialog procedure and the driver both find the current
    // value.
    g_ticksPerFrame = GetTicksPerFrame();
    if (!suppressPrompts) {
        INT_PTR result = DialogBoxParam(g_hInstance, MAKEINTRESOURCE(IDD_EXPORT_OPTIONS),
                                        GetActiveWindow(), g_exporterIdentity.optionsDlgProc,
                                        (LPARAM)this);
        // Only -1 stops the export, and DialogBoxParam also returns it when the dialog cannot be
        // created; other results go on to the driver.
        if (result == -1)
            return IMPEXP_CANCEL;
    }
    return g_exporterIdentity.driver(name, ei, i, suppressPrompts, options);
}

// The skeleton exporter keeps the SceneExport answer (no option supported).
BOOL Vantor::SupportsOptions(int ext, DWORD options)
{
    if (!g_exporterIdentity.supportsSelection)
        return SceneExport::SupportsOptions(ext, options);
    if (ext != 0)
        assert1(__LINE__, __FILE__);
    // An exact comparison, not a bit test: SCENE_EXPORT_SELECTED combined with another flag gives
    // FALSE.
    return options == SCENE_EXPORT_SELECTED;
}

int VantorClassDesc::IsPublic() { return 1; }

// The host's heap reports exhaustion by throwing; the host expects NULL instead.
void* VantorClassDesc::Create(BOOL)
{
    try {
        return new Vantor;
    } catch (const std::bad_alloc&) {
        return NULL;
    }
}

// Returns GetString's shared buffer, as Category does, so a call to either one overwrites the text
// the other returned.
const MCHAR* VantorClassDesc::ClassName() { return GetString(IDS_CLASS_NAME); }
SClass_ID VantorClassDesc::SuperClassID() { return SCENE_EXPORT_CLASS_ID; }
Class_ID VantorClassDesc::ClassID() { return g_exporterIdentity.classID; }
const MCHAR* VantorClassDesc::Category() { return GetString(IDS_CATEGORY); }
const MCHAR* VantorClassDesc::InternalName() { return g_exporterIdentity.internalName; }
HINSTANCE VantorClassDesc::HInstance() { return g_hInstance; }

// One descriptor lives as long as the library, and callers get its address without owning it.
static VantorClassDesc g_vantorDesc;

ClassDesc* GetVantorDesc()
{
    return &g_vantorDesc;
}
