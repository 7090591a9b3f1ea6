// The library's entry points: DllMain, the string loader and the five exports by which the
// host learns which class the library offers. The same code serves both exporters.
#include "plugin_entry.h"
#include "vantor.h"

HINSTANCE g_hInstance = NULL;
int g_controlsInit = 0;

namespace {
const int IDS_LIB_DESCRIPTION = 1;
const int STRING_BUFFER_SIZE = 256;
char s_stringBuffer[STRING_BUFFER_SIZE];
}  // namespace

DLLEXPORT BOOL WINAPI DllMain(HINSTANCE hinstDLL, ULONG fdwReason, LPVOID lpvReserved)
{
    (void)fdwReason;
    (void)lpvReserved;
    g_hInstance = hinstDLL;
    if (!g_controlsInit) {
        g_controlsInit = 1;
        InitCustomControls(g_hInstance);
        InitCommonControls();
    }
    return TRUE;
}

char* GetString(int id)
{
    if (!g_hInstance)
        return NULL;
    return LoadString(g_hInstance, id, s_stringBuffer, STRING_BUFFER_SIZE) ? s_stringBuffer : NULL;
}

DLLEXPORT const MCHAR* LibDescription()
{
    return GetString(IDS_LIB_DESCRIPTION);
}

DLLEXPORT int LibNumberClasses()
{
    return 1;
}

DLLEXPORT ClassDesc* LibClassDesc(int i)
{
    return i == 0 ? GetVantorDesc() : NULL;
}

DLLEXPORT ULONG LibVersion()
{
    return VERSION_3DSMAX;
}

DLLEXPORT int CanAutoDefer()
{
    return 1;
}
