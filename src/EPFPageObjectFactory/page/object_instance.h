#pragma once

#include <optional>

#include "EPFPageObjectFactory/epf_record.h"
#include "EPFPageObjectFactory/formats/object_format.h"
#include "EPFPageObjectFactory/page/bookmark.h"
#include "EPFPageObjectFactory/report/report_object.h"

namespace vellumar {

// One printing of a report object. The body of every kind is the common fields, its own, the tool tip and hyperlink,
// its optional fields, and a bookmark.
class EPFReportObjectInstance : public EPFLargeRecord {
 public:
  bool Read(const PageRecords& records, RecordReader& in);
  virtual ComPtr<IVQNReportObjectInstance> Create(PageAssembly& assembly) const = 0;

  POINT position() const { return position_; }
  SIZE size() const { return size_; }

 protected:
  virtual bool ReadOwnFields(const PageRecords&, RecordReader&) { return true; }
  virtual bool ReadTrailingFields(RecordReader&) { return true; }

  // Sets the properties that all report objects have.
  void Fill(PageAssembly& assembly, IVQNReportObjectInstance* object) const;

  // The definition if it is a T, else null. The data may name a definition of any kind.
  template <class T>
  const T* DefinitionAs() const {
    return dynamic_cast<const T*>(definition_);
  }

 private:
  bool ReadCommonFields(const PageRecords& records, RecordReader& in);
  bool ReadToolTipText(RecordReader& in) { return in.AtEnd() || in.ReadString(tool_tip_); }
  bool ReadHyperLink(RecordReader& in) { return in.AtEnd() || in.ReadString(hyperlink_); }
  bool ReadReportPartBookmark(RecordReader& in);

  BYTE flags_ = 0;
  const EPFObjectFormat* format_ = nullptr;
  USHORT border_index_ = 0;
  const EPFReportObject* definition_ = nullptr;
  POINT position_{};
  SIZE size_{};
  Bstr tool_tip_, hyperlink_;
  std::optional<EPFReportPartBookmark> bookmark_;
};

}  // namespace vellumar
