#pragma once

// Lines and boxes, which belong to the page and take their looks from a border record.

#include "EPFPageObjectFactory/epf_record.h"
#include "EPFPageObjectFactory/formats/adornment.h"
#include "EPFPageObjectFactory/formats/object_format.h"
#include "EPFPageObjectFactory/report/report_object.h"

namespace vellumar {

// The definition of a line or box. Unlike the others it has no optional text before its name.
class EPFDrawingObject : public EPFReportObject {
 protected:
  BYTE flags() const { return flags_; }

 private:
  bool ReadOwnFields(RecordReader& in) final { return in.ReadFlagByte(flags_); }
  bool ReadOptionalText(RecordReader&) final { return true; }

  BYTE flags_ = 0;
};

class EPFLineObject final : public EPFDrawingObject {
 public:
  LineStyleEnum StyleFrom(const EPFAdornment& border) const { return flags() & kTopSide ? border.top : border.left; }

 private:
  static constexpr BYTE kTopSide = 0x01;
};

class EPFBoxObject final : public EPFDrawingObject {};

class EPFLineObjectInstance : public EPFRecord {
 public:
  bool Read(const PageRecords& records, RecordReader& in);
  ComPtr<IVQNLineObjectInstance> Create(PageAssembly& assembly) const;

 protected:
  void Fill(PageAssembly& assembly, IVQNDrawingObjectInstance* drawing) const;
  const EPFAdornment& border() const { return *border_; }

 private:
  POINT start_{}, end_{};
  const EPFReportObject* definition_ = nullptr;
  const EPFObjectFormat* format_ = nullptr;
  const EPFAdornment* border_ = nullptr;
};

// A box is given by its diagonal.
class EPFBoxObjectInstance final : public EPFLineObjectInstance {
 public:
  bool Read(const PageRecords& records, RecordReader& in);
  ComPtr<IVQNBoxObjectInstance> Create(PageAssembly& assembly) const;

 private:
  BYTE flags_ = 0;
};

}  // namespace vellumar
