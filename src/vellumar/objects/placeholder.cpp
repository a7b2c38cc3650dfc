#include "vellumar/common/model.h"
#include "vellumar/objects/bounds.h"
#include "vellumar/objects/classes.h"

namespace vellumar {
namespace {

// A rectangle that stands in for an object. It is no report object.
class PlaceHolderObjectInstance final : public Bounds<Model<PlaceHolderObjectInstance, IVQNPlaceHolderObjectInstance>> {
 public:
  STDMETHODIMP get_ToolTipText(BSTR* value) override { return tool_tip_.Get(value); }
  STDMETHODIMP put_ToolTipText(BSTR value) override { return tool_tip_.Put(value); }

  // A class name is a registered ProgID, and this class has none.
  STDMETHODIMP GetClassName(BSTR* name) override { return HandOut(L"", name); }

  void Properties(auto& visit) {
    using I = IVQNPlaceHolderObjectInstance;
    Bounds::Properties(visit);
    visit(L"ToolTipText", tool_tip_, &I::get_ToolTipText, &I::put_ToolTipText);
  }

 private:
  Text tool_tip_;
};

}  // namespace

constinit const ClassOf<IVQNPlaceHolderObjectInstance> kPlaceHolderObjectInstance =
    Define<PlaceHolderObjectInstance>(CLSID_PlaceHolderObjectInstance, L"PlaceHolderObjectInstance");

}  // namespace vellumar
