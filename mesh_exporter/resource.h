/* Resource ids of the mesh exporter library (Orvell.rc). */
#ifndef ORVELL_RESOURCE_H
#define ORVELL_RESOURCE_H

/* Strings, dialogs and controls are each looked up in their own id space, so numbers have to be
   distinct only within a kind. */
#define IDS_LIBDESCRIPTION      1
#define IDS_CATEGORY            2
#define IDS_CLASS_NAME          3
#define IDS_PARAMS              4
#define IDS_SPIN                5

#define IDD_PANEL               101
#define IDD_PROGRESS            102

/* Control ids have gaps, so they can't be walked as one range. */
#define IDC_EXPORT_NOW          1008
#define IDC_VERTEX_COLORS       1010
#define IDC_PROGRESS_TEXT       1016
#define IDC_SHOW_WARNINGS       1017
#define IDC_SCALE               1020
#define IDC_CANCEL_EXPORT       1027
#define IDC_EXPORT_NORMALS      1028
#define IDC_PRESERVE_ORDER      1029
#define IDC_MERGE_VERTICES      1030

#endif
