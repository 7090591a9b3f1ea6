// The host's core interface.
#pragma once
#include "ref.h"

class INode;
class IScene;
class FPInterface;

// A viewport; the stand-in has one, which has no state of its own.
class ViewExp : public MaxHeapOperators {
public:
    virtual ~ViewExp() {}
};

#define ROLLUP_CAT_STANDARD 4000

// Base of the host's function-published interfaces.
class BaseInterface : public MaxHeapOperators {
public:
    virtual ~BaseInterface() {}
    virtual Interface_ID GetID() = 0;
};
class FPInterface : public BaseInterface {};
class FPStaticInterface : public FPInterface {};

class Interface : public MaxHeapOperators {
public:
    virtual ~Interface() {}
    virtual HWND GetMAXHWnd() = 0;
    virtual INode* GetRootNode() = 0;
    virtual Interval GetAnimRange() = 0;
    virtual TimeValue GetTime() = 0;
    // The active viewport, handed back with ReleaseViewport when done.
    virtual ViewExp* GetActiveViewport() = 0;
    virtual void ReleaseViewport(ViewExp* vpt) = 0;
    // Adds a rollup page built from dialog template dlgTemplate of module hInst.
    virtual HWND AddRollupPage(HINSTANCE hInst, const MCHAR* dlgTemplate, DLGPROC dlgProc,
                               const MCHAR* title, LPARAM param = 0, DWORD flags = 0,
                               int category = ROLLUP_CAT_STANDARD) = 0;
    virtual void DeleteRollupPage(HWND hRollup) = 0;
    virtual void RollupMouseMessage(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

// The interface handed to objects whose parameters are being edited.
class IObjParam : public Interface {};

Interface* GetCOREInterface();
FPInterface* GetCOREInterface(Interface_ID id);

int GetTicksPerFrame();
void SetTicksPerFrame(int ticks);

// The host's keyboard shortcuts, switched off while a plug-in's edit control has the focus.
void DisableAccelerators();
void EnableAccelerators();
BOOL AcceleratorsEnabled();
