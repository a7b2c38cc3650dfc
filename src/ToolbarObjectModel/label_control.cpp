#include "ToolbarObjectModel/classes.h"
#include "ToolbarObjectModel/control_base.h"

namespace vellumar {
namespace {

// A fixed text.
class ToolbarLabelControl final
    : public IVQNToolbarControlBaseImpl<ToolbarLabelControl, IVQNToolbarLabelControl, qnTBLabelControl> {
 public:
  STDMETHODIMP get_LabelText(BSTR* value) override { return text_.Get(value); }
  STDMETHODIMP put_LabelText(BSTR value) override { return text_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNToolbarLabelControl;
    IVQNToolbarControlBaseImpl::Properties(visit);
    visit(L"LabelText", text_, &I::get_LabelText, &I::put_LabelText);
  }

 private:
  Text text_;
};

}  // namespace

constinit const ClassOf<IVQNToolbarLabelControl> kToolbarLabelControl =
    Define<ToolbarLabelControl>(CLSID_ToolbarLabelControl, L"ToolbarLabelControl");

}  // namespace vellumar
