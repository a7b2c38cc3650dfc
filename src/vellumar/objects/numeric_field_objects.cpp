/*
 * Adds to a field the texts that a numeric format sets around the value: fixed texts, fills, a
 * prefix and a suffix, some with a reserve text. AppendText composes the display text from the
 * first rendered string and six of these texts, while the reserve texts are only stored and shown
 * to visitors. GetObjectText in the field template finds this AppendText through Self, so both
 * final classes get the composed text. One of them stands on its own and the other fills a cell of
 * a grid.
 */
#include "vellumar/objects/classes.h"
#include "vellumar/objects/field_object_impl.h"
#include "vellumar/objects/in_grid.h"

namespace vellumar {
namespace {

// A field with the texts that a numeric format places around its value.
template <class Self, class... Interfaces>
class IVQNNumericFieldObjectInstanceImpl
    : public IVQNFieldObjectInstanceImpl<Self, Interfaces..., IVQNNumericFieldObjectInstance> {
 public:
  // Hides the method of the field template and does not override it, so a call through a reference
  // to that base would give the value without the texts around it.
  void AppendText(WideStringBuilder& text) const {
    // Later strings are ignored whatever the value type is, unlike in AppendFieldText, where some
    // types go on to further lines.
    const Bstr value = FirstStringOf(this->strings());
    // Without a value nothing is written at all, so a prefix such as "$" does not stand alone for
    // a missing number.
    if (value.empty()) return;
    // With "(" as left text, "**" as left fill, "$" as prefix, "5" as value, "%" as suffix, "*" as
    // right fill and ")" as right text, the result is "(**$5%*)".
    for (const Text* before : {&left_, &left_fill_, &prefix_}) text.AppendString(before->value().Get());
    text.AppendString(value.Get());
    // The mirror image of the order before the value: the suffix stands next to the value and the
    // fixed text at the outer edge.
    for (const Text* after : {&suffix_, &right_fill_, &right_}) text.AppendString(after->value().Get());
  }

  STDMETHODIMP get_FixedLeft(BSTR* value) override { return left_.Get(value); }
  STDMETHODIMP put_FixedLeft(BSTR value) override { return left_.Put(value); }
  STDMETHODIMP get_FixedLeftReserve(BSTR* value) override { return left_reserve_.Get(value); }
  STDMETHODIMP put_FixedLeftReserve(BSTR value) override { return left_reserve_.Put(value); }
  STDMETHODIMP get_FixedRight(BSTR* value) override { return right_.Get(value); }
  STDMETHODIMP put_FixedRight(BSTR value) override { return right_.Put(value); }
  STDMETHODIMP get_FixedRightReserve(BSTR* value) override { return right_reserve_.Get(value); }
  STDMETHODIMP put_FixedRightReserve(BSTR value) override { return right_reserve_.Put(value); }
  STDMETHODIMP get_LeftFill(BSTR* value) override { return left_fill_.Get(value); }
  STDMETHODIMP put_LeftFill(BSTR value) override { return left_fill_.Put(value); }
  STDMETHODIMP get_RightFill(BSTR* value) override { return right_fill_.Get(value); }
  STDMETHODIMP put_RightFill(BSTR value) override { return right_fill_.Put(value); }
  STDMETHODIMP get_Prefix(BSTR* value) override { return prefix_.Get(value); }
  STDMETHODIMP put_Prefix(BSTR value) override { return prefix_.Put(value); }
  STDMETHODIMP get_PrefixReserve(BSTR* value) override { return prefix_reserve_.Get(value); }
  STDMETHODIMP put_PrefixReserve(BSTR value) override { return prefix_reserve_.Put(value); }
  STDMETHODIMP get_Suffix(BSTR* value) override { return suffix_.Get(value); }
  STDMETHODIMP put_Suffix(BSTR value) override { return suffix_.Put(value); }
  STDMETHODIMP get_SuffixReserve(BSTR* value) override { return suffix_reserve_.Get(value); }
  STDMETHODIMP put_SuffixReserve(BSTR value) override { return suffix_reserve_.Put(value); }

  void Properties(auto& visit) {
    using I = IVQNNumericFieldObjectInstance;
    // The field's properties come first and the ten texts follow. Their order differs from the one
    // in AppendText, so a change to one list is no reason to change the other.
    IVQNNumericFieldObjectInstanceImpl::IVQNFieldObjectInstanceImpl::Properties(visit);
    visit(L"FixedLeft", left_, &I::get_FixedLeft, &I::put_FixedLeft);
    visit(L"FixedLeftReserve", left_reserve_, &I::get_FixedLeftReserve, &I::put_FixedLeftReserve);
    visit(L"FixedRight", right_, &I::get_FixedRight, &I::put_FixedRight);
    visit(L"FixedRightReserve", right_reserve_, &I::get_FixedRightReserve, &I::put_FixedRightReserve);
    // The two fills have no reserve text, unlike the fixed texts, the prefix and the suffix.
    visit(L"LeftFill", left_fill_, &I::get_LeftFill, &I::put_LeftFill);
    visit(L"RightFill", right_fill_, &I::get_RightFill, &I::put_RightFill);
    visit(L"Prefix", prefix_, &I::get_Prefix, &I::put_Prefix);
    visit(L"PrefixReserve", prefix_reserve_, &I::get_PrefixReserve, &I::put_PrefixReserve);
    visit(L"Suffix", suffix_, &I::get_Suffix, &I::put_Suffix);
    visit(L"SuffixReserve", suffix_reserve_, &I::get_SuffixReserve, &I::put_SuffixReserve);
  }

 private:
  // Declared as they read from left to right, but the display order is set by the two lists in
  // AppendText and not by this line.
  Text left_, left_fill_, prefix_, suffix_, right_fill_, right_;
  Text left_reserve_, prefix_reserve_, suffix_reserve_, right_reserve_;
};

// Names no further interface, because the template itself adds the numeric one and the field
// template beneath adds its own.
class NumericFieldObjectInstance final : public IVQNNumericFieldObjectInstanceImpl<NumericFieldObjectInstance> {
 public:
  static constexpr auto kKind = qnObjectInstanceKindNumericFieldObject;
};

// InGrid needs accessors for the column and the row, so the grid's interface is passed in as an
// extra one. Column and row are visited last, after the texts.
class NumericFieldObjectInstanceInGrid final
    : public InGrid<
          IVQNNumericFieldObjectInstanceImpl<NumericFieldObjectInstanceInGrid, IVQNNumericFieldObjectInstanceInGrid>> {
 public:
  static constexpr auto kKind = qnObjectInstanceKindNumericFieldObjectInGrid;
};

}  // namespace

// Each class has a class ID and a name of its own, so the field in a grid is a separate class and
// not a mode of the other.
constinit const ClassOf<IVQNNumericFieldObjectInstance> kNumericFieldObjectInstance =
    Define<NumericFieldObjectInstance>(CLSID_NumericFieldObjectInstance, L"NumericFieldObjectInstance");
constinit const ClassOf<IVQNNumericFieldObjectInstanceInGrid> kNumericFieldObjectInstanceInGrid =
    Define<NumericFieldObjectInstanceInGrid>(CLSID_NumericFieldObjectInstanceInGrid,
                                             L"NumericFieldObjectInstanceInGrid");

}  // namespace vellumar
