// The animatable and reference system: every scene object, material, attribute and
// parameter block is a ReferenceTarget. A target is deleted when the last reference to
// it is released (ReplaceReference with delOld, DeleteAllRefsFromMe).
#pragma once
#include "maxtypes.h"
#include "maxheap.h"
#include <vector>

class Animatable;
class ReferenceMaker;
class ReferenceTarget;
class IParamBlock2;
class ICustAttribContainer;
class IObjParam;
class BaseInterface;

typedef ReferenceTarget* RefTargetHandle;
typedef ReferenceMaker* RefMakerHandle;
typedef ULONG PartID;
typedef int RefMessage;

enum RefResult { REF_FAIL = 0, REF_SUCCEED = 1, REF_DONTCARE = 2, REF_STOP = 3 };

#define REFMSG_CHANGE 0x00000002
#define PART_ALL 0xFFFFFFFF
#define NOT_KEYFRAMEABLE -1

// I_ ids for Animatable::GetInterface(ULONG)
#define I_SUBMAP 0x00001150

class Animatable : public MaxHeapOperators {
public:
    Animatable();
    virtual ~Animatable();
    virtual SClass_ID SuperClassID();
    virtual Class_ID ClassID();
    virtual void DeleteThis();  // delete this
    virtual void GetClassName(MSTR& s);
    virtual int NumSubs();
    virtual Animatable* SubAnim(int i);
    virtual MSTR SubAnimName(int i);
    // Keys of an animatable: NOT_KEYFRAMEABLE (-1) for one that has none to count.
    virtual int NumKeys() { return NOT_KEYFRAMEABLE; }
    virtual TimeValue GetKeyTime(int) { return 0; }
    virtual void* GetInterface(ULONG id);
    virtual BaseInterface* GetInterface(Interface_ID id);
    // Gives back an interface that GetInterface(id) handed out.
    virtual void ReleaseInterface(ULONG, void*) {}
    virtual int NumParamBlocks();
    virtual IParamBlock2* GetParamBlock(int i);
    virtual IParamBlock2* GetParamBlockByID(BlockID id);
    virtual void BeginEditParams(IObjParam* ip, ULONG flags, Animatable* prev = NULL);
    virtual void EndEditParams(IObjParam* ip, ULONG flags, Animatable* next = NULL);

    // The custom-attribute container; NULL until allocated.
    ICustAttribContainer* GetCustAttribContainer();
    void AllocCustAttribContainer();
    void DeleteCustAttribContainer();

private:
    ICustAttribContainer* cac;
};

class ReferenceMaker : public Animatable {
public:
    ReferenceMaker();
    ~ReferenceMaker() override;
    virtual int NumRefs();
    virtual RefTargetHandle GetReference(int i);
    virtual void SetReference(int i, RefTargetHandle rtarg);
    virtual RefResult NotifyRefChanged(Interval changeInt, RefTargetHandle hTarget, PartID& partID,
                                       RefMessage message);
    // Points reference `which` at newtarg; the old target loses this reference and is
    // deleted when delOld is TRUE and nothing else references it.
    RefResult ReplaceReference(int which, RefTargetHandle newtarg, BOOL delOld = TRUE);
    RefResult DeleteReference(int which);
    RefResult DeleteAllRefsFromMe();

private:
    friend class ReferenceTarget;
    void HoldTarget(int which, RefTargetHandle newtarg, BOOL delOld);
    // held[i] is the target of reference i, kept here so that the destructor can release
    // every target without calling the derived class.
    std::vector<ReferenceTarget*> held;
};

class RemapDir;

class ReferenceTarget : public ReferenceMaker {
public:
    ReferenceTarget();
    ~ReferenceTarget() override;
    virtual RefTargetHandle Clone(RemapDir& remap);
    // Copies what the base classes hold (the custom attributes) from one clone to another.
    virtual void BaseClone(ReferenceTarget* from, ReferenceTarget* to, RemapDir& remap);
    void NotifyDependents(Interval changeInt, PartID partID, RefMessage message);
    int NumberOfReferencingMakers() const { return int(makers.size()); }

private:
    friend class ReferenceMaker;
    // Drops one reference of maker; deletes this target when delOld and none is left.
    void ReleaseMaker(ReferenceMaker* maker, BOOL delOld);
    std::vector<ReferenceMaker*> makers;  // one entry per reference held on this target
};

// Maps originals to their clones during one copy operation.
class RemapDir : public MaxHeapOperators {
public:
    virtual ~RemapDir() {}
    virtual void DeleteThis() { delete this; }
    virtual RefTargetHandle GetCopy(RefTargetHandle from) = 0;
    virtual void AddEntry(RefTargetHandle hfrom, RefTargetHandle hto) = 0;
    // The clone of oldTarg made in this operation, made now when there is none yet.
    virtual RefTargetHandle CloneRef(RefTargetHandle oldTarg) = 0;
};
// A remap directory for one copy operation; the caller deletes it with DeleteThis.
RemapDir* NewRemapDir();
void DeleteRemapDir(RemapDir* dir);
