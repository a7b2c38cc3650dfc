/*
 * Implements the report objects that are shown as pictures: binary fields, OLE objects, charts and
 * maps. They are built in layers: the graphic layer holds the picture and its format, the analysis
 * layer adds a grid type for charts and maps, and the final classes add their kind and tool tip.
 * Properties calls the layer beneath first, so a visitor meets the common properties before the
 * special ones.
 */
#include "vellumar/objects/classes.h"
#include "vellumar/objects/picture.h"
#include "vellumar/objects/report_object_impl.h"

namespace vellumar {
namespace {

// A report object that is rendered as a picture.
template <class Self, class... Interfaces>
class IVQNGraphicObjectInstanceImpl
    : public IVQNReportObjectInstanceImpl<Self, Interfaces..., IVQNGraphicObjectInstance> {
 public:
  STDMETHODIMP get_ImageFormat(QnImageFormatEnum* value) override { return format_.Get(value); }
  STDMETHODIMP put_ImageFormat(QnImageFormatEnum value) override { return format_.Put(value); }
  // The stream and the byte array below are two ways to the same Picture, not two separate values.
  STDMETHODIMP get_ImageData(IStream** value) override { return picture_.GetStream(value); }
  STDMETHODIMP put_ImageData(IStream* value) override { return picture_.PutStream(value); }
  // If there is a stream but no byte array yet, this call copies the stream's bytes into a new one
  // and keeps it. With neither, it fails with E_NOTIMPL.
  STDMETHODIMP get_ImageByteArray(IByteArray** value) override { return picture_.GetHolder(value); }
  STDMETHODIMP put_ImageByteArray(IByteArray* value) override { return picture_.PutHolder(value); }

  void Properties(auto& visit) {
    using I = IVQNGraphicObjectInstance;
    // The base is named through the class itself because an unqualified name is not looked up in a
    // base that depends on template parameters.
    IVQNGraphicObjectInstanceImpl::IVQNReportObjectInstanceImpl::Properties(visit);
    visit(L"ImageFormat", format_, &I::get_ImageFormat, &I::put_ImageFormat);
    // Passed without accessors, since Picture has its own ways to save, load, copy and compare,
    // which also cover an object that so far has only a stream. The stream is therefore not
    // visited separately.
    visit(L"ImageByteArray", picture_);
  }

 private:
  // An object reports the DIB format even before it has a picture.
  Named<QnImageFormatEnum, ImageFormatNames> format_ = qnImageFormatDIB;
  Picture picture_;
};

// A picture of the report's data. One that shows groups can be drilled into.
template <class Self, class Main>
class IVQNAnalysisObjectInstanceImpl : public IVQNGraphicObjectInstanceImpl<Self, Main, IVQNAnalysisObjectInstance> {
 public:
  STDMETHODIMP get_AnalysisGridType(QnAnalysisGridEnum* value) override { return grid_.Get(value); }
  STDMETHODIMP put_AnalysisGridType(QnAnalysisGridEnum value) override { return grid_.Put(value); }

  STDMETHODIMP CanBeDrillDown(VARIANT_BOOL* answer) override {
    // Only the group grid answers true; every other grid type answers false.
    return HandOut(grid_.value() == qnAnalysisGridGroup, answer);
  }

  void Properties(auto& visit) {
    using I = IVQNAnalysisObjectInstance;
    IVQNAnalysisObjectInstanceImpl::IVQNGraphicObjectInstanceImpl::Properties(visit);
    visit(L"AnalysisGridType", grid_, &I::get_AnalysisGridType, &I::put_AnalysisGridType);
  }

 private:
  Named<QnAnalysisGridEnum, AnalysisGridNames> grid_;
};

// The picture that a binary field holds.
class BlobFieldObjectInstance final
    : public IVQNGraphicObjectInstanceImpl<BlobFieldObjectInstance, IVQNBlobFieldObjectInstance> {
 public:
  static constexpr auto kKind = qnObjectInstanceKindBlobFieldObject;
  // An identifier and not a text, so the wording can come from the string resources.
  static constexpr auto kToolTip = StringId::kBlob;

  // This class does not derive from FieldDescription, so it has a field name but no field kind or
  // value type.
  STDMETHODIMP get_FieldName(BSTR* value) override { return field_name_.Get(value); }
  STDMETHODIMP put_FieldName(BSTR value) override { return field_name_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNBlobFieldObjectInstance;
    IVQNGraphicObjectInstanceImpl::Properties(visit);
    visit(L"FieldName", field_name_, &I::get_FieldName, &I::put_FieldName);
  }

 private:
  Text field_name_;
};

class OleObjectInstance final : public IVQNGraphicObjectInstanceImpl<OleObjectInstance, IVQNOleObjectInstance> {
 public:
  static constexpr auto kKind = qnObjectInstanceKindOleObject;
  static constexpr auto kToolTip = StringId::kOleObject;
};

// The chart's own interface goes in as Main, and the layers beneath append the analysis interface
// and then the graphic one to the list.
class ChartObjectInstance final : public IVQNAnalysisObjectInstanceImpl<ChartObjectInstance, IVQNChartObjectInstance> {
 public:
  static constexpr auto kKind = qnObjectInstanceKindChartObject;
  static constexpr auto kToolTip = StringId::kChart;
  // Among the classes here only the chart sets this, so a map is not an exact twin of a chart.
  static constexpr bool kToolTipBeforeNullCheck = true;
};

class MapObjectInstance final : public IVQNAnalysisObjectInstanceImpl<MapObjectInstance, IVQNMapObjectInstance> {
 public:
  static constexpr auto kKind = qnObjectInstanceKindMapObject;
  static constexpr auto kToolTip = StringId::kMap;
};

}  // namespace

// With constinit, a definition that needed code at start-up would not compile.
constinit const ClassOf<IVQNBlobFieldObjectInstance> kBlobFieldObjectInstance =
    Define<BlobFieldObjectInstance>(CLSID_BlobFieldObjectInstance, L"BlobFieldObjectInstance");
constinit const ClassOf<IVQNOleObjectInstance> kOleObjectInstance =
    Define<OleObjectInstance>(CLSID_OleObjectInstance, L"OleObjectInstance");
constinit const ClassOf<IVQNChartObjectInstance> kChartObjectInstance =
    Define<ChartObjectInstance>(CLSID_ChartObjectInstance, L"ChartObjectInstance");
constinit const ClassOf<IVQNMapObjectInstance> kMapObjectInstance =
    Define<MapObjectInstance>(CLSID_MapObjectInstance, L"MapObjectInstance");

}  // namespace vellumar
