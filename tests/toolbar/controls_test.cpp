/*
 * Compares toolbar controls with their clones, copy targets and look-alikes through their COM
 * interfaces, to fix what cloning, copying and equality mean for them. Objects are made by class
 * identifier, changed through setters, and then judged by returned codes and by pointer identity.
 * Partners supplies a cyclic graph on which a deep operation has to give up, and RefusingFactory
 * stands in for the class behind CLSID_Strings while a combo box is being made.
 */
#include "com/implements.h"
#include "shared/lib/nesting.h"
#include "support/client.h"

namespace vellumar::test {
namespace {

using Button = IVQNToolbarButtonControl;
using ComboBox = IVQNToolbarComboBoxControl;

ComPtr<Button> NewButton() { return Create<Button>(CLSID_ToolbarButtonControl); }

// Two buttons that name each other. They keep each other alive until the cycle is broken.
struct Partners {
  Partners() {
    Ok(first->put_PartnerControl(second.Get()));
    Ok(second->put_PartnerControl(first.Get()));
  }
  // Runs before the members are released, so first is still valid; clearing one of the two links
  // is enough to open the cycle.
  ~Partners() { first->put_PartnerControl(nullptr); }

  // Both buttons exist before the constructor body links them, because members are initialised
  // first.
  const ComPtr<Button> first = NewButton(), second = NewButton();
};

TEST(Control, EnabledReadsAsSetButIsCopiedAndComparedByItsTruth) {
  const auto button = NewButton();
  Ok(button->put_Enabled(1));
  // VARIANT_TRUE is -1. The 1 put into Enabled comes back as 1, while the 5 put here comes back as
  // -1.
  Ok(button->put_IsClientSide(5));
  EXPECT_EQ(Get(button, &Button::get_Enabled), 1);
  EXPECT_EQ(Get(button, &Button::get_IsClientSide), VARIANT_TRUE);
  EXPECT_EQ(Get(CloneOf(button), &Button::get_Enabled), VARIANT_TRUE);
  EXPECT_TRUE(Equal(NewButton(), button));
}

TEST(Control, TheClassDecidesWhatIsAlikeWhateverTheKindSays) {
  const auto button = NewButton();
  const auto label = Create<IVQNToolbarControlBase>(CLSID_ToolbarLabelControl);
  // Gives the label a button's kind, so only the class is left to tell the two apart.
  Ok(label->put_Kind(qnTBButtonControl));
  EXPECT_FALSE(Equal(button, label));
  EXPECT_EQ(button->CopyTo(label.Get(), VARIANT_TRUE), E_NOINTERFACE);
}

TEST(Control, ACycleOfPartnersEndsADeepOperationWithAnError) {
  // Equals needs two separate cycles: the walk must find new partners on both sides for as long as
  // it goes on.
  const Partners cycle, alike;
  ComPtr<IVQNToolbarControlBase> clone;
  VARIANT_BOOL equal;
  EXPECT_EQ(cycle.first->Clone(VARIANT_TRUE, &clone), kNestedTooDeeply);
  EXPECT_FALSE(clone);
  EXPECT_EQ(cycle.first->CopyTo(NewButton().Get(), VARIANT_TRUE), kNestedTooDeeply);
  EXPECT_EQ(cycle.first->Equals(alike.first.Get(), &equal), kNestedTooDeeply);
  EXPECT_NE(TakeErrorDescription(), L"");

  // The shallow clone holds the very same partner, so comparing it with the original ends despite
  // the cycle.
  const auto shallow = CloneOf(cycle.first, /*deep=*/false);
  EXPECT_EQ(Get(shallow, &Button::get_PartnerControl).Get(), cycle.second.Get());
  EXPECT_TRUE(Equal(cycle.first, shallow));
}

TEST(ComboBox, OnlyADeepCloneHasAListOfItsOwn) {
  const auto box = Create<ComboBox>(CLSID_ToolbarComboBoxControl);
  const auto list = Get(box, &ComboBox::get_ListItems);
  Ok(list->Add(Bstr(L"100%").Get()));
  // Both clones are taken while the list holds one item. The later Add changes the list that box
  // and shallow share, but not the one in deep.
  const auto deep = CloneOf(box), shallow = CloneOf(box, /*deep=*/false);
  EXPECT_TRUE(Equal(box, deep));
  Ok(list->Add(Bstr(L"200%").Get()));
  EXPECT_FALSE(Equal(box, deep));
  EXPECT_TRUE(Equal(box, shallow));

  // A null list stays null in a deep clone; no empty list is made in its place.
  Ok(box->put_ListItems(nullptr));
  EXPECT_FALSE(Get(CloneOf(box), &ComboBox::get_ListItems));
}

// A class object that cannot make anything.
class RefusingFactory final : public Implements<IClassFactory> {
 public:
  STDMETHODIMP CreateInstance(IUnknown*, REFIID, void** object) override {
    *object = nullptr;
    return E_ACCESSDENIED;
  }
  STDMETHODIMP LockServer(BOOL) override { return S_OK; }
};

TEST(ComboBox, IsMadeWithoutAListWhenNoneCanBeHad) {
  DWORD registration;
  // While this registration lasts, in-process requests for CLSID_Strings reach the refusing
  // factory. It must be revoked below, or later tests in the process would get it too.
  Ok(CoRegisterClassObject(CLSID_Strings, Make<RefusingFactory>()->GetThis(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                           &registration));
  EXPECT_FALSE(Get(Create<ComboBox>(CLSID_ToolbarComboBoxControl), &ComboBox::get_ListItems));
  Ok(CoRevokeClassObject(registration));
}

}  // namespace
}  // namespace vellumar::test
