#include "EPFPageObjectFactory/text/text.h"

#include "EPFPageObjectFactory/fields/field_object.h"
#include "EPFPageObjectFactory/page_assembly.h"
#include "vellumar/objects/classes.h"

namespace vellumar {
namespace {

constexpr BYTE kHasRawValue = 0x01;

}  // namespace

bool EPFTextObjectInstance::ReadOwnFields(const PageRecords&, RecordReader& in) {
  return in.ReadIndex16(start_line_) && in.ReadIndex16(end_line_);
}

bool EPFTextObjectInstance::ReadTrailingFields(RecordReader& in) {
  BYTE flags = 0;
  return (in.AtEnd() || in.ReadCoordinate(vertical_start_offset_)) && (in.AtEnd() || in.ReadFlagByte(flags)) &&
         (!(flags & kHasRawValue) || ReadRawValue(in));
}

// No property takes the value, but a bookmark may lie behind it.
bool EPFTextObjectInstance::ReadRawValue(RecordReader& in) const {
  const auto* const field = DefinitionAs<EPFFieldObject>();
  if (!field) ThrowErrorMessageAt(E_FAIL, L"The text has a raw value, but its definition is not that of a field.");
  Variant unused;
  return field->ReadRawValue(in, unused);
}

ComPtr<IVQNReportObjectInstance> EPFTextObjectInstance::Create(PageAssembly& assembly) const {
  ComPtr<IVQNTextObjectInstance> text = CreateTextOrStringField(assembly);
  Fill(assembly, text.Get());
  FillTextPart(assembly, text.Get());
  return text;
}

ComPtr<IVQNTextObjectInstance> EPFTextObjectInstance::CreateTextOrStringField(PageAssembly& assembly) const {
  const auto* const definition = DefinitionAs<EPFFieldObject>();
  if (!definition) return NewText();
  ComPtr<IVQNStringFieldObjectInstance> field = NewStringField();
  definition->Fill(assembly, field.Get());
  return field;
}

void EPFTextObjectInstance::FillTextPart(PageAssembly& assembly, IVQNTextObjectInstance* text) const {
  CheckHResultAt(text->put_StartLineNumber(start_line_));
  CheckHResultAt(text->put_EndLineNumber(end_line_));
  CheckHResultAt(text->put_VerticalStartOffset(vertical_start_offset_));
  const EPFTextObject* const defaults = paragraphs.empty() ? DefinitionAs<EPFTextObject>() : nullptr;
  const Records<EPFParagraph>& shown = defaults ? defaults->paragraphs : paragraphs;
  if (!shown.empty()) assembly.AddAll(text, &IVQNTextObjectInstance::get_Paragraphs, shown);
}

ComPtr<IVQNTextObjectInstance> EPFTextObjectInstance::NewText() const { return kTextObjectInstance.New(); }

ComPtr<IVQNStringFieldObjectInstance> EPFTextObjectInstance::NewStringField() const {
  return kStringFieldObjectInstance.New();
}

bool EPFTextInstanceInGridObject::ReadOwnFields(const PageRecords& records, RecordReader& in) {
  return EPFTextObjectInstance::ReadOwnFields(records, in) && cell_.Read(in);
}

ComPtr<IVQNTextObjectInstance> EPFTextInstanceInGridObject::NewText() const {
  if (!DefinitionAs<EPFTextObject>()) Refuse(L"The definition of a text in a grid is neither a text nor a field.");
  return cell_.New(kTextObjectInstanceInGrid);
}

ComPtr<IVQNStringFieldObjectInstance> EPFTextInstanceInGridObject::NewStringField() const {
  return cell_.New(kStringFieldObjectInstanceInGrid);
}

}  // namespace vellumar
