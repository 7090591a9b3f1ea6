/* The part of the Windows API that the plug-ins call, in its ANSI forms.
   Implemented by the host stand-in (libmaxhost). */
#ifndef WINDOWS_H
#define WINDOWS_H

#include "winuser_rc.h"

#ifndef RC_INVOKED

#include <cstddef>
#include <cstdint>

typedef int BOOL;
typedef unsigned char BYTE;
typedef unsigned short WORD;
/* Fixed at 32 bits, as are ULONG, UINT and LONG, because the native long is 64 bits wide on many
   64-bit platforms and would change structure layouts and wrap-around. */
typedef uint32_t DWORD;
typedef uint32_t ULONG;
typedef uint32_t UINT;
typedef int32_t LONG;
typedef unsigned short USHORT;
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef uintptr_t ULONG_PTR;
/* Message parameters are pointer-sized so that a pointer can travel through them; storing one in a
   DWORD or LONG would cut off its upper half in a 64-bit build. */
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef char CHAR;
typedef char* LPSTR;
typedef const char* LPCSTR;
typedef void* LPVOID;
typedef void* HANDLE;

/* Declared but not defined here: the distinct struct types make the compiler reject an HWND passed
   as an HINSTANCE. HANDLE is a plain void pointer and gives no such check. */
struct HWND__;
typedef HWND__* HWND;
struct HINSTANCE__;
typedef HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;

#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
#ifndef NULL
#define NULL nullptr
#endif

#define WINAPI
#define CALLBACK
#define APIENTRY

/* Goes through ULONG_PTR so that pointer-sized message parameters are accepted; bits above the low
   32 are ignored by both LOWORD and HIWORD. */
#define LOWORD(l) ((WORD)(((ULONG_PTR)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((ULONG_PTR)(l)) >> 16) & 0xffff))
/* The inner WORD casts keep a negative low half from spilling into the high half. MAKEWPARAM(5,
   EN_CHANGE) gives 0x03000005, from which LOWORD returns 5 and HIWORD returns 0x0300, the layout a
   control's WM_COMMAND uses. */
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)(((WORD)(l)) | (((DWORD)(WORD)(h)) << 16)))
/* Carries a 16-bit resource id in a string pointer argument. The result is a number, not an
   address, and must not be read as text. */
#define MAKEINTRESOURCE(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
#define MAKEINTRESOURCEA MAKEINTRESOURCE
/* True when nothing is set above the low 16 bits, which also holds for a null pointer. Test this
   before treating a resource name as a string. */
#define IS_INTRESOURCE(p) ((((ULONG_PTR)(p)) >> 16) == 0)

/* DllMain reasons */
#define DLL_PROCESS_DETACH 0
#define DLL_PROCESS_ATTACH 1
#define DLL_THREAD_ATTACH  2
#define DLL_THREAD_DETACH  3

/* Window messages */
#define WM_DESTROY      0x0002
#define WM_SETTEXT      0x000C
#define WM_GETTEXT      0x000D
#define WM_CLOSE        0x0010
#define WM_INITDIALOG   0x0110
#define WM_COMMAND      0x0111
#define WM_MOUSEMOVE    0x0200
#define WM_LBUTTONDOWN  0x0201
#define WM_LBUTTONUP    0x0202

/* Button notifications and states */
#define BN_CLICKED      0
#define EN_CHANGE       0x0300
#define BST_UNCHECKED   0x0000
#define BST_CHECKED     0x0001
#define BM_GETCHECK     0x00F0
#define BM_SETCHECK     0x00F1

/* Message boxes */
#define MB_OK           0x00000000L
#define MB_ICONWARNING  0x00000030L

/* Waiting */
#define INFINITE        0xFFFFFFFF
#define WAIT_OBJECT_0   0x00000000L
#define WAIT_TIMEOUT    0x00000102L
/* Same bits as INFINITE, but this is a result of a wait and INFINITE is a timeout passed to one. */
#define WAIT_FAILED     0xFFFFFFFF
/* Reported as the exit code of a process that is still running. A process that itself exits with
   259 looks the same, so wait on its handle to learn whether it has ended. */
#define STILL_ACTIVE    0x00000103L

