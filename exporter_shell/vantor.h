// The scene exporter class that each exporter library offers, and its descriptor.
#pragma once
#include "max.h"
#include "iparamb2.h"

class Vantor : public SceneExport {
public:
    Vantor();
    ~Vantor() override;
    int ExtCount() override;
    const MCHAR* Ext(int n) override;
    const MCHAR* LongDesc() override;
    const MCHAR* ShortDesc() override;
    const MCHAR* AuthorName() override;
    const MCHAR* CopyrightMessage() override;
    const MCHAR* OtherMessage1() override;
    const MCHAR* OtherMessage2() override;
    unsigned int Version() override;
    void ShowAbout(HWND hWnd) override;
    int DoExport(const MCHAR* name, ExpInterface* ei, Interface* i, BOOL suppressPrompts = FALSE,
                 DWORD options = 0) override;
    BOOL SupportsOptions(int ext, DWORD options) override;
};

class VantorClassDesc : public ClassDesc2 {
public:
    int IsPublic() override;
    void* Create(BOOL loading = FALSE) override;
    const MCHAR* ClassName() override;
    SClass_ID SuperClassID() override;
    Class_ID ClassID() override;
    const MCHAR* Category() override;
    const MCHAR* InternalName() override;
    HINSTANCE HInstance() override;
};

ClassDesc* GetVantorDesc();

extern int g_ticksPerFrame;   // set by DoExport from GetTicksPerFrame on every export
extern int g_exportSelected;  // 1 while the current export is limited to the selection
