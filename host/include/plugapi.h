// What a plug-in library declares to the host.
#pragma once
#include "windows.h"

#define MAX_RELEASE 11000
#define MAX_API_NUM 25
#define MAX_SDK_REV 0
#define MAX_VERSION_3DSMAX(rel, api, sdk) (((rel) << 16) | ((api) << 8) | (sdk))
#define VERSION_3DSMAX MAX_VERSION_3DSMAX(MAX_RELEASE, MAX_API_NUM, MAX_SDK_REV)

// The library's exported entry points; everything else stays hidden.
#define DLLEXPORT extern "C" __attribute__((visibility("default")))
