// Materials and texture maps.
#pragma once
#include "ref.h"
#include "acolor.h"

class Texmap;
class ParamDlg;

// The sub-texture-map side of materials and custom attributes.
class ISubMap {
public:
    virtual ~ISubMap() {}
    virtual int NumSubTexmaps() { return 0; }
    // The index i runs from 0 to NumSubTexmaps() - 1, so a class that overrides one of the two
    // must override both. On a standard material the ID_ values below are the indexes:
    // GetSubTexmap(ID_DI) asks for slot 1.
    virtual Texmap* GetSubTexmap(int i) { return NULL; }
    virtual int MapSlotType(int i) = 0;
    virtual void SetSubTexmap(int i, Texmap* m) {}
    // Answers 1 for any slot, even one whose GetSubTexmap is NULL, so callers need to check the
    // pointer as well.
    virtual int SubTexmapOn(int i) { return 1; }
    virtual MSTR GetSubTexmapSlotName(int i);
    virtual BOOL SetDlgThing(ParamDlg* dlg) { return FALSE; }
    virtual ReferenceTarget* GetRefTarget() = 0;
};

#define MAPSLOT_TEXTURE 0
#define MAPSLOT_ENVIRON 1

class MtlBase : public ReferenceTarget, public ISubMap {
public:
    MSTR& GetName() { return name; }
    void SetName(const MSTR& s) { name = s; }
    int MapSlotType(int i) override { return MAPSLOT_TEXTURE; }
    // Leads from an ISubMap pointer back to the reference side of the same object; the two bases
    // are unrelated, so a plain C-style cast between their pointers would give a wrong address.
    ReferenceTarget* GetRefTarget() override { return this; }
private:
    MSTR name;
};

class Mtl : public MtlBase {
public:
    SClass_ID SuperClassID() override { return MATERIAL_CLASS_ID; }
    virtual int NumSubMtls() { return 0; }
    virtual Mtl* GetSubMtl(int i) { return NULL; }
    virtual void SetSubMtl(int i, Mtl* m) {}
    virtual BOOL IsMultiMtl() { return FALSE; }
    virtual Color GetAmbient(int mtlNum = 0, BOOL backFace = FALSE) = 0;
    virtual Color GetDiffuse(int mtlNum = 0, BOOL backFace = FALSE) = 0;
    virtual Color GetSpecular(int mtlNum = 0, BOOL backFace = FALSE) = 0;
    virtual float GetShininess(int mtlNum = 0, BOOL backFace = FALSE) = 0;
    virtual float GetShinStr(int mtlNum = 0, BOOL backFace = FALSE) = 0;
    virtual float GetXParency(int mtlNum = 0, BOOL backFace = FALSE) = 0;
    // Black unless overridden, since Color() zeroes its channels; the other colour getters have no
    // default.
    virtual Color GetSelfIllumColor(int mtlNum = 0, BOOL backFace = FALSE) { return Color(); }
};

class Texmap : public MtlBase {
public:
    SClass_ID SuperClassID() override { return TEXMAP_CLASS_ID; }
};

class BitmapTex : public Texmap {
public:
    // Compare a Texmap's ClassID() with this value before casting it to BitmapTex, because other
    // texture maps share the super class id and have no GetMapName.
    Class_ID ClassID() override { return Class_ID(BMTEX_CLASS_ID, 0); }
    virtual const MCHAR* GetMapName() = 0;
};

// Standard material map slots
#define ID_AM 0
#define ID_DI 1
#define ID_SP 2
#define ID_SH 3
#define ID_SS 4
#define ID_SI 5
#define ID_OP 6
#define ID_FI 7
#define ID_BU 8
#define ID_RL 9
#define ID_RR 10
#define ID_DP 11
