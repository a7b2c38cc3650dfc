/*
 * Implements what field objects have in common, on top of the report object base and the field
 * description: the rendered strings, the raw value, the format, the font colour and some layout
 * flags. The accessors pass straight to one member each, and Properties shows the members to a
 * visitor. GetObjectText composes the text through Self, so a deriving class can replace
 * AppendText without a virtual method. Self must therefore be the class that finally derives from
 * this template.
 */
#pragma once

#include <string>

#include "vellumar/objects/field_description.h"
#include "vellumar/objects/field_text.h"
#include "vellumar/objects/report_object_impl.h"

namespace vellumar {

// The value of a field: as the engine rendered it, raw, and with the format and font that it was rendered in.
template <class Self, class... Interfaces>
class IVQNFieldObjectInstanceImpl
    : public FieldDescription<IVQNReportObjectInstanceImpl<Self, Interfaces..., IVQNFieldObjectInstance>> {
 public:
  // Needs only the name and the value type, so a field without any rendered string still has a
  // tool tip.
  std::wstring DefaultToolTip() const {
    return FieldToolTip(this->field_name_.value().c_str(), this->value_type_.value());
  }

  // Numeric fields hide this method with one of their own, so keep the name and the signature the
  // same in both.
  void AppendText(WideStringBuilder& text) const { AppendFieldText(strings(), this->value_type_.value(), text); }

  STDMETHODIMP get_IsPrintTimeField(VARIANT_BOOL* value) override { return print_time_.Get(value); }
  STDMETHODIMP put_IsPrintTimeField(VARIANT_BOOL value) override { return print_time_.Put(value); }
  STDMETHODIMP get_FontColor(IVQNRuntimeFontColor** value) override { return font_color_.Get(value); }
  STDMETHODIMP put_FontColor(IVQNRuntimeFontColor* value) override { return font_color_.Put(value); }
  STDMETHODIMP get_FieldFormat(IFieldFormat** value) override { return format_.Get(value); }
  STDMETHODIMP put_FieldFormat(IFieldFormat* value) override { return format_.Put(value); }
  STDMETHODIMP get_LeftAlignFixedLeft(VARIANT_BOOL* value) override { return align_left_.Get(value); }
  STDMETHODIMP put_LeftAlignFixedLeft(VARIANT_BOOL value) override { return align_left_.Put(value); }
  STDMETHODIMP get_RightAlignFixedRight(VARIANT_BOOL* value) override { return align_right_.Get(value); }
  STDMETHODIMP put_RightAlignFixedRight(VARIANT_BOOL value) override { return align_right_.Put(value); }
  STDMETHODIMP get_AllowClipping(VARIANT_BOOL* value) override { return clipping_.Get(value); }
  STDMETHODIMP put_AllowClipping(VARIANT_BOOL value) override { return clipping_.Put(value); }
  STDMETHODIMP get_FieldStrings(IStrings** value) override { return strings_.Get(value); }
  STDMETHODIMP put_FieldStrings(IStrings* value) override { return strings_.Put(value); }
  STDMETHODIMP get_FieldHasRawValue(VARIANT_BOOL* value) override { return has_raw_value_.Get(value); }
  STDMETHODIMP put_FieldHasRawValue(VARIANT_BOOL value) override { return has_raw_value_.Put(value); }
  STDMETHODIMP get_RawData(VARIANT* value) override { return raw_value_.GetClearing(value); }
  STDMETHODIMP put_RawData(VARIANT value) override { return raw_value_.Put(value); }

  STDMETHODIMP GetObjectText(BSTR* out) override {
    // The pointer is checked and cleared before anything can fail, so an error while the text is
    // composed leaves null and not a stale string.
    if (!out) return E_POINTER;
    *out = nullptr;
    // A string list that cannot be read raises a C++ exception, which must not leave a COM method;
    // hence the boundary.
    return AtBoundary<Boundary::kGuarded>([&] {
      WideStringBuilder text;
      // The cast selects the AppendText of the final class: a numeric field with the prefix "$"
      // and the value "5" gives "$5", where the method above would give "5".
      static_cast<Self*>(this)->AppendText(text);
      return HandOut(text.view(), out);
    });
  }

  void Properties(auto& visit) {
    using I = IVQNFieldObjectInstance;
    // FieldDescription has no Properties of its own, so this call reaches those of the report
    // object base. The field description's members are visited one by one below.
    IVQNFieldObjectInstanceImpl::FieldDescription::Properties(visit);
    visit(L"FontColor", font_color_, &I::get_FontColor, &I::put_FontColor);
    visit(L"FieldFormat", format_, &I::get_FieldFormat, &I::put_FieldFormat);
    visit(L"FieldStrings", strings_, &I::get_FieldStrings, &I::put_FieldStrings);
    visit(L"RawData", raw_value_, &I::get_RawData, &I::put_RawData);
    // The inherited members are mixed in with the own ones because this is the order in which
    // fields are saved; moving a line changes that order.
    visit(L"FieldName", this->field_name_, &I::get_FieldName, &I::put_FieldName);
    visit(L"FieldHasRawValue", has_raw_value_, &I::get_FieldHasRawValue, &I::put_FieldHasRawValue);
    visit(L"IsConstantField", this->constant_, &I::get_IsConstantField, &I::put_IsConstantField);
    visit(L"IsPrintTimeField", print_time_, &I::get_IsPrintTimeField, &I::put_IsPrintTimeField);
    visit(L"LeftAlignFixedLeft", align_left_, &I::get_LeftAlignFixedLeft, &I::put_LeftAlignFixedLeft);
    visit(L"RightAlignFixedRight", align_right_, &I::get_RightAlignFixedRight, &I::put_RightAlignFixedRight);
    visit(L"AllowClipping", clipping_, &I::get_AllowClipping, &I::put_AllowClipping);
    visit(L"FieldType", this->field_type_, &I::get_FieldType, &I::put_FieldType);
    visit(L"FieldValueType", this->value_type_, &I::get_FieldValueType, &I::put_FieldValueType);
  }

 protected:
  // May be null, which the functions of field_text.h accept. The pointer is good only while the
  // member holds the list.
  IStrings* strings() const { return strings_.value(); }

 private:
  Child<IVQNRuntimeFontColor> font_color_;
  Child<IFieldFormat> format_;
  Child<IStrings> strings_;
  AnyValue raw_value_;
  Flag has_raw_value_, print_time_, align_left_, align_right_, clipping_;
};

}  // namespace vellumar
