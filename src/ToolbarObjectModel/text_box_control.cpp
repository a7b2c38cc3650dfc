/*
 * Provides a toolbar's text box as a COM object that keeps a default text and a multi-line flag
 * beside what the shared control base holds. The class is local to its namespace, so other code
 * creates it through the constant at the end.
 */
#include "ToolbarObjectModel/classes.h"
#include "ToolbarObjectModel/control_base.h"

namespace vellumar {
namespace {

// A field that the user types into.
class ToolbarTextBoxControl final
    : public IVQNToolbarControlBaseImpl<ToolbarTextBoxControl, IVQNToolbarTextBoxControl, qnTBTextBoxControl> {
 public:
  STDMETHODIMP get_DefaultText(BSTR* value) override { return default_text_.Get(value); }
  STDMETHODIMP put_DefaultText(BSTR value) override { return default_text_.Put(value); }
  STDMETHODIMP get_IsMultiLine(VARIANT_BOOL* value) override { return multi_line_.Get(value, E_INVALIDARG); }
  STDMETHODIMP put_IsMultiLine(VARIANT_BOOL value) override { return multi_line_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNToolbarTextBoxControl;
    // The base's properties are visited first, so DefaultText comes after them.
    IVQNToolbarControlBaseImpl::Properties(visit);
    visit(L"DefaultText", default_text_, &I::get_DefaultText, &I::put_DefaultText);
  }

 private:
  Text default_text_;
  Flag multi_line_;
};

}  // namespace

constinit const ClassOf<IVQNToolbarTextBoxControl> kToolbarTextBoxControl =
    Define<ToolbarTextBoxControl>(CLSID_ToolbarTextBoxControl, L"ToolbarTextBoxControl");

}  // namespace vellumar
