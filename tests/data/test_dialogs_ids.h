/* Ids of the stand-in's own test resources (test_dialogs.rc). */
#ifndef TEST_DIALOGS_IDS_H
#define TEST_DIALOGS_IDS_H

/* Extended dialog with every kind of control the scripted runs exercise. */
#define IDD_OPTIONS      201
#define IDC_NAME         1001
#define IDC_AUTOCHECK    1002
#define IDC_PLAINCHECK   1003
#define IDC_DISABLED     1004
#define IDC_GO           1005
#define IDC_STOP         1006
#define IDC_LABEL        1007
#define IDC_CUSTEDIT     1008
#define IDC_SPINNER      1009

/* Classic dialog without a default push button. */
#define IDD_CLASSIC      202
#define IDC_CLASSIC_EDIT 1101

/* Modeless progress-like window. */
#define IDD_STATUS       203
#define IDC_STATUS_TEXT  1201

/* Child page (rollout-like). */
#define IDD_PAGE         204
#define IDC_PAGE_BUTTON  1301

/* Strings */
#define IDS_FIFTEEN      15
#define IDS_SIXTEEN      16
#define IDS_SEVENTEEN    17
#define IDS_LONG         40
#define IDS_ACCENT       41
#define IDS_NEUTRAL      60

#endif
