#include "vellumar/common/model.h"
#include "vellumar/text/classes.h"

namespace vellumar {
namespace {

// The frame of a report object as rendered.
class RuntimeBorder final : public Model<RuntimeBorder, IVQNRuntimeBorder> {
 public:
  STDMETHODIMP get_LeftLineStyle(LineStyleEnum* value) override { return left_.Get(value); }
  STDMETHODIMP put_LeftLineStyle(LineStyleEnum value) override { return left_.Put(value); }
  STDMETHODIMP get_RightLineStyle(LineStyleEnum* value) override { return right_.Get(value); }
  STDMETHODIMP put_RightLineStyle(LineStyleEnum value) override { return right_.Put(value); }
  STDMETHODIMP get_TopLineStyle(LineStyleEnum* value) override { return top_.Get(value); }
  STDMETHODIMP put_TopLineStyle(LineStyleEnum value) override { return top_.Put(value); }
  STDMETHODIMP get_BottomLineStyle(LineStyleEnum* value) override { return bottom_.Get(value); }
  STDMETHODIMP put_BottomLineStyle(LineStyleEnum value) override { return bottom_.Put(value); }
  STDMETHODIMP get_HasDropShadow(VARIANT_BOOL* value) override { return shadow_.Get(value); }
  STDMETHODIMP put_HasDropShadow(VARIANT_BOOL value) override { return shadow_.Put(value); }
  STDMETHODIMP get_BackgroundColor(OLE_COLOR* value) override { return background_.Get(value); }
  STDMETHODIMP put_BackgroundColor(OLE_COLOR value) override { return background_.Put(value); }
  STDMETHODIMP get_BorderColor(OLE_COLOR* value) override { return color_.Get(value); }
  STDMETHODIMP put_BorderColor(OLE_COLOR value) override { return color_.Put(value); }
  STDMETHODIMP get_EnableTightHorizontal(VARIANT_BOOL* value) override { return tight_.Get(value); }
  STDMETHODIMP put_EnableTightHorizontal(VARIANT_BOOL value) override { return tight_.Put(value); }
  STDMETHODIMP get_OverriddenInfo(long* value) override { return overridden_.Get(value); }
  STDMETHODIMP put_OverriddenInfo(long value) override { return overridden_.Put(value); }

  STDMETHODIMP IsPropertyOverridden(QnOverriddenPropertyEnum property, VARIANT_BOOL* answer) override {
    return overridden_.IsOverridden(property, answer);
  }

  void Properties(auto& visit) {
    using I = IVQNRuntimeBorder;
    visit(L"OverriddenInfo", overridden_, &I::get_OverriddenInfo, &I::put_OverriddenInfo);
    visit(L"LeftLineStyle", left_, &I::get_LeftLineStyle, &I::put_LeftLineStyle);
    visit(L"RightLineStyle", right_, &I::get_RightLineStyle, &I::put_RightLineStyle);
    visit(L"TopLineStyle", top_, &I::get_TopLineStyle, &I::put_TopLineStyle);
    visit(L"BottomLineStyle", bottom_, &I::get_BottomLineStyle, &I::put_BottomLineStyle);
    visit(L"BackgroundColor", background_, &I::get_BackgroundColor, &I::put_BackgroundColor);
    visit(L"BorderColor", color_, &I::get_BorderColor, &I::put_BorderColor);
    visit(L"HasDropShadow", shadow_, &I::get_HasDropShadow, &I::put_HasDropShadow);
    visit(L"EnableTightHorizontal", tight_, &I::get_EnableTightHorizontal, &I::put_EnableTightHorizontal);
  }

 private:
  Named<LineStyleEnum, LineStyleNames> left_, right_, top_, bottom_;
  Flag shadow_;
  Flag tight_;
  Color background_;
  Color color_;
  OverrideMask<qnOverriddenPropertyLeftLineStyle, qnOverriddenPropertyRightLineStyle, qnOverriddenPropertyTopLineStyle,
               qnOverriddenPropertyBottomLineStyle, qnOverriddenPropertyHasDropShadow,
               qnOverriddenPropertyBackgroundColor, qnOverriddenPropertyBorderColor,
               qnOverriddenPropertyEnableTightHorizontal>
      overridden_;
};

}  // namespace

constinit const ClassOf<IVQNRuntimeBorder> kRuntimeBorder =
    Define<RuntimeBorder>(CLSID_RuntimeBorder, L"RuntimeBorder");

}  // namespace vellumar
