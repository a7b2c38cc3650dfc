#pragma once

#include "EPFPageObjectFactory/page/object_instance.h"
#include "EPFPageObjectFactory/report/report_object.h"

namespace vellumar {

// The definition of a subreport of either kind.
class EPFSubreportObject final : public EPFReportObject {
 public:
  const Bstr& subreport_name() const { return subreport_name_; }

 private:
  bool ReadOwnFields(RecordReader& in) override { return in.ReadString(subreport_name_); }

  Bstr subreport_name_;
};

// What the two kinds of subreport share.
class EPFSubreportObjectInstanceBase : public EPFReportObjectInstance {
 protected:
  virtual bool ReadDerived(RecordReader& in) = 0;
  bool ReadTabText(RecordReader& in) { return in.ReadString(tab_text_); }
  void Fill(PageAssembly& assembly, IVQNSubreportObjectInstanceBase* subreport) const;

 private:
  bool ReadOwnFields(const PageRecords&, RecordReader& in) final;

  USHORT font_color_index_ = 0;
  Bstr tab_text_;
};

// A subreport whose page is in the same data.
class EPFSubreportObjectInstance final : public EPFSubreportObjectInstanceBase {
 public:
  ComPtr<IVQNReportObjectInstance> Create(PageAssembly& assembly) const override;

 private:
  bool ReadDerived(RecordReader& in) override { return in.ReadIndex16(page_index_); }
  bool ReadTrailingFields(RecordReader& in) override { return in.AtEnd() || ReadTabText(in); }

  USHORT page_index_ = 0;  // Among the pages that follow the main one.
};

// A subreport that the viewer has to ask for by its index, which counts those of the data in stream order.
class EPFOnDemandSubreportObjectInstance final : public EPFSubreportObjectInstanceBase {
 public:
  explicit EPFOnDemandSubreportObjectInstance(long index) : index_(index) {}

  ComPtr<IVQNReportObjectInstance> Create(PageAssembly& assembly) const override;

 private:
  bool ReadDerived(RecordReader& in) override { return in.ReadString(display_string_) && ReadTabText(in); }

  const long index_;
  Bstr display_string_;
};

}  // namespace vellumar
