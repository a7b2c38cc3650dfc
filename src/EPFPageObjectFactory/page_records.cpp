#include "EPFPageObjectFactory/page_records.h"

namespace vellumar {

PageRecords::PageRecords() {
  adornments.reserve(25);
  font_colors.reserve(25);
  object_formats.reserve(25);
  field_formats.reserve(25);
  style_sheet_names.reserve(20);
  section_options.reserve(20);
  grid_line_styles.reserve(50);
}

EPFReport& PageRecords::GetCurrentReport() const { return Require(LastOf(reports), L"No report has been read."); }

EPFPageObjectInstance& PageRecords::GetCurrentPage() const { return Require(LastOf(pages), L"No page has been read."); }

EPFFieldFormat& PageRecords::GetLastFieldFormat() const {
  return Require(LastOf(field_formats), L"No field format has been read.");
}

}  // namespace vellumar
