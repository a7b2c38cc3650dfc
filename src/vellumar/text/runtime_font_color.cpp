#include "vellumar/common/model.h"
#include "vellumar/text/classes.h"

namespace vellumar {
namespace {

// A font with the colour of its text. The objects of a page usually share a few of these.
class RuntimeFontColor final : public Model<RuntimeFontColor, IVQNRuntimeFontColor> {
 public:
  STDMETHODIMP get_Font(Font** value) override { return font_.Get(value); }
  STDMETHODIMP put_Font(Font* value) override { return font_.Put(value); }
  STDMETHODIMP get_Color(OLE_COLOR* value) override { return color_.Get(value); }
  STDMETHODIMP put_Color(OLE_COLOR value) override { return color_.Put(value); }
  STDMETHODIMP get_OverriddenInfo(long* value) override { return overridden_.Get(value); }
  STDMETHODIMP put_OverriddenInfo(long value) override { return overridden_.Put(value); }

  STDMETHODIMP IsPropertyOverridden(QnOverriddenPropertyEnum property, VARIANT_BOOL* answer) override {
    return overridden_.IsOverridden(property, answer);
  }

  void Properties(auto& visit) {
    using I = IVQNRuntimeFontColor;
    visit(L"OverriddenInfo", overridden_, &I::get_OverriddenInfo, &I::put_OverriddenInfo);
    visit(L"Color", color_, &I::get_Color, &I::put_Color);
    visit(L"Font", font_, &I::get_Font, &I::put_Font);
  }

 private:
  Child<Font> font_;
  Color color_;
  OverrideMask<qnOverriddenPropertyFont, qnOverriddenPropertyColor> overridden_;
};

}  // namespace

constinit const ClassOf<IVQNRuntimeFontColor> kRuntimeFontColor =
    Define<RuntimeFontColor>(CLSID_RuntimeFontColor, L"RuntimeFontColor");

}  // namespace vellumar
