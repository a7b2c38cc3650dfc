#include "EPFPageObjectFactory/fields/field.h"

#include "EPFPageObjectFactory/page_assembly.h"
#include "EPFPageObjectFactory/page_records.h"
#include "vellumar/objects/classes.h"

namespace vellumar {
namespace {

constexpr BYTE kLeftAlignFixedLeft = 0x01, kRightAlignFixedRight = 0x02, kNumeric = 0x04, kHasRawValue = 0x08,
               kAllowClipping = 0x10;

// What a string in a list takes beside its characters.
constexpr size_t kStringOverhead = 32;

}  // namespace

bool NumericStrings::Read(RecordReader& in) {
  return in.ReadString(prefix_) && in.ReadString(prefix_reserve_) && in.ReadString(suffix_) &&
         in.ReadString(suffix_reserve_) && in.ReadString(fixed_left_) && in.ReadString(fixed_left_reserve_) &&
         in.ReadString(fixed_right_) && in.ReadString(fixed_right_reserve_) && in.ReadString(left_fill_) &&
         in.ReadString(right_fill_);
}

void NumericStrings::Fill(IVQNNumericFieldObjectInstance* field) const {
  CheckHResultAt(field->put_FixedLeft(fixed_left_.Get()));
  CheckHResultAt(field->put_FixedLeftReserve(fixed_left_reserve_.Get()));
  CheckHResultAt(field->put_FixedRight(fixed_right_.Get()));
  CheckHResultAt(field->put_FixedRightReserve(fixed_right_reserve_.Get()));
  CheckHResultAt(field->put_LeftFill(left_fill_.Get()));
  CheckHResultAt(field->put_RightFill(right_fill_.Get()));
  CheckHResultAt(field->put_Prefix(prefix_.Get()));
  CheckHResultAt(field->put_PrefixReserve(prefix_reserve_.Get()));
  CheckHResultAt(field->put_Suffix(suffix_.Get()));
  CheckHResultAt(field->put_SuffixReserve(suffix_reserve_.Get()));
}

bool EPFFieldObjectInstance::ReadOwnFields(const PageRecords& records, RecordReader& in) {
  field_ = DefinitionAs<EPFFieldObject>();
  if (!field_) ThrowErrorMessageAt(E_FAIL, L"The field's definition is not that of a field.");
  USHORT format, count;
  if (!in.ReadIndex16(format)) return false;
  field_format_ = &records.GetFieldFormat(format);
  return in.ReadIndex16(font_color_index_) && in.ReadUInt16(count) && in.ReadFlagByte(field_flags_) &&
         (!(field_flags_ & kNumeric) || numeric_.Read(in)) && ReadFieldStrings(in, count);
}

bool EPFFieldObjectInstance::ReadFieldStrings(RecordReader& in, USHORT count) {
  if (!ReadList(count, strings_, [&](Bstr& text) { return in.ReadString(text); })) return false;
  std::erase_if(strings_, [](const Bstr& text) { return text.empty(); });
  return true;
}

bool EPFFieldObjectInstance::ReadTrailingFields(RecordReader& in) {
  return !(field_flags_ & kHasRawValue) || field_->ReadRawValue(in, raw_value_);
}

// The format and the list of strings are objects of their own.
size_t EPFFieldObjectInstance::BuiltSize() const {
  return EPFReportObjectInstance::BuiltSize() + 2 * kModelObjectSize + strings_.size() * kStringOverhead;
}

ComPtr<IVQNReportObjectInstance> EPFFieldObjectInstance::Create(PageAssembly& assembly) const {
  ComPtr<IVQNFieldObjectInstance> field = field_flags_ & kNumeric ? CreateNumericField() : NewField();
  Fill(assembly, field.Get());
  field_->Fill(assembly, field.Get());
  CheckHResultAt(field->put_IsPrintTimeField(ToVariantBool(field_->IsPrintTimeField())));
  CheckHResultAt(field->put_FontColor(assembly.GetFontColor(font_color_index_)));
  CheckHResultAt(field->put_FieldFormat(field_format_->Create(assembly.outside()).Get()));
  CheckHResultAt(field->put_LeftAlignFixedLeft(ToVariantBool(field_flags_ & kLeftAlignFixedLeft)));
  CheckHResultAt(field->put_RightAlignFixedRight(ToVariantBool(field_flags_ & kRightAlignFixedRight)));
  CheckHResultAt(field->put_AllowClipping(ToVariantBool(field_flags_ & kAllowClipping)));
  CheckHResultAt(field->put_FieldHasRawValue(ToVariantBool(field_flags_ & kHasRawValue)));
  CheckHResultAt(field->put_FieldStrings(CreateFieldStrings(assembly.outside()).Get()));
  CheckHResultAt(field->put_RawData(raw_value_));
  return field;
}

ComPtr<IVQNFieldObjectInstance> EPFFieldObjectInstance::CreateNumericField() const {
  ComPtr<IVQNNumericFieldObjectInstance> field = NewNumericField();
  numeric_.Fill(field.Get());
  return field;
}

ComPtr<IStrings> EPFFieldObjectInstance::CreateFieldStrings(OutsideClasses& outside) const {
  ComPtr<IStrings> list = outside.NewStrings();
  for (const Bstr& text : strings_) CheckHResultAt(list->Add(text.Get()));
  return list;
}

ComPtr<IVQNFieldObjectInstance> EPFFieldObjectInstance::NewField() const { return kFieldObjectInstance.New(); }

ComPtr<IVQNNumericFieldObjectInstance> EPFFieldObjectInstance::NewNumericField() const {
  return kNumericFieldObjectInstance.New();
}

bool EPFFieldInstanceInGridObject::ReadOwnFields(const PageRecords& records, RecordReader& in) {
  return EPFFieldObjectInstance::ReadOwnFields(records, in) && cell_.Read(in);
}

ComPtr<IVQNFieldObjectInstance> EPFFieldInstanceInGridObject::NewField() const {
  return cell_.New(kFieldObjectInstanceInGrid);
}

ComPtr<IVQNNumericFieldObjectInstance> EPFFieldInstanceInGridObject::NewNumericField() const {
  return cell_.New(kNumericFieldObjectInstanceInGrid);
}

}  // namespace vellumar
