#pragma once

// The two records that both page data and group-tree data may carry.

#include <optional>

#include "EPFPageObjectFactory/record_reader.h"

namespace vellumar {

// Which view of the report the data shows.
class EPFViewContext {
 public:
  bool Read(RecordReader& in);
  ComPtr<IQNViewContext> Create() const;

 private:
  Bstr group_path_, group_name_;
  USHORT drill_down_level_ = 0;
  Bstr report_name_;
  long containing_page_number_ = 0;
  Bstr containing_group_path_, containing_group_name_;
  long x_offset_ = 0, y_offset_ = 0;
};

// The print job and process that produced the data.
class EPFDebugInformation {
 public:
  bool Read(RecordReader& in);
  ComPtr<IQNDebugInformation> Create() const;

 private:
  USHORT print_job_id_ = 0;
  long process_id_ = 0;
  Bstr time_stamp_;
  ULONG debug_record_id_ = 0;
};

// The last record of each of the two kinds.
class ContextRecords {
 public:
  bool ReadViewContext(RecordReader& in) { return view_context_.emplace().Read(in); }
  bool ReadDebugInformation(RecordReader& in) { return debug_information_.emplace().Read(in); }

  // Gives a page or a tree the objects made from the records that were read.
  void AttachTo(IUnknown* page_or_tree) const;

 private:
  std::optional<EPFViewContext> view_context_;
  std::optional<EPFDebugInformation> debug_information_;
};

}  // namespace vellumar
