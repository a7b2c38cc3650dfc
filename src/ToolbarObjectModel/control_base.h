#pragma once

#include "ToolbarObjectModel/measure.h"
#include "vellumar/common/model.h"

namespace vellumar {

// What the five kinds of control have in common. A control has many properties that are in no list: a copy leaves
// them as they are, and they never make two controls unequal.
template <class Self, class Main, QnToolbarControlKindEnum kKind>
class IVQNToolbarControlBaseImpl
    : public Cloneable<Self, Main, IVQNToolbarControlBase, IDispatch, ISupportErrorInfo, IConnectionPointContainer> {
 public:
  STDMETHODIMP get_Name(BSTR* value) override { return name_.Get(value); }
  STDMETHODIMP put_Name(BSTR value) override { return name_.Put(value); }
  STDMETHODIMP get_Width(double* value) override { return width_.number.Get(value); }
  STDMETHODIMP put_Width(double value) override { return width_.number.Put(value); }
  STDMETHODIMP get_Height(double* value) override { return height_.number.Get(value); }
  STDMETHODIMP put_Height(double value) override { return height_.number.Put(value); }
  STDMETHODIMP get_WidthUnit(BSTR* value) override { return width_.unit.Get(value); }
  STDMETHODIMP put_WidthUnit(BSTR value) override { return width_.unit.Put(value); }
  STDMETHODIMP get_HeightUnit(BSTR* value) override { return height_.unit.Get(value); }
  STDMETHODIMP put_HeightUnit(BSTR value) override { return height_.unit.Put(value); }
  STDMETHODIMP get_Kind(QnToolbarControlKindEnum* value) override { return kind_.Get(value); }
  STDMETHODIMP put_Kind(QnToolbarControlKindEnum value) override { return kind_.Put(value); }
  STDMETHODIMP get_Enabled(VARIANT_BOOL* value) override { return enabled_.Get(value); }
  STDMETHODIMP put_Enabled(VARIANT_BOOL value) override { return enabled_.Put(value); }
  STDMETHODIMP get_Action(BSTR* value) override { return action_.Get(value); }
  STDMETHODIMP put_Action(BSTR value) override { return action_.Put(value); }
  STDMETHODIMP get_DisplayName(BSTR* value) override { return display_name_.Get(value); }
  STDMETHODIMP put_DisplayName(BSTR value) override { return display_name_.Put(value); }
  STDMETHODIMP get_ImageName(BSTR* value) override { return image_name_.Get(value); }
  STDMETHODIMP put_ImageName(BSTR value) override { return image_name_.Put(value); }
  STDMETHODIMP get_IsClientSide(VARIANT_BOOL* value) override { return client_side_.Get(value, E_INVALIDARG); }
  STDMETHODIMP put_IsClientSide(VARIANT_BOOL value) override { return client_side_.Put(value); }

  STDMETHODIMP GetWidthAndUnit(BSTR* text) override { return width_.GetText(text); }
  STDMETHODIMP GetHeightAndUnit(BSTR* text) override { return height_.GetText(text); }

  void Properties(auto& visit) {
    using I = IVQNToolbarControlBase;
    visit(L"WidthUnit", width_.unit, &I::get_WidthUnit, &I::put_WidthUnit);
    visit(L"HeightUnit", height_.unit, &I::get_HeightUnit, &I::put_HeightUnit);
    visit(L"Width", width_.number, &I::get_Width, &I::put_Width);
    visit(L"Height", height_.number, &I::get_Height, &I::put_Height);
    visit(L"Name", name_, &I::get_Name, &I::put_Name);
    visit(L"Kind", kind_, &I::get_Kind, &I::put_Kind);
    visit(L"Enabled", enabled_, &I::get_Enabled, &I::put_Enabled);
  }

 private:
  Scalar<QnToolbarControlKindEnum> kind_ = kKind;
  Measure width_, height_;
  Text name_, action_, display_name_, image_name_;
  Flag client_side_;
  RawFlag enabled_ = true;
};

}  // namespace vellumar
