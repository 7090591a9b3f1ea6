// Class descriptors and parameter blocks (ParamBlock2).
#pragma once
#include "ref.h"
#include "maxapi.h"
#include "point3.h"
#include "acolor.h"
#include <map>
#include <string>

class ParamBlockDesc2;
class ClassDesc2;
class IParamBlock2;
class IMtlParams;
class IParamMap2;

// Describes one plug-in class to the host.
class ClassDesc : public MaxHeapOperators {
public:
    virtual ~ClassDesc() {}
    virtual int IsPublic() = 0;
    virtual void* Create(BOOL loading = FALSE) = 0;
    virtual int BeginCreate(Interface* i) { return 0; }
    virtual int EndCreate(Interface* i) { return 0; }
    virtual const MCHAR* ClassName() = 0;
    virtual SClass_ID SuperClassID() = 0;
    virtual Class_ID ClassID() = 0;
    virtual const MCHAR* Category() = 0;
    virtual BOOL OkToCreate(Interface* i) { return TRUE; }
    virtual BOOL HasClassParams() { return FALSE; }
    virtual const MCHAR* InternalName() { return NULL; }
    virtual HINSTANCE HInstance() { return NULL; }
    // Resolves a string id of the class's resources (the block descriptions' names).
    virtual const MCHAR* GetRsrcString(INT_PTR id);
    virtual int NumActionTables() { return 0; }
    virtual BOOL IsManipulator() { return FALSE; }
    virtual BOOL NeedsToSave() { return FALSE; }
    virtual DWORD InitialRollupPageState() { return 0x7fffffff; }

private:
    std::map<INT_PTR, std::string> rsrcStrings;  // strings found by GetRsrcString
};

// Parameter types
enum ParamType2 {
    TYPE_FLOAT = 0, TYPE_INT = 1, TYPE_RGBA = 2, TYPE_POINT3 = 3, TYPE_BOOL = 4,
    TYPE_ANGLE = 5, TYPE_PCNT_FRAC = 6, TYPE_WORLD = 7, TYPE_STRING = 8, TYPE_FILENAME = 9
};

// Control types of the automatic rollouts
enum ControlType2 {
    TYPE_SPINNER, TYPE_RADIO, TYPE_SINGLECHEKBOX, TYPE_MULTICHEKBOX, TYPE_COLORSWATCH,
    TYPE_EDITBOX, TYPE_CHECKBUTTON
};

// Edit types of a spinner's edit field
enum EditSpinnerType {
    EDITTYPE_INT, EDITTYPE_FLOAT, EDITTYPE_UNIVERSE, EDITTYPE_POS_INT, EDITTYPE_POS_FLOAT,
    EDITTYPE_POS_UNIVERSE, EDITTYPE_TIME
};

// Tags of the block-description constructor's parameter list; values outside the range of
// parameter ids, so that a tag never reads as the id of the next parameter.
enum ParamTags {
    p_end = -0x10000,
    p_default,
    p_range,
    p_ui,
    p_tooltip
};

// Block description flags
#define P_CLASS_PARAMS   0x0001
#define P_AUTO_CONSTRUCT 0x0002
#define P_AUTO_UI        0x0004
#define P_USE_PARAMS     0x0008
#define P_INCLUDE_PARAMS 0x0010
#define P_VERSION        0x0020

// Parameter flags
#define P_ANIMATABLE     0x0001

union PB2Value {
    int i;
    float f;
    const MCHAR* s;
    Point3* p;
};

class ParamDef : public MaxHeapOperators {
public:
    ParamID ID = -1;
    const MCHAR* int_name = NULL;
    ParamType2 type = TYPE_FLOAT;
    int flags = 0;
    StringResID local_name = 0;
    PB2Value def = {0};
    PB2Value range_low = {0};
    PB2Value range_high = {0};
    bool has_range = false;
    ControlType2 ctrl_type = TYPE_SPINNER;
    bool has_ui = false;
    EditSpinnerType spin_type = EDITTYPE_FLOAT;
    int ctrl_IDs[2] = {0, 0};  // edit and spinner ids; for other controls the one control id
    int ctrl_count = 0;
    float scale = 0.0f;
};

class ParamMap2UserDlgProc : public MaxHeapOperators {
public:
    virtual ~ParamMap2UserDlgProc() {}
    virtual INT_PTR DlgProc(TimeValue t, IParamMap2* map, HWND hWnd, UINT msg, WPARAM wParam,
                            LPARAM lParam) = 0;
    virtual void DeleteThis() = 0;
};

// Describes one parameter block of a class. The constructor takes: block id, internal name,
// local name id, owning descriptor, flags; then, by flag, the version (P_VERSION), the
// reference number (P_AUTO_CONSTRUCT), and the rollout's dialog template id, title string
// id, flag mask, rollup flags and user dialog procedure (P_AUTO_UI); then every parameter as
// id, internal name, type, flags, local name id and its tags, closed by p_end; one more p_end
// closes the list. The description adds itself to its owner's list.
class ParamBlockDesc2 : public MaxHeapOperators {
public:
    ParamBlockDesc2(BlockID ID, const MCHAR* int_name, StringResID local_name, ClassDesc2* cd,
                    USHORT flags, ...);
    // An empty description to be filled with AddParam (descriptions made at run time).
    ParamBlockDesc2(BlockID ID, const MCHAR* int_name, ClassDesc2* cd, USHORT flags);
    ~ParamBlockDesc2();
    ParamBlockDesc2(const ParamBlockDesc2&) = delete;
    ParamBlockDesc2& operator=(const ParamBlockDesc2&) = delete;

