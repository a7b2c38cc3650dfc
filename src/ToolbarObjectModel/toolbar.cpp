/*
 * Implements a toolbar as a COM object that stores a position, a size, style names and a reference
 * to a separate collection of controls. Simple properties go straight to their fields, where a
 * number and its unit are held side by side but set separately. The one larger operation inserts
 * the controls of another collection into the toolbar's own; its helpers raise errors, so they
 * have to run inside AtBoundary. The toolbar and the collection are each creatable, and a caller
 * joins them through put_Controls.
 */
#include "ToolbarObjectModel/classes.h"
#include "ToolbarObjectModel/measure.h"
#include "vellumar/common/collection.h"

namespace vellumar {
namespace {

// The controls of a toolbar, in order.
class ToolbarControls final
    : public IVQNCollectionImpl<
          Cloneable<ToolbarControls, IVQNToolbarControls, IDispatch, ISupportErrorInfo, IConnectionPointContainer>,
          IVQNToolbarControlBase> {};

// Raises when get_Count fails, so a caller needs no check but must be ready for the error.
long CountOf(IVQNToolbarControls& controls) {
  long count = 0;
  CheckHResultAt(controls.get_Count(&count));
  return count;
}

// What was inserted before a failure stays.
void InsertAll(IVQNToolbarControls& target, long index, ComPtr<IVQNToolbarControls> source) {
  // A collection that is inserted into itself would shift under the loop.
  if (IsSameObject(&target, source.Get())) CheckHResultAt(target.Clone(VARIANT_FALSE, source.ReleaseAndGetAddressOf()));
  // Read once, after a possible swap for the clone, so the loop's end stays fixed while the target
  // grows.
  const long count = CountOf(*source.Get());
  for (long i = 0; i < count; ++i) {
    ComPtr<IVQNToolbarControlBase> control;
    CheckHResultAt(source->get_Item(i, &control));
    // Adding i keeps the source's order: three controls inserted at index 2 land at 2, 3 and 4.
    CheckHResultAt(target.Insert(index + i, control.Get()));
  }
}

// A viewer's toolbar: its place, size and style, and its controls once a caller has given it a collection.
class Toolbar final : public Implements<IVQNToolbar, IDispatch, ISupportErrorInfo, IConnectionPointContainer> {
 public:
  STDMETHODIMP get_Left(double* value) override { return left_.number.Get(value); }
  STDMETHODIMP put_Left(double value) override { return left_.number.Put(value); }
  STDMETHODIMP get_Top(double* value) override { return top_.number.Get(value); }
  STDMETHODIMP put_Top(double value) override { return top_.number.Put(value); }
  STDMETHODIMP get_Width(double* value) override { return width_.number.Get(value); }
  STDMETHODIMP put_Width(double value) override { return width_.number.Put(value); }
  STDMETHODIMP get_Height(double* value) override { return height_.number.Get(value); }
  STDMETHODIMP put_Height(double value) override { return height_.number.Put(value); }
  STDMETHODIMP get_LeftUnit(BSTR* value) override { return left_.unit.Get(value); }
  STDMETHODIMP put_LeftUnit(BSTR value) override { return left_.unit.Put(value); }
  STDMETHODIMP get_TopUnit(BSTR* value) override { return top_.unit.Get(value); }
  STDMETHODIMP put_TopUnit(BSTR value) override { return top_.unit.Put(value); }
  STDMETHODIMP get_WidthUnit(BSTR* value) override { return width_.unit.Get(value); }
  STDMETHODIMP put_WidthUnit(BSTR value) override { return width_.unit.Put(value); }
  STDMETHODIMP get_HeightUnit(BSTR* value) override { return height_.unit.Get(value); }
  STDMETHODIMP put_HeightUnit(BSTR value) override { return height_.unit.Put(value); }
  STDMETHODIMP get_Controls(IVQNToolbarControls** value) override { return controls_.Get(value); }
  STDMETHODIMP put_Controls(IVQNToolbarControls* value) override { return controls_.Put(value); }
  STDMETHODIMP get_StyleClassName(BSTR* value) override { return style_class_.Get(value); }
  STDMETHODIMP put_StyleClassName(BSTR value) override { return style_class_.Put(value); }
  STDMETHODIMP get_VerticalAlignment(BSTR* value) override { return vertical_alignment_.Get(value); }
  STDMETHODIMP put_VerticalAlignment(BSTR value) override { return vertical_alignment_.Put(value); }

  STDMETHODIMP GetLeftAndUnit(BSTR* text) override { return left_.GetText(text); }
  STDMETHODIMP GetTopAndUnit(BSTR* text) override { return top_.GetText(text); }
  STDMETHODIMP GetWidthAndUnit(BSTR* text) override { return width_.GetText(text); }
  STDMETHODIMP GetHeightAndUnit(BSTR* text) override { return height_.GetText(text); }

  STDMETHODIMP InsertToolbarAt(long index, IVQNToolbarControls* controls) override {
    if (!controls || index < 0) return E_INVALIDARG;
    // Holds a reference for the whole call, so the collection outlives a put_Controls that
    // replaces it meanwhile.
    const ComPtr<IVQNToolbarControls> own = controls_.value();
    // A new toolbar has no collection, and none is made here: the caller has to put one first.
    if (!own) return E_FAIL;
    return AtBoundary<Boundary::kGuarded>([&] {
      // An index equal to the count is valid and appends. With three controls, 3 is accepted and 4
      // gives E_INVALIDARG.
      if (index > CountOf(*own.Get())) return E_INVALIDARG;
      InsertAll(*own.Get(), index, controls);
      return S_OK;
    });
  }

 private:
  static Measure Pixels(double number) { return {number, Text(L"px")}; }

  Child<IVQNToolbarControls> controls_;
  // A new toolbar is 800 by 60 pixels at the origin. Each measure has its own unit text, so
  // changing one unit leaves the others alone.
  Measure width_ = Pixels(800), height_ = Pixels(60), left_ = Pixels(0), top_ = Pixels(0);
  Text style_class_{L"qntoolbar"};
  Text vertical_alignment_;
};

}  // namespace

constinit const ClassOf<IVQNToolbar> kToolbar = Define<Toolbar>(CLSID_Toolbar, L"Toolbar");
constinit const ClassOf<IVQNToolbarControls> kToolbarControls =
    Define<ToolbarControls>(CLSID_ToolbarControls, L"ToolbarControls");

}  // namespace vellumar
