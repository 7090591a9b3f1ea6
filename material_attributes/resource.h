/* Resource ids of the material attributes library (Lumbric.rc). Ids marked "no entry" are
   asked for by the code but have no text in the string table. */
#ifndef LUMBRIC_RESOURCE_H
#define LUMBRIC_RESOURCE_H

#define IDS_LIBDESCRIPTION      1   /* no entry */
#define IDS_CATEGORY            2   /* no entry */
#define IDS_CLASS_NAME          3
#define IDS_PARAMS              4
#define IDS_CHECK_READ          6
#define IDS_DATA_ID_SPINNER     7
#define IDS_FILTERING           8   /* no entry */
#define IDS_MAT_CLASS_NAME      10
#define IDS_MAT_ROLLOUT_TITLE   12  /* no entry */
#define IDS_DEPTH_WRITE         15  /* no entry */
#define IDS_V_SPINNER           16
#define IDS_U_SPINNER           17
#define IDS_ROTATION_SPINNER    20  /* no entry */
#define IDS_LIGHTING            22  /* no entry */
#define IDS_SCRIPT_TEXT         23
#define IDS_SCRIPT_CLASS_NAME   24
#define IDS_V_SPINNER2          109
#define IDS_U_SPINNER2          111
#define IDS_ROTATION_SPINNER2   113 /* no entry */
#define IDS_ALPHA_REJECTION     114 /* no entry */

#define IDD_PANEL               103
#define IDD_SCRIPT              108
#define IDD_MAT_PARAMS          1062

#define IDC_ADD_MAT_PROPERTIES  1001
#define IDC_REMOVE_PROPERTIES   1007
#define IDC_DEPTH_READ          1022
#define IDC_DEPTH_WRITE         1025
#define IDC_LIGHTING            1026
#define IDC_FILTERING           1027
#define IDC_U_SPIN              1032
#define IDC_V_SPIN              1033
#define IDC_ROTATION_SPIN       1036
#define IDC_U_EDIT              1037
#define IDC_V_EDIT              1038
#define IDC_SCRIPT_EDIT         1040
#define IDC_ROTATION_EDIT       1041
#define IDC_DATA_ID_SPIN        1042
#define IDC_DATA_ID_EDIT        1043
#define IDC_U2_SPIN             1044
#define IDC_V2_SPIN             1045
#define IDC_ALPHA_SPIN          1046
#define IDC_ALPHA_EDIT          1047
#define IDC_ROTATION2_SPIN      1048
#define IDC_U2_EDIT             1049
#define IDC_V2_EDIT             1050
#define IDC_ROTATION2_EDIT      1053

#endif
