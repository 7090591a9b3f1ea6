// The library's entry points: DllMain, the string loader and the four exports by which the
// host learns the utility and the material attribute. The node attribute is not listed.
#include "lumbric.h"
#include "lumbric_utility.h"
#include "mat_cust_attrib.h"
#include "resource.h"

HINSTANCE g_hInstance = NULL;

namespace {
const int STRING_BUFFER_SIZE = 256;
char s_stringBuffer[STRING_BUFFER_SIZE];
}  // namespace

DLLEXPORT BOOL WINAPI DllMain(HINSTANCE hinstDLL, ULONG fdwReason, LPVOID lpvReserved)
{
    (void)lpvReserved;
    if (fdwReason == DLL_PROCESS_ATTACH) {
        g_hInstance = hinstDLL;
        DisableThreadLibraryCalls(hinstDLL);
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
    return GetString(IDS_LIBDESCRIPTION);
}

DLLEXPORT int LibNumberClasses()
{
    return 2;
}

DLLEXPORT ClassDesc* LibClassDesc(int i)
{
    switch (i) {
    case 0: return &g_lumbricDesc;
    case 1: return &g_matCustAttribDesc;
    default: return NULL;
    }
}

DLLEXPORT ULONG LibVersion()
{
    return VERSION_3DSMAX;
}
