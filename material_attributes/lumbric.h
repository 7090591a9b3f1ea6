// Library-wide state of the material attributes library, its string loader and exports.
#pragma once
#include "max.h"
#include <new>

class ClassDesc;

extern HINSTANCE g_hInstance;  // this library's module handle, stored on process attach

// Text of string id of this library's string table, in one shared 256-character buffer
// that the next call overwrites; NULL before process attach or when the id is absent.
char* GetString(int id);

// Objects the host creates come from the host heap, which throws when it is exhausted;
// the host expects NULL instead, and nothing may throw back into it.
template <class T>
T* NewOrNull()
{
    try {
        return new T;
    } catch (const std::bad_alloc&) {
        return NULL;
    }
}

DLLEXPORT BOOL WINAPI DllMain(HINSTANCE hinstDLL, ULONG fdwReason, LPVOID lpvReserved);
DLLEXPORT const MCHAR* LibDescription();
DLLEXPORT int LibNumberClasses();
DLLEXPORT ClassDesc* LibClassDesc(int i);
DLLEXPORT ULONG LibVersion();
