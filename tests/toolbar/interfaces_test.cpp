/*
 * Pins down what COM clients can observe of the viewer classes from outside: the optional
 * interfaces they answer, the code a getter returns for a null out pointer, and property puts made
 * through IDispatch. Interface support is condensed into a string of letters, null-pointer results
 * are gathered in vectors, and a host object makes the round trip from Invoke to the typed getter.
 * No test depends on another, since each makes its own objects.
 */
#include <string>
#include <vector>

#include "com/implements.h"
#include "support/client.h"

namespace vellumar::test {
namespace {

// A letter for each optional interface that the class answers.
std::string OptionalInterfaces(REFCLSID clsid) {
  // Starts from IUnknown, so creation itself demands none of the interfaces asked for next.
  const auto object = Create<IUnknown>(clsid);
  // The letters have a fixed order, so one string states both what is present and what is absent:
  // "BENC" means that only IQNPersistXml was refused.
  return std::string(As<IVQNToolbarControlBase>(object) ? "B" : "") + (As<ISupportErrorInfo>(object) ? "E" : "") +
         (As<IConnectionPointContainer>(object) ? "N" : "") + (As<IQNCloneable>(object) ? "C" : "") +
         (As<IQNPersistXml>(object) ? "X" : "");
}

TEST(ViewerClasses, OnlyControlsAndTheirCollectionCloneAndNoneIsSaved) {
  EXPECT_EQ(OptionalInterfaces(CLSID_QNGridContent), "E");
  EXPECT_EQ(OptionalInterfaces(CLSID_Toolbar), "EN");
  EXPECT_EQ(OptionalInterfaces(CLSID_ToolbarControls), "ENC");
  EXPECT_EQ(OptionalInterfaces(CLSID_ToolbarSeparatorControl), "BENC");
}

TEST(ViewerClasses, SomeGettersCallANullPointerAnInvalidArgument) {
  const auto box = Create<IVQNToolbarComboBoxControl>(CLSID_ToolbarComboBoxControl);
  const auto text = Create<IVQNToolbarTextBoxControl>(CLSID_ToolbarTextBoxControl);
  const auto separator = Create<IVQNToolbarSeparatorControl>(CLSID_ToolbarSeparatorControl);
  const auto grid = Create<IQNGridContent>(CLSID_QNGridContent);
  // The two codes occur side by side in one class: the combo box answers E_INVALIDARG for
  // IsClientSide but E_POINTER for Enabled. A single shared null check would change what some
  // callers receive.
  EXPECT_THAT(
      (std::vector{box->get_IsClientSide(nullptr), box->get_MaxItemsPerMenu(nullptr), box->get_MenuNumber(nullptr),
                   box->get_Left(nullptr), box->get_Top(nullptr), text->get_IsMultiLine(nullptr),
                   separator->get_IsLineSeparator(nullptr), grid->get_Cursor(nullptr), grid->get_Captions(nullptr),
                   grid->get_PageSize(nullptr), grid->get_StartRecordNumber(nullptr), grid->get_ColumnFormats(nullptr),
                   grid->get_Groups(nullptr)}),
      testing::Each(E_INVALIDARG));
  EXPECT_THAT((std::vector{box->get_Enabled(nullptr), box->get_SelectedIndex(nullptr), box->get_ListItems(nullptr),
                           box->GetWidthAndUnit(nullptr), grid->get_Title(nullptr), grid->get_TopToolbar(nullptr)}),
              testing::Each(E_POINTER));
}

// An object that a host hands to its script. A grid only holds it, so it needs no members behind its interface.
template <class I>
class HostObject final : public Implements<IDataCursor, IDispatch, AliasOfMain<I>> {};

template <class I>
void PutAsAScriptDoes(const wchar_t* property, HRESULT (STDMETHODCALLTYPE IQNGridContent::*getter)(I**)) {
  const auto grid = Create<IQNGridContent>(CLSID_QNGridContent);
  const auto object = Make<HostObject<I>>();
  BSTR name = const_cast<BSTR>(property);
  // Automation expects the new value of a property put as a named argument with this identifier,
  // hence the count of one named argument in DISPPARAMS.
  DISPID id, put = DISPID_PROPERTYPUT;
  Ok(grid->GetIDsOfNames(IID_NULL, &name, 1, LOCALE_USER_DEFAULT, &id));
  VARIANT argument{};
  argument.vt = VT_DISPATCH;
  // The VARIANT borrows this pointer and is never cleared; object keeps the reference until the
  // call is over.
  argument.pdispVal = object->GetThis();
  DISPPARAMS arguments{&argument, &put, 1, 1};
  Ok(grid->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_PROPERTYPUT, &arguments, nullptr, nullptr, nullptr));
  EXPECT_TRUE(IsSameObject(Get(grid, getter).Get(), object->GetThis())) << property;
}

TEST(GridContent, TakesTheObjectsOfTheHostThroughDispatch) {
  PutAsAScriptDoes(L"Cursor", &IQNGridContent::get_Cursor);
  PutAsAScriptDoes(L"Groups", &IQNGridContent::get_Groups);
  PutAsAScriptDoes(L"ColumnFormats", &IQNGridContent::get_ColumnFormats);
}

}  // namespace
}  // namespace vellumar::test
