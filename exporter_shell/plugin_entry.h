// Library-wide state of an exporter library and its string loader.
#pragma once
#include "max.h"

class ClassDesc;

extern HINSTANCE g_hInstance;  // this library's module handle, stored by DllMain
extern int g_controlsInit;     // 1 once DllMain has initialised the controls

// Text of string id of this library's string table, in one shared 256-character buffer
// that the next call overwrites; NULL before DllMain has run or when the id is absent.
char* GetString(int id);

// The library's entry function and the exports by which the host learns its class.
DLLEXPORT BOOL WINAPI DllMain(HINSTANCE hinstDLL, ULONG fdwReason, LPVOID lpvReserved);
DLLEXPORT const MCHAR* LibDescription();
DLLEXPORT int LibNumberClasses();
DLLEXPORT ClassDesc* LibClassDesc(int i);
DLLEXPORT ULONG LibVersion();
DLLEXPORT int CanAutoDefer();
