#include "ToolbarObjectModel/classes.h"
#include "ToolbarObjectModel/control_base.h"

namespace vellumar {
namespace {

// What sets groups of controls apart.
class ToolbarSeparatorControl final
    : public IVQNToolbarControlBaseImpl<ToolbarSeparatorControl, IVQNToolbarSeparatorControl, qnTBSeparatorControl> {
 public:
  STDMETHODIMP get_IsLineSeparator(VARIANT_BOOL* value) override { return line_.Get(value, E_INVALIDARG); }
  STDMETHODIMP put_IsLineSeparator(VARIANT_BOOL value) override { return line_.Put(value); }

 private:
  Flag line_;
};

}  // namespace

constinit const ClassOf<IVQNToolbarSeparatorControl> kToolbarSeparatorControl =
    Define<ToolbarSeparatorControl>(CLSID_ToolbarSeparatorControl, L"ToolbarSeparatorControl");

}  // namespace vellumar
