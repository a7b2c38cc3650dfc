#pragma once

// The formats that report objects and sections name by index.

#include "EPFPageObjectFactory/epf_record.h"

namespace vellumar {

struct EPFStyleSheetName {
  bool Read(RecordReader& in) { return in.ReadString(name); }

  Bstr name;
};

// The style sheet that a format names, if any.
class StyleSheetReference {
 public:
  bool Read(const PageRecords& records, RecordReader& in);
  // Null without a style sheet.
  BSTR NameFor(PageAssembly& assembly) const;

 private:
  const EPFStyleSheetName* record_ = nullptr;
};

class EPFObjectFormat {
 public:
  bool Read(const PageRecords& records, RecordReader& in);
  void Fill(PageAssembly& assembly, IVQNReportObjectInstance* object) const;

  const StyleSheetReference& style_sheet() const { return style_sheet_; }

 private:
  HorizontalAlignmentEnum alignment_{};
  USHORT degrees_ = 0;
  StyleSheetReference style_sheet_;
  ULONG overridden_ = 0;
};

class EPFSectionOptionsInstance {
 public:
  bool Read(const PageRecords& records, RecordReader& in);
  void Fill(PageAssembly& assembly, IVQNSectionInstance* section) const;

 private:
  StyleSheetReference style_sheet_;
  ULONG overridden_ = 0;
};

}  // namespace vellumar
