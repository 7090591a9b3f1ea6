/* Constants shared by resource scripts and C++ code: window, dialog and control
   styles, languages, version-resource flags and the standard dialog ids.
   Only preprocessor definitions: the resource compiler reads this file too. */
#ifndef WINUSER_RC_H
#define WINUSER_RC_H

/* Zero, so it cannot be detected with a bit test. */
#define WS_OVERLAPPED       0x00000000L
#define WS_POPUP            0x80000000L
#define WS_CHILD            0x40000000L
#define WS_VISIBLE          0x10000000L
#define WS_DISABLED         0x08000000L
/* Both bits of WS_BORDER and WS_DLGFRAME (0x00800000 + 0x00400000). Compare the masked value with
   WS_CAPTION itself, because a non-zero result may mean just a border. */
#define WS_CAPTION          0x00C00000L
#define WS_BORDER           0x00800000L
#define WS_DLGFRAME         0x00400000L
#define WS_VSCROLL          0x00200000L
#define WS_HSCROLL          0x00100000L
#define WS_SYSMENU          0x00080000L
#define WS_GROUP            0x00020000L
#define WS_TABSTOP          0x00010000L

#define WS_EX_TOOLWINDOW    0x00000080L
#define WS_EX_STATICEDGE    0x00020000L

#define DS_SETFONT          0x40L
#define DS_MODALFRAME       0x80L
#define DS_NOIDLEMSG        0x100L
#define DS_CENTER           0x0800L
#define DS_SHELLFONT        (DS_SETFONT | 0x0040L)

/* Button kinds are numbers, not flags: BS_AUTOCHECKBOX (3) contains the bits of both 1 and 2. Mask
   a style with BS_TYPEMASK and compare for equality; do not OR two kinds together. */
#define BS_PUSHBUTTON       0x00000000L
#define BS_DEFPUSHBUTTON    0x00000001L
#define BS_CHECKBOX         0x00000002L
#define BS_AUTOCHECKBOX     0x00000003L
#define BS_RADIOBUTTON      0x00000004L
#define BS_3STATE           0x00000005L
#define BS_AUTO3STATE       0x00000006L
#define BS_AUTORADIOBUTTON  0x00000009L
#define BS_TYPEMASK         0x0000000FL
#define BS_GROUPBOX         0x00000007L

#define ES_LEFT             0x0000L
#define ES_MULTILINE        0x0004L
#define ES_AUTOVSCROLL      0x0040L
#define ES_AUTOHSCROLL      0x0080L
#define ES_WANTRETURN       0x1000L

#define SS_LEFT             0x00000000L

#define IDOK                1
#define IDCANCEL            2
/* Shared by controls that code never looks up, so it does not identify a single one. A label whose
   text changes at run time needs its own id. */
#define IDC_STATIC          (-1)

#define LANG_NEUTRAL        0x00
#define LANG_ENGLISH        0x09
#define SUBLANG_NEUTRAL     0x00
/* Sublanguage numbers have meaning just beside a primary language, which is why this and
   SUBLANG_ENGLISH_US share the value 1. */
#define SUBLANG_DEFAULT     0x01
#define SUBLANG_ENGLISH_US  0x01
#define SUBLANG_ENGLISH_UK  0x02

#define VS_VERSION_INFO     1
#define VS_FFI_FILEFLAGSMASK 0x0000003FL
#define VOS__WINDOWS32      0x00000004L
#define VOS_NT_WINDOWS32    0x00040004L
#define VFT_APP             0x00000001L
#define VFT_DLL             0x00000002L
#define VFT2_UNKNOWN        0x00000000L

#endif