typedef INT_PTR (CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

/* Set cb to the size of the structure and zero the remaining fields before passing it to
   CreateProcess. */
struct STARTUPINFOA {
    DWORD cb;
    LPSTR lpReserved;
    LPSTR lpDesktop;
    LPSTR lpTitle;
    DWORD dwX, dwY, dwXSize, dwYSize, dwXCountChars, dwYCountChars, dwFillAttribute;
    DWORD dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    BYTE* lpReserved2;
    HANDLE hStdInput, hStdOutput, hStdError;
};
typedef STARTUPINFOA* LPSTARTUPINFOA;

/* After a successful CreateProcess the caller owns both handles and closes each with CloseHandle;
   the two ids are plain numbers and need no release. */
struct PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
};
typedef PROCESS_INFORMATION* LPPROCESS_INFORMATION;

struct SECURITY_ATTRIBUTES;
typedef SECURITY_ATTRIBUTES* LPSECURITY_ATTRIBUTES;

#define CREATE_NO_WINDOW 0x08000000

/* C linkage keeps the function names unmangled, so the declarations and the library must agree on
   names alone; overloads are impossible. */
#define WINUSERAPI extern "C"

/* Resources */
WINUSERAPI int LoadStringA(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax);

/* Dialogs and controls */
WINUSERAPI INT_PTR DialogBoxParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent,
                                   DLGPROC lpDialogFunc, LPARAM dwInitParam);
/* Modeless: returns at once with the window, which is later removed with DestroyWindow.
   DialogBoxParamA instead blocks until the dialog procedure calls EndDialog, whose nResult becomes
   its return value. */
WINUSERAPI HWND CreateDialogParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent,
                                   DLGPROC lpDialogFunc, LPARAM dwInitParam);
WINUSERAPI BOOL EndDialog(HWND hDlg, INT_PTR nResult);
WINUSERAPI BOOL DestroyWindow(HWND hWnd);
WINUSERAPI HWND GetActiveWindow(void);
WINUSERAPI HWND GetParent(HWND hWnd);
WINUSERAPI HWND GetDlgItem(HWND hDlg, int nIDDlgItem);
WINUSERAPI BOOL SetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPCSTR lpString);
WINUSERAPI UINT GetDlgItemTextA(HWND hDlg, int nIDDlgItem, LPSTR lpString, int cchMax);
WINUSERAPI BOOL CheckDlgButton(HWND hDlg, int nIDButton, UINT uCheck);
WINUSERAPI UINT IsDlgButtonChecked(HWND hDlg, int nIDButton);
WINUSERAPI BOOL EnableWindow(HWND hWnd, BOOL bEnable);
WINUSERAPI BOOL IsWindowEnabled(HWND hWnd);
WINUSERAPI HWND SetFocus(HWND hWnd);
WINUSERAPI LRESULT SendDlgItemMessageA(HWND hDlg, int nIDDlgItem, UINT Msg, WPARAM wParam, LPARAM lParam);
WINUSERAPI int MessageBoxA(HWND hWnd, LPCSTR lpText, LPCSTR lpCaption, UINT uType);

/* Debugging */
WINUSERAPI void OutputDebugStringA(LPCSTR lpOutputString);

/* Common controls */
WINUSERAPI void InitCommonControls(void);

/* Processes */
WINUSERAPI BOOL CreateProcessA(LPCSTR lpApplicationName, LPSTR lpCommandLine,
                               LPSECURITY_ATTRIBUTES lpProcessAttributes,
                               LPSECURITY_ATTRIBUTES lpThreadAttributes, BOOL bInheritHandles,
                               DWORD dwCreationFlags, LPVOID lpEnvironment,
                               LPCSTR lpCurrentDirectory, LPSTARTUPINFOA lpStartupInfo,
                               LPPROCESS_INFORMATION lpProcessInformation);
/* Check the result against WAIT_OBJECT_0 before relying on the exit code, since a timeout or
   failure also returns. */
WINUSERAPI DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds);
WINUSERAPI BOOL GetExitCodeProcess(HANDLE hProcess, DWORD* lpExitCode);
WINUSERAPI BOOL CloseHandle(HANDLE hObject);
WINUSERAPI BOOL DisableThreadLibraryCalls(HMODULE hLibModule);

/* The plug-ins are built for the ANSI character set. */
#define LoadString LoadStringA
/* These macros replace the bare word wherever it appears after this header, including a class
   member called MessageBox or CreateProcess. */
#define DialogBoxParam DialogBoxParamA
#define CreateDialogParam CreateDialogParamA
#define SetDlgItemText SetDlgItemTextA
#define GetDlgItemText GetDlgItemTextA
#define SendDlgItemMessage SendDlgItemMessageA
#define MessageBox MessageBoxA
#define OutputDebugString OutputDebugStringA
#define CreateProcess CreateProcessA
#define STARTUPINFO STARTUPINFOA

#endif /* RC_INVOKED */
#endif /* WINDOWS_H */
