#pragma once

#include <memory>

#include "EPFPageObjectFactory/context_records.h"
#include "EPFPageObjectFactory/epf_record.h"
#include "EPFPageObjectFactory/fields/field_format.h"
#include "EPFPageObjectFactory/formats/adornment.h"
#include "EPFPageObjectFactory/formats/font_color.h"
#include "EPFPageObjectFactory/formats/object_format.h"
#include "EPFPageObjectFactory/grids/grid_line.h"
#include "EPFPageObjectFactory/page/page.h"
#include "EPFPageObjectFactory/report/report.h"
#include "EPFPageObjectFactory/report/settings.h"

namespace vellumar {

// Every record of one stream: the tables that indexes refer to, and through them all the rest. A lookup of something
// that has not been read refuses the record that asked.
class PageRecords {
 public:
  PageRecords();

  const EPFAdornment& GetAdornment(USHORT index) const { return Lookup(adornments, index, L"border"); }
  const EPFObjectFormat& GetObjectFormat(USHORT index) const { return Lookup(object_formats, index, L"object format"); }
  const EPFFieldFormat& GetFieldFormat(USHORT index) const { return Lookup(field_formats, index, L"field format"); }
  const EPFGridLine& GetGridLineStyle(USHORT index) const {
    return Lookup(grid_line_styles, index, L"grid line style");
  }
  const EPFSectionOptionsInstance& GetSectionOptions(USHORT index) const {
    return Lookup(section_options, index, L"set of section options");
  }
  // Null for a negative index.
  const EPFStyleSheetName* GetStyleSheetName(short index) const {
    return index < 0 ? nullptr : &Lookup(style_sheet_names, index, L"style sheet name");
  }

  EPFReport& GetCurrentReport() const;
  EPFPageObjectInstance& GetCurrentPage() const;
  EPFFieldFormat& GetLastFieldFormat() const;

  Records<EPFAdornment> adornments;
  Records<EPFFontColor> font_colors;
  Records<EPFObjectFormat> object_formats;
  Records<EPFFieldFormat> field_formats;
  Records<EPFStyleSheetName> style_sheet_names;
  Records<EPFSectionOptionsInstance> section_options;
  Records<EPFGridLine> grid_line_styles;
  Records<EPFReport> reports;
  Records<EPFPageObjectInstance> pages;      // The main page, then those of the subreports.
  Records<EPFReportObjectInstance> unfiled;  // No part of any page, but later records may still go into them.
  std::unique_ptr<EPFReportOptions> report_options;
  std::unique_ptr<EPFPrinterInfo> printer_info;
  ContextRecords context;
};

}  // namespace vellumar
