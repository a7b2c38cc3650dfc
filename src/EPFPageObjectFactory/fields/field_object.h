#pragma once

#include "EPFPageObjectFactory/page_assembly.h"
#include "EPFPageObjectFactory/report/report_object.h"
#include "shared/lib/variant.h"

namespace vellumar {

// The definition of a field, which is printed as a field or, laid out as text, as a string field.
class EPFFieldObject final : public EPFReportObject {
 public:
  // Reads an instance's raw value, whose form depends on the field's value type.
  bool ReadRawValue(RecordReader& in, Variant& value) const;

  // Sets what fields and string fields both have, although on interfaces of their own.
  void Fill(PageAssembly& assembly, auto* field) const {
    CheckHResultAt(field->put_FieldName(assembly.Repeat(field_name_)));
    CheckHResultAt(field->put_FieldType(static_cast<QnRuntimeFieldKindEnum>(flags_ & kKindMask)));
    CheckHResultAt(field->put_FieldValueType(value_type_));
    CheckHResultAt(field->put_IsConstantField(ToVariantBool(flags_ & kConstant)));
  }

  bool IsPrintTimeField() const { return flags_ & kPrintTime; }

 private:
  static constexpr BYTE kKindMask = 0x0F, kConstant = 0x10, kPrintTime = 0x20;

  bool ReadOwnFields(RecordReader& in) override;

  Bstr field_name_;
  FieldValueTypeEnum value_type_{};
  BYTE flags_ = 0;
};

}  // namespace vellumar
