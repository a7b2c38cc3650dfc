#pragma once

// The numbers of the string table, as macros for the resource compiler. C++ uses StringId.

#define IDS_MODULE_NAME 100

#define IDS_NUMBER 101
#define IDS_CURRENCY 102
#define IDS_DATE 103
#define IDS_TIME 104
#define IDS_BOOLEAN 105
#define IDS_DATE_TIME 106
#define IDS_MEMO 107
#define IDS_STRING 108

#define IDS_MAP 109
#define IDS_TEXT_OBJECT 110
#define IDS_CROSS_TAB 111
#define IDS_CHART 112
#define IDS_BLOB 113
#define IDS_SUBREPORT 114
#define IDS_OLE_OBJECT 115
#define IDS_OLAP_GRID 116
#define IDS_OLAP_SECTION_HEAD 117

// A module that has satellite libraries gives its version, and may give the start of their file names.
#define IDS_MODULE_VERSION 32690
#define IDS_SATELLITE_BASE_NAME 32691
