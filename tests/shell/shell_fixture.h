// Helpers of the shell's tests: the mesh exporter's resources for the linked plug-in code,
// and the host's records cleared around every test.
#pragma once
#include "maxhost/records.h"
#include "maxhost/resources.h"
#include "maxhost/ui_script.h"
#include "plugin_entry.h"
#include <gtest/gtest.h>

namespace shell {

// The module handle of the library's resource file, made once per test program.
inline HINSTANCE OrvellResources()
{
    static HINSTANCE module = maxhost::ModuleFromResFile(ORVELL_RES);
    return module;
}

inline HINSTANCE TolvaneResources()
{
    static HINSTANCE module = maxhost::ModuleFromResFile(TOLVANE_RES);
    return module;
}

// The linked shell code runs as if DllMain had stored the handle of Orvell's resources.
class LinkedShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_hInstance = OrvellResources();
        maxhost::ClearRecords();
    }

    void TearDown() override
    {
        maxhost::SetProcessInterceptor(nullptr);
        maxhost::SetDialogObserver(nullptr);
        maxhost::SetTextListener(nullptr);
        maxhost::SetUiScript({});
        maxhost::ClearRecords();
    }
};

}  // namespace shell
