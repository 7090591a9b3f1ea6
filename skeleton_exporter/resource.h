/* Resource ids of the skeleton exporter library (Tolvane.rc). */
#ifndef TOLVANE_RESOURCE_H
#define TOLVANE_RESOURCE_H

#define IDS_LIBDESCRIPTION      1
#define IDS_CATEGORY            2
#define IDS_CLASS_NAME          3
#define IDS_PARAMS              4
#define IDS_SPIN                5

#define IDD_PROGRESS            102
#define IDC_PROGRESS_TEXT       1016

#endif
