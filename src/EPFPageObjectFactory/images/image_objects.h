#pragma once

// The report objects that show a picture: their definitions, then their instances.

#include "EPFPageObjectFactory/page/object_instance.h"
#include "EPFPageObjectFactory/report/report.h"
#include "EPFPageObjectFactory/report/report_object.h"

namespace vellumar {

class EPFGraphicObject : public EPFReportObject {};
class EPFOtherGraphicObject final : public EPFGraphicObject {};
class EPFOleObject final : public EPFReportObject {};

class EPFBlobFieldObject final : public EPFGraphicObject {
 public:
  const Bstr& field_name() const { return field_name_; }

 private:
  bool ReadOwnFields(RecordReader& in) override { return in.ReadString(field_name_); }

  Bstr field_name_;
};

// The definition of a chart or map.
class EPFAnalysisObject : public EPFGraphicObject {
 public:
  QnAnalysisGridEnum AnalysisGridType() const;

 private:
  bool ReadOwnFields(RecordReader& in) final { return in.ReadFlagByte(flags_); }

  BYTE flags_ = 0;
};

class EPFChartObject final : public EPFAnalysisObject {};
class EPFMapObject final : public EPFAnalysisObject {};

// A graphic whose picture is not in the data.
class EPFGraphicObjectInstance final : public EPFReportObjectInstance {
 public:
  ComPtr<IVQNReportObjectInstance> Create(PageAssembly& assembly) const override;
};

// An object that names one of its report's images. The image may come later in the data.
class EPFImageObjectInstance : public EPFReportObjectInstance {
 protected:
  // Sets the common properties and the picture.
  void Fill(PageAssembly& assembly, IVQNGraphicObjectInstance* object) const;

  USHORT image_id() const { return image_id_; }

 private:
  bool ReadOwnFields(const PageRecords& records, RecordReader& in) final;

  const EPFReport* report_ = nullptr;
  USHORT image_id_ = 0;
};

class EPFBlobFieldObjectInstance final : public EPFImageObjectInstance {
 public:
  ComPtr<IVQNReportObjectInstance> Create(PageAssembly& assembly) const override;
};

class EPFOleObjectInstance final : public EPFImageObjectInstance {
 public:
  ComPtr<IVQNReportObjectInstance> Create(PageAssembly& assembly) const override;

 private:
  bool ReadTrailingFields(RecordReader& in) override;
};

// A chart or map. Either may name the definition of the other.
class EPFAnalysisObjectInstance : public EPFImageObjectInstance {
 public:
  ComPtr<IVQNReportObjectInstance> Create(PageAssembly& assembly) const final;

 private:
  virtual ComPtr<IVQNAnalysisObjectInstance> CreateObject() const = 0;
};

class EPFChartObjectInstance final : public EPFAnalysisObjectInstance {
 private:
  ComPtr<IVQNAnalysisObjectInstance> CreateObject() const override;
};

class EPFMapObjectInstance final : public EPFAnalysisObjectInstance {
 public:
  // A map without one is left off the page.
  bool HasPicture() const { return image_id() < kNoImage; }

 private:
  static constexpr USHORT kNoImage = 0x7FFF;

  ComPtr<IVQNAnalysisObjectInstance> CreateObject() const override;
};

}  // namespace vellumar
