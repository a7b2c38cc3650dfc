#include "ToolbarObjectModel/classes.h"
#include "ToolbarObjectModel/control_base.h"

namespace vellumar {
namespace {

// A button, which may work together with another control.
class ToolbarButtonControl final
    : public IVQNToolbarControlBaseImpl<ToolbarButtonControl, IVQNToolbarButtonControl, qnTBButtonControl> {
 public:
  STDMETHODIMP get_PartnerControl(IVQNToolbarControlBase** value) override { return partner_.Get(value); }
  STDMETHODIMP put_PartnerControl(IVQNToolbarControlBase* value) override { return partner_.Put(value); }
  STDMETHODIMP get_FlyOverImage(BSTR* value) override { return fly_over_image_.Get(value); }
  STDMETHODIMP put_FlyOverImage(BSTR value) override { return fly_over_image_.Put(value); }
  STDMETHODIMP get_Target(BSTR* value) override { return target_.Get(value); }
  STDMETHODIMP put_Target(BSTR value) override { return target_.Put(value); }
  STDMETHODIMP get_TextValue(BSTR* value) override { return text_.Get(value); }
  STDMETHODIMP put_TextValue(BSTR value) override { return text_.Put(value); }
  STDMETHODIMP get_Tooltip(BSTR* value) override { return tooltip_.Get(value); }
  STDMETHODIMP put_Tooltip(BSTR value) override { return tooltip_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNToolbarButtonControl;
    IVQNToolbarControlBaseImpl::Properties(visit);
    visit(L"PartnerControl", partner_, &I::get_PartnerControl, &I::put_PartnerControl);
  }

 private:
  Child<IVQNToolbarControlBase> partner_;
  Text fly_over_image_, target_, text_, tooltip_;
};

}  // namespace

constinit const ClassOf<IVQNToolbarButtonControl> kToolbarButtonControl =
    Define<ToolbarButtonControl>(CLSID_ToolbarButtonControl, L"ToolbarButtonControl");

}  // namespace vellumar
