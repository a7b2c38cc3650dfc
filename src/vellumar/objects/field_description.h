/*
 * Supplies the properties that tell which field an object shows, and derives from the kind of
 * field whether the object can be drilled into. The members are protected so that a deriving class
 * can visit them in its own order and use them to compose texts.
 */
#pragma once

#include "vellumar/common/properties.h"

namespace vellumar {

// Adds which field of the report an object shows. Fields and string fields save these properties in different orders,
// so each lists them itself.
template <class Base>
class FieldDescription : public Base {
 public:
  STDMETHODIMP get_FieldName(BSTR* value) override { return field_name_.Get(value); }
  STDMETHODIMP put_FieldName(BSTR value) override { return field_name_.Put(value); }
  STDMETHODIMP get_FieldType(QnRuntimeFieldKindEnum* value) override { return field_type_.Get(value); }
  STDMETHODIMP put_FieldType(QnRuntimeFieldKindEnum value) override { return field_type_.Put(value); }
  STDMETHODIMP get_FieldValueType(FieldValueTypeEnum* value) override { return value_type_.Get(value); }
  STDMETHODIMP put_FieldValueType(FieldValueTypeEnum value) override { return value_type_.Put(value); }
  STDMETHODIMP get_IsConstantField(VARIANT_BOOL* value) override { return constant_.Get(value); }
  STDMETHODIMP put_IsConstantField(VARIANT_BOOL value) override { return constant_.Put(value); }

  // The kind of field alone decides; the value type and the constant flag play no part. A kind
  // that is added to the enumeration later answers false until it is listed here.
  STDMETHODIMP CanBeDrillDown(VARIANT_BOOL* answer) override {
    switch (field_type_.value()) {
      case qnRuntimeFieldKindDatabaseField:
      case qnRuntimeFieldKindFormulaField:
      case qnRuntimeFieldKindSummaryField:
      case qnRuntimeFieldKindGroupNameField:
        return HandOut(true, answer);
      default:
        return HandOut(false, answer);
    }
  }

 protected:
  Text field_name_;
  // Until the kind is changed, an object counts as a database field, so CanBeDrillDown answers
  // true.
  Named<QnRuntimeFieldKindEnum, RuntimeFieldKindNames> field_type_ = qnRuntimeFieldKindDatabaseField;
  Named<FieldValueTypeEnum, FieldValueTypeNames> value_type_ = qnFieldValueTypeUnknown;
  Flag constant_;
};

}  // namespace vellumar
