#include <string>

#include "vellumar/objects/classes.h"
#include "vellumar/objects/report_object_impl.h"

namespace vellumar {
namespace {

// What both kinds of subreport have.
template <class Self, class Main>
class IVQNSubreportObjectInstanceBaseImpl
    : public IVQNReportObjectInstanceImpl<Self, Main, IVQNSubreportObjectInstanceBase> {
 public:
  static constexpr auto kKind = qnObjectInstanceKindSubreportObject;

  std::wstring DefaultToolTip() const {
    return LoadModuleString(StringId::kSubreport) + L':' + subreport_name_.value().c_str();
  }

  STDMETHODIMP get_SubreportName(BSTR* value) override { return subreport_name_.Get(value); }
  STDMETHODIMP put_SubreportName(BSTR value) override { return subreport_name_.Put(value); }
  STDMETHODIMP get_FontColor(IVQNRuntimeFontColor** value) override { return font_color_.Get(value); }
  STDMETHODIMP put_FontColor(IVQNRuntimeFontColor* value) override { return font_color_.Put(value); }
  STDMETHODIMP get_TabText(BSTR* value) override { return tab_text_.Get(value); }
  STDMETHODIMP put_TabText(BSTR value) override { return tab_text_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNSubreportObjectInstanceBase;
    IVQNSubreportObjectInstanceBaseImpl::IVQNReportObjectInstanceImpl::Properties(visit);
    visit(L"SubreportName", subreport_name_, &I::get_SubreportName, &I::put_SubreportName);
    visit(L"TabText", tab_text_, &I::get_TabText, &I::put_TabText);
    visit(L"FontColor", font_color_, &I::get_FontColor, &I::put_FontColor);
  }

 private:
  Text subreport_name_, tab_text_;
  Child<IVQNRuntimeFontColor> font_color_;
};

// A page whose absence the getter reports as E_FAIL, and a compare takes as a value like any other.
class SubreportPage : public Child<IVQNPageObjectInstance> {
 public:
  HRESULT Get(IVQNPageObjectInstance** out) const {
    const HRESULT result = Child::Get(out);
    return SUCCEEDED(result) && !value() ? E_FAIL : result;
  }

  bool Equals(const auto& accessors) const {
    const ComPtr<IVQNPageObjectInstance> own = value();
    ComPtr<IVQNPageObjectInstance> other;
    const HRESULT result = accessors.other.get_SubreportPageObject(&other);
    if (result != E_FAIL) CheckHResultAt(result);
    return AreEqual(own.Get(), other.Get());
  }
};

// A subreport that is embedded with a rendered page of its own.
class SubreportObjectInstance final
    : public IVQNSubreportObjectInstanceBaseImpl<SubreportObjectInstance, IVQNSubreportObjectInstance> {
 public:
  STDMETHODIMP get_SubreportPageObject(IVQNPageObjectInstance** value) override { return page_.Get(value); }
  STDMETHODIMP put_SubreportPageObject(IVQNPageObjectInstance* value) override { return page_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNSubreportObjectInstance;
    IVQNSubreportObjectInstanceBaseImpl::Properties(visit);
    visit(L"SubreportPageObject", page_, &I::get_SubreportPageObject, &I::put_SubreportPageObject);
  }

 private:
  SubreportPage page_;
};

// The link that stands for a subreport until the viewer asks for it.
class OnDemandSubreportObjectInstance final
    : public IVQNSubreportObjectInstanceBaseImpl<OnDemandSubreportObjectInstance, IVQNOnDemandSubreportObjectInstance> {
 public:
  STDMETHODIMP get_OnDemandSubreportIndex(long* value) override { return index_.Get(value); }
  STDMETHODIMP put_OnDemandSubreportIndex(long value) override { return index_.Put(value); }
  STDMETHODIMP get_OnDemandSubreportDisplayString(BSTR* value) override { return caption_.Get(value); }
  STDMETHODIMP put_OnDemandSubreportDisplayString(BSTR value) override { return caption_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNOnDemandSubreportObjectInstance;
    IVQNSubreportObjectInstanceBaseImpl::Properties(visit);
    visit(L"OnDemandSubreportDisplayString", caption_, &I::get_OnDemandSubreportDisplayString,
          &I::put_OnDemandSubreportDisplayString);
    visit(L"OnDemandSubreportIndex", index_, &I::get_OnDemandSubreportIndex, &I::put_OnDemandSubreportIndex);
  }

 private:
  Text caption_;
  Long index_;
};

}  // namespace

constinit const ClassOf<IVQNSubreportObjectInstance> kSubreportObjectInstance =
    Define<SubreportObjectInstance>(CLSID_SubreportObjectInstance, L"SubreportObjectInstance");
constinit const ClassOf<IVQNOnDemandSubreportObjectInstance> kOnDemandSubreportObjectInstance =
    Define<OnDemandSubreportObjectInstance>(CLSID_OnDemandSubreportObjectInstance, L"OnDemandSubreportObjectInstance");

}  // namespace vellumar
