#pragma once

#include "EPFPageObjectFactory/grids/grid_cell.h"
#include "EPFPageObjectFactory/page/object_instance.h"
#include "EPFPageObjectFactory/report/report_object.h"
#include "EPFPageObjectFactory/text/paragraph.h"

namespace vellumar {

// The definition of a text object.
class EPFTextObject final : public EPFReportObject {
 public:
  Records<EPFParagraph> paragraphs;  // For the instances that have none of their own.
};

// One printing of laid-out text: a string field if it names the definition of a field, else a text object.
class EPFTextObjectInstance : public EPFReportObjectInstance {
 public:
  ComPtr<IVQNReportObjectInstance> Create(PageAssembly& assembly) const final;

  Records<EPFParagraph> paragraphs;

 protected:
  bool ReadOwnFields(const PageRecords& records, RecordReader& in) override;
  virtual ComPtr<IVQNTextObjectInstance> NewText() const;
  virtual ComPtr<IVQNStringFieldObjectInstance> NewStringField() const;

 private:
  bool ReadTrailingFields(RecordReader& in) final;
  bool ReadRawValue(RecordReader& in) const;
  ComPtr<IVQNTextObjectInstance> CreateTextOrStringField(PageAssembly& assembly) const;
  void FillTextPart(PageAssembly& assembly, IVQNTextObjectInstance* text) const;

  USHORT start_line_ = 0, end_line_ = 0;
  long vertical_start_offset_ = 0;
};

class EPFTextInstanceInGridObject final : public EPFTextObjectInstance {
 private:
  bool ReadOwnFields(const PageRecords& records, RecordReader& in) override;
  ComPtr<IVQNTextObjectInstance> NewText() const override;
  ComPtr<IVQNStringFieldObjectInstance> NewStringField() const override;

  GridCell cell_;
};

}  // namespace vellumar
