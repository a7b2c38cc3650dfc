#include "ToolbarObjectModel/classes.h"
#include "ToolbarObjectModel/control_base.h"

namespace vellumar {
namespace {

// A list of choices, one of them selected.
class ToolbarComboBoxControl final
    : public IVQNToolbarControlBaseImpl<ToolbarComboBoxControl, IVQNToolbarComboBoxControl, qnTBComboBoxControl> {
 public:
  // Where no list class is registered, the control is made without a list.
  ToolbarComboBoxControl() {
    ComPtr<IStrings> list;
    CoCreateInstance(CLSID_Strings, nullptr, CLSCTX_ALL, IID_PPV_ARGS(list.GetAddressOf()));
    items_.Put(list.Get());
  }

  STDMETHODIMP get_ListItems(IStrings** value) override { return items_.Get(value); }
  STDMETHODIMP put_ListItems(IStrings* value) override { return items_.Put(value); }
  STDMETHODIMP get_SelectedIndex(long* value) override { return selected_.Get(value); }
  STDMETHODIMP put_SelectedIndex(long value) override { return selected_.Put(value); }
  STDMETHODIMP get_ClientSidePrefix(BSTR* value) override { return prefix_.Get(value); }
  STDMETHODIMP put_ClientSidePrefix(BSTR value) override { return prefix_.Put(value); }
  STDMETHODIMP get_ClientSideSuffix(BSTR* value) override { return suffix_.Get(value); }
  STDMETHODIMP put_ClientSideSuffix(BSTR value) override { return suffix_.Put(value); }
  STDMETHODIMP get_MaxItemsPerMenu(long* value) override { return menu_size_.Get(value, E_INVALIDARG); }
  STDMETHODIMP put_MaxItemsPerMenu(long value) override { return menu_size_.Put(value); }
  STDMETHODIMP get_MenuNumber(long* value) override { return menu_number_.Get(value, E_INVALIDARG); }
  STDMETHODIMP put_MenuNumber(long value) override { return menu_number_.Put(value); }
  STDMETHODIMP get_Left(double* value) override { return left_.Get(value, E_INVALIDARG); }
  STDMETHODIMP put_Left(double value) override { return left_.Put(value); }
  STDMETHODIMP get_Top(double* value) override { return top_.Get(value, E_INVALIDARG); }
  STDMETHODIMP put_Top(double value) override { return top_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNToolbarComboBoxControl;
    IVQNToolbarControlBaseImpl::Properties(visit);
    visit(L"SelectedIndex", selected_, &I::get_SelectedIndex, &I::put_SelectedIndex);
    visit(L"ListItems", items_, &I::get_ListItems, &I::put_ListItems);
  }

 private:
  Long selected_;
  Child<IStrings> items_;
  Text prefix_, suffix_;
  Long menu_size_, menu_number_;
  Double left_, top_;
};

}  // namespace

constinit const ClassOf<IVQNToolbarComboBoxControl> kToolbarComboBoxControl =
    Define<ToolbarComboBoxControl>(CLSID_ToolbarComboBoxControl, L"ToolbarComboBoxControl");

}  // namespace vellumar
