/*
 * Turns the records of pictures, binary fields, OLE objects, charts and maps into COM objects in
 * two steps. Reading stores an image id and the report it belongs to; Create makes the object, and
 * the shared Fill looks the id up and hands over the picture. Binary fields and analysis objects
 * also need a definition of a matching kind and refuse the record without one.
 */
#include "EPFPageObjectFactory/images/image_objects.h"

#include <string>

#include "EPFPageObjectFactory/page_assembly.h"
#include "EPFPageObjectFactory/page_records.h"
#include "vellumar/objects/classes.h"

namespace vellumar {

// Only the low four bits count, and they must equal one of the cases: 0x12 is masked to 0x02 and
// gives detail, while 0x06 matches none and falls back to group.
QnAnalysisGridEnum EPFAnalysisObject::AnalysisGridType() const {
  // clang-format off
  switch (flags_ & 0x0F) {
    case 0x02: return qnAnalysisGridDetail;
    case 0x04: return qnAnalysisGridCrossTab;
    case 0x08: return qnAnalysisGridOlap;
    default:   return qnAnalysisGridGroup;
  }
  // clang-format on
}

// Uses the binary field class but sets only the common properties, so the object gets no image
// format or data.
ComPtr<IVQNReportObjectInstance> EPFGraphicObjectInstance::Create(PageAssembly& assembly) const {
  ComPtr<IVQNBlobFieldObjectInstance> graphic = kBlobFieldObjectInstance.New();
  Fill(assembly, graphic.Get());
  return graphic;
}

bool EPFImageObjectInstance::ReadOwnFields(const PageRecords& records, RecordReader& in) {
  // An image id has meaning only within its report, so the report current at reading is kept for
  // the lookup in Fill.
  report_ = &records.GetCurrentReport();
  return in.ReadIndex16(image_id_);
}

void EPFImageObjectInstance::Fill(PageAssembly& assembly, IVQNGraphicObjectInstance* object) const {
  // Looked up before any property is set, so that a missing image refuses the record first.
  const EPFImage* const image = report_->FindImage(image_id_);
  if (!image) Refuse(L"The report has no image " + std::to_wstring(image_id_) + L".");
  EPFReportObjectInstance::Fill(assembly, object);
  CheckHResultAt(object->put_ImageFormat(image->format()));
  CheckHResultAt(object->put_ImageData(image->stream()));
}

ComPtr<IVQNReportObjectInstance> EPFBlobFieldObjectInstance::Create(PageAssembly& assembly) const {
  const auto* const definition = DefinitionAs<EPFBlobFieldObject>();
  if (!definition) Refuse(L"The binary field's definition is not that of a binary field.");
  ComPtr<IVQNBlobFieldObjectInstance> field = kBlobFieldObjectInstance.New();
  Fill(assembly, field.Get());
  CheckHResultAt(field->put_FieldName(assembly.Repeat(definition->field_name())));
  return field;
}

// The optional number is read only to move past it, since a bookmark may follow.
bool EPFOleObjectInstance::ReadTrailingFields(RecordReader& in) {
  short unused;
  return in.AtEnd() || in.ReadInt16(unused);
}

ComPtr<IVQNReportObjectInstance> EPFOleObjectInstance::Create(PageAssembly& assembly) const {
  ComPtr<IVQNOleObjectInstance> object = kOleObjectInstance.New();
  Fill(assembly, object.Get());
  return object;
}

ComPtr<IVQNReportObjectInstance> EPFAnalysisObjectInstance::Create(PageAssembly& assembly) const {
  // The cast is to the common base, so a chart that names a map's definition passes and still
  // becomes a chart through CreateObject.
  const auto* const definition = DefinitionAs<EPFAnalysisObject>();
  if (!definition) Refuse(L"The definition is neither that of a chart nor that of a map.");
  ComPtr<IVQNAnalysisObjectInstance> object = CreateObject();
  Fill(assembly, object.Get());
  CheckHResultAt(object->put_AnalysisGridType(definition->AnalysisGridType()));
  return object;
}

ComPtr<IVQNAnalysisObjectInstance> EPFChartObjectInstance::CreateObject() const { return kChartObjectInstance.New(); }

ComPtr<IVQNAnalysisObjectInstance> EPFMapObjectInstance::CreateObject() const { return kMapObjectInstance.New(); }

}  // namespace vellumar
