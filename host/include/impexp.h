// Scene export: the scene walk and the exporter class.
#pragma once
#include "inode.h"

class Interface;
class ExpInterface;

#define TREE_CONTINUE 0
#define TREE_IGNORECHILDREN 1
#define TREE_ABORT 2

class ITreeEnumProc : public MaxHeapOperators {
public:
    virtual ~ITreeEnumProc() {}
    virtual int callback(INode* node) = 0;
};

class IScene : public MaxHeapOperators {
public:
    virtual ~IScene() {}
    // Calls proc->callback for every node below the root, parents before children.
    virtual int EnumTree(ITreeEnumProc* proc) = 0;
};

class ExpInterface : public MaxHeapOperators {
public:
    // Stays NULL until it is filled in; an exporter's DoExport reaches the scene walk through this
    // pointer, as ei->theScene->EnumTree(proc).
    IScene* theScene = NULL;
};

#define IMPEXP_FAIL    0
#define IMPEXP_SUCCESS 1
// Cancelling is non-zero too, so a DoExport result has to be compared with IMPEXP_SUCCESS rather
// than tested for truth.
#define IMPEXP_CANCEL  2

// A bit of the options word that DoExport and SupportsOptions take, so test it with & and not with
// ==.
#define SCENE_EXPORT_SELECTED (1 << 0)

class SceneExport : public MaxHeapOperators {
public:
    SceneExport() {}
    virtual ~SceneExport() {}
    virtual int ExtCount() = 0;
    virtual const MCHAR* Ext(int n) = 0;
    virtual const MCHAR* LongDesc() = 0;
    virtual const MCHAR* ShortDesc() = 0;
    virtual const MCHAR* AuthorName() = 0;
    virtual const MCHAR* CopyrightMessage() = 0;
    virtual const MCHAR* OtherMessage1() = 0;
    virtual const MCHAR* OtherMessage2() = 0;
    virtual unsigned int Version() = 0;
    virtual void ShowAbout(HWND hWnd) = 0;
    virtual int DoExport(const MCHAR* name, ExpInterface* ei, Interface* i,
                         BOOL suppressPrompts = FALSE, DWORD options = 0) = 0;
    // Denies every option by default; an exporter able to write just the selection must override
    // this and return TRUE for SCENE_EXPORT_SELECTED.
    virtual BOOL SupportsOptions(int ext, DWORD options) { return FALSE; }
};