    void AddParam(const ParamDef& def);
    int IDtoIndex(ParamID id) const;   // -1 when the block has no such parameter
    ParamDef* GetParamDefByID(ParamID id);
    int Count() const { return count; }

    BlockID ID;
    const MCHAR* int_name;
    StringResID local_name;
    ClassDesc2* cd;
    USHORT flags;
    int version;
    int ref_no;
    int dlg_template;
    StringResID title;
    DWORD test_flags;
    DWORD rollup_flags;
    ParamMap2UserDlgProc* dlgProc;
    ParamDef* paramdefs;
    USHORT count;

private:
    int capacity;
};

class IParamBlock2 : public ReferenceTarget {
public:
    SClass_ID SuperClassID() override { return PARAMETER_BLOCK2_CLASS_ID; }
    virtual BlockID ID() = 0;
    virtual ParamBlockDesc2* GetDesc() = 0;
    virtual int NumParams() = 0;
    // Whole-number reads serve TYPE_INT and TYPE_BOOL; float reads TYPE_FLOAT and its kin.
    // A parameter that the block lacks, or of another kind, leaves v alone and gives FALSE.
    virtual BOOL GetValue(ParamID id, TimeValue t, float& v, Interval& ivalid, int tabIndex = 0) = 0;
    virtual BOOL GetValue(ParamID id, TimeValue t, int& v, Interval& ivalid, int tabIndex = 0) = 0;
    virtual BOOL GetValue(ParamID id, TimeValue t, Point3& v, Interval& ivalid, int tabIndex = 0) = 0;
    virtual BOOL GetValue(ParamID id, TimeValue t, Color& v, Interval& ivalid, int tabIndex = 0) = 0;
    virtual BOOL GetValue(ParamID id, TimeValue t, const MCHAR*& v, Interval& ivalid, int tabIndex = 0) = 0;
    virtual BOOL SetValue(ParamID id, TimeValue t, float v, int tabIndex = 0) = 0;
    virtual BOOL SetValue(ParamID id, TimeValue t, int v, int tabIndex = 0) = 0;
    virtual BOOL SetValue(ParamID id, TimeValue t, const Point3& v, int tabIndex = 0) = 0;
    virtual BOOL SetValue(ParamID id, TimeValue t, const Color& v, int tabIndex = 0) = 0;
    virtual BOOL SetValue(ParamID id, TimeValue t, const MCHAR* v, int tabIndex = 0) = 0;
    virtual int GetInt(ParamID id, TimeValue t = 0, int tabIndex = 0) = 0;
    virtual float GetFloat(ParamID id, TimeValue t = 0, int tabIndex = 0) = 0;
    virtual const MCHAR* GetStr(ParamID id, TimeValue t = 0, int tabIndex = 0) = 0;
};

// Creates a block of the description with its defaults; owner is the block's future owner.
IParamBlock2* CreateParameterBlock2(ParamBlockDesc2* pdesc, ReferenceMaker* owner);

// A rollout dialog of the material editor.
class ParamDlg : public MaxHeapOperators {
public:
    virtual ~ParamDlg() {}
    virtual Class_ID ClassID() = 0;
    virtual void SetThing(ReferenceTarget* m) = 0;
    virtual ReferenceTarget* GetThing() = 0;
    virtual void SetTime(TimeValue t) = 0;
    virtual void ReloadDialog() = 0;
    virtual void DeleteThis() = 0;
    virtual void ActivateDlg(BOOL onOff) = 0;
};
class IAutoMParamDlg : public ParamDlg {};

// What the material editor gives the rollouts of a material.
class IMtlParams : public MaxHeapOperators {
public:
    virtual ~IMtlParams() {}
    virtual HWND AddRollupPage(HINSTANCE hInst, const MCHAR* dlgTemplate, DLGPROC dlgProc,
                               const MCHAR* title, LPARAM param = 0, DWORD flags = 0,
                               int category = ROLLUP_CAT_STANDARD) = 0;
    virtual void DeleteRollupPage(HWND hRollup) = 0;
};

class ClassDesc2 : public ClassDesc {
public:
    ClassDesc2();
    ~ClassDesc2() override;
    ClassDesc2(const ClassDesc2&) = delete;
    ClassDesc2& operator=(const ClassDesc2&) = delete;
    void AddParamBlockDesc(ParamBlockDesc2* pbd);
    int NumParamBlockDescs();
    ParamBlockDesc2* GetParamBlockDesc(int i);
    ParamBlockDesc2* GetParamBlockDescByID(BlockID id);
    // Creates the blocks of every P_AUTO_CONSTRUCT description and installs each as the
    // owner's reference ref_no.
    void MakeAutoParamBlocks(ReferenceMaker* owner);
    // Builds the automatic material-editor rollout of the first P_AUTO_UI description for obj.
    IAutoMParamDlg* CreateParamDlgs(HWND hwMtlEdit, IMtlParams* imp, ReferenceTarget* obj);

private:
    friend class ParamBlockDesc2;
    void RemoveParamBlockDesc(ParamBlockDesc2* pbd);
    struct Impl;
    Impl* impl;
};

// Creates an object of a registered class through its descriptor; NULL when unknown.
void* CreateInstance(SClass_ID superID, Class_ID classID);
