/* Resource ids of the skeleton exporter library (Tolvane.rc). */
#ifndef TOLVANE_RESOURCE_H
#define TOLVANE_RESOURCE_H

#define IDS_LIBDESCRIPTION      1
#define IDS_CATEGORY            2
#define IDS_CLASS_NAME          3
#define IDS_PARAMS              4
#define IDS_SPIN                5

#define IDD_PANEL               101
#define IDD_PROGRESS            102

/* The options dialog finds its fields by these numbers, and its WM_COMMAND handling tells "Export
   Now" (1008) from the cancel button (1027) by them alone, so two controls of one dialog must not
   share a number. */
#define IDC_EXPORT_NOW          1008
#define IDC_PREFIXES            1011
#define IDC_ONLY_PREFIXED       1012
#define IDC_ONLY_TAGS           1013
#define IDC_TAGS                1014
#define IDC_IGNORE_BIP          1015
#define IDC_PROGRESS_TEXT       1016
#define IDC_SHOW_WARNINGS       1017
#define IDC_FRAME_RANGES        1018
#define IDC_SCALE               1020
#define IDC_HELPERS_AS_TAGS     1021
#define IDC_CANCEL_EXPORT       1027
#define IDC_ANIMATION_NAME      1497

#endif
