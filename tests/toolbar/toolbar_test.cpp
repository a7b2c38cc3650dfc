/*
 * Tests how a toolbar formats its measures as text and how it inserts another collection's
 * controls into its own. Labels builds a collection from a string of letters and NamesOf turns one
 * back into such a string, so an expected order can be read directly from the text. ToolbarWith
 * attaches a collection without copying it, which lets the tests watch the caller's own pointer
 * for changes. BrokenControls provides the failures that a well-behaved collection does not
 * produce.
 */
#include <cfloat>
#include <clocale>
#include <string>
#include <string_view>

#include "support/client.h"
#include "vellumar/common/collection.h"

namespace vellumar::test {
namespace {

// One label for each letter, named by it.
ComPtr<IVQNToolbarControls> Labels(std::wstring_view names) {
  auto controls = Create<IVQNToolbarControls>(CLSID_ToolbarControls);
  for (size_t i = 0; i < names.size(); ++i) {
    const auto label = Create<IVQNToolbarControlBase>(CLSID_ToolbarLabelControl);
    Ok(label->put_Name(Bstr(names.substr(i, 1)).Get()));
    Ok(controls->Add(label.Get()));
  }
  return controls;
}

// Joins the names in index order, so one comparison checks the number of controls, their identity
// by name and their positions.
std::wstring NamesOf(const ComPtr<IVQNToolbarControls>& controls) {
  std::wstring names;
  for (long i = 0; i < CountOf(controls); ++i) names += Get(ItemAt(controls, i), &IVQNToolbarControlBase::get_Name);
  return names;
}

ComPtr<IVQNToolbar> ToolbarWith(IVQNToolbarControls* controls) {
  auto toolbar = Create<IVQNToolbar>(CLSID_Toolbar);
  Ok(toolbar->put_Controls(controls));
  return toolbar;
}

// A caller's own collection, whose Count fails or promises more than there is.
class BrokenControls final
    : public IVQNCollectionImpl<Cloneable<BrokenControls, IVQNToolbarControls, IDispatch>, IVQNToolbarControlBase> {
 public:
  explicit BrokenControls(HRESULT count_result) : count_result_(count_result) {}

  // Reports 2 whatever was added. With S_OK and one control inside, a reader runs past the end;
  // with a failure code, the 2 must be ignored.
  STDMETHODIMP get_Count(long* count) override {
    *count = 2;
    return count_result_;
  }

 private:
  const HRESULT count_result_;
};

std::wstring TopText(double number, const wchar_t* unit) {
  const auto toolbar = Create<IVQNToolbar>(CLSID_Toolbar);
  Ok(toolbar->put_Top(number));
  Ok(toolbar->put_TopUnit(Bstr(unit).Get()));
  return Get(toolbar, &IVQNToolbar::GetTopAndUnit);
}

TEST(ValueAndUnit, HasOneDecimalAndIsWholeForAnyNumber) {
  EXPECT_EQ(TopText(12.34, L"pt"), L"12.3pt");
  // Rounding carries into the whole part: 99.96 becomes 100.0.
  EXPECT_EQ(TopText(99.96, L"%"), L"100.0%");
  EXPECT_EQ(TopText(-5, L""), L"-5.0");
  // A null unit is accepted and adds nothing after the number.
  EXPECT_EQ(TopText(1e-300, nullptr), L"0.0");

  const std::wstring longest = TopText(-DBL_MAX, L"px");
  // One sign, the 309 digits before the point, and the four characters ".0px". The number is
  // written in full, never with an exponent, so a buffer for it must hold at least this much.
  EXPECT_EQ(longest.size(), 1u + 309 + 4);
  EXPECT_TRUE(longest.starts_with(L"-17976931348623157"));
  EXPECT_TRUE(longest.ends_with(L"858368.0px"));
}

TEST(ValueAndUnit, PairsEachMeasureWithItsOwnUnit) {
  const auto toolbar = Create<IVQNToolbar>(CLSID_Toolbar);
  Ok(toolbar->put_Left(1));
  Ok(toolbar->put_HeightUnit(Bstr(L"em").Get()));
  // Only Left was set, so px is the unit a toolbar starts with. The 60 in the next line is
  // likewise its initial height.
  EXPECT_EQ(Get(toolbar, &IVQNToolbar::GetLeftAndUnit), L"1.0px");
  EXPECT_EQ(Get(toolbar, &IVQNToolbar::GetHeightAndUnit), L"60.0em");

  const auto label = Create<IVQNToolbarControlBase>(CLSID_ToolbarLabelControl);
  Ok(label->put_Height(2));
  Ok(label->put_WidthUnit(Bstr(L"%").Get()));
  // A control starts differently from a toolbar: its width is 0, and its height has no unit.
  EXPECT_EQ(Get(label, &IVQNToolbarControlBase::GetWidthAndUnit), L"0.0%");
  EXPECT_EQ(Get(label, &IVQNToolbarControlBase::GetHeightAndUnit), L"2.0");
}

TEST(ValueAndUnit, IgnoresTheLocaleOfTheHost) {
  // The locale belongs to the whole process. It is set back at the end, because later tests would
  // otherwise run with a decimal comma.
  ASSERT_NE(std::setlocale(LC_NUMERIC, "German"), nullptr);
  EXPECT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(TopText(1234.5, L"px"), L"1234.5px");
  std::setlocale(LC_NUMERIC, "C");
}

TEST(Toolbar, TakesAPlainWideStringUpToItsFirstNul) {
  // A plain array has no length prefix as a BSTR has, so the setter must find the end by the first
  // NUL and keep just "em".
  wchar_t plain[] = L"em\0rest";
  const auto toolbar = Create<IVQNToolbar>(CLSID_Toolbar);
  Ok(toolbar->put_WidthUnit(plain));
  EXPECT_EQ(Get(toolbar, &IVQNToolbar::GetWidthAndUnit), L"800.0em");
}

TEST(InsertToolbarAt, SharesTheControlsFromTheIndexOn) {
  const auto own = Labels(L"ab"), given = Labels(L"xy");
  const auto toolbar = ToolbarWith(own.Get());
  Ok(toolbar->InsertToolbarAt(1, given.Get()));
  // After the first call the collection is "axyb", so 4 equals its count and the insertion
  // appends.
  Ok(toolbar->InsertToolbarAt(4, Labels(L"z").Get()));
  Ok(toolbar->InsertToolbarAt(0, Labels(L"").Get()));
  EXPECT_EQ(NamesOf(own), L"axybz");
  EXPECT_EQ(NamesOf(given), L"xy");
  EXPECT_EQ(ItemAt(own, 1).Get(), ItemAt(given, 0).Get());
}

TEST(InsertToolbarAt, InsertsItsOwnCollectionAsItWasAtTheStart) {
  const auto own = Labels(L"abc");
  // The result is "a" + "abc" + "bc". Reading the source live would meet the controls just
  // inserted and give another order.
  Ok(ToolbarWith(own.Get())->InsertToolbarAt(1, own.Get()));
  EXPECT_EQ(NamesOf(own), L"aabcbc");
  EXPECT_EQ(ItemAt(own, 0).Get(), ItemAt(own, 1).Get());
}

TEST(InsertToolbarAt, ChecksItsArgumentsBeforeItsCollection) {
  const auto given = Labels(L"x");
  // These toolbars have no collection, yet a null argument or a negative index is reported first;
  // only valid arguments get as far as E_FAIL.
  EXPECT_EQ(ToolbarWith(nullptr)->InsertToolbarAt(0, nullptr), E_INVALIDARG);
  EXPECT_EQ(ToolbarWith(nullptr)->InsertToolbarAt(-1, given.Get()), E_INVALIDARG);
  EXPECT_EQ(ToolbarWith(nullptr)->InsertToolbarAt(0, given.Get()), E_FAIL);
  // The index is checked against the count of 1 even though there is nothing to insert.
  EXPECT_EQ(ToolbarWith(Labels(L"a").Get())->InsertToolbarAt(2, Labels(L"").Get()), E_INVALIDARG);
}

TEST(InsertToolbarAt, ReportsAFailingCollectionAndKeepsWhatItInserted) {
  const auto own = Labels(L"a");
  const auto uncountable = Make<BrokenControls>(E_ACCESSDENIED);
  EXPECT_EQ(ToolbarWith(uncountable.Get())->InsertToolbarAt(0, own.Get()), E_ACCESSDENIED);
  EXPECT_EQ(ToolbarWith(own.Get())->InsertToolbarAt(0, uncountable.Get()), E_ACCESSDENIED);
  EXPECT_NE(TakeErrorDescription(), L"");

  const auto one_short = Make<BrokenControls>(S_OK);
  Ok(one_short->Add(ItemAt(Labels(L"x"), 0).Get()));
  // The first control goes in and fetching the second fails. There is no rollback, so x stays in
  // front of a.
  EXPECT_EQ(ToolbarWith(own.Get())->InsertToolbarAt(0, one_short.Get()), DISP_E_BADINDEX);
  EXPECT_EQ(NamesOf(own), L"xa");
}

TEST(ToolbarControls, OnlyADeepCloneHasControlsOfItsOwn) {
  const auto controls = Labels(L"a");
  Ok(controls->Add(Create<IVQNToolbarControlBase>(CLSID_ToolbarButtonControl).Get()));
  const auto deep = CloneOf(controls);
  EXPECT_TRUE(Equal(controls, deep));
  // Index 1 is the button. The deep clone has a different object there, and it still answers the
  // button interface.
  EXPECT_NE(ItemAt(deep, 1).Get(), ItemAt(controls, 1).Get());
  EXPECT_TRUE(As<IVQNToolbarButtonControl>(ItemAt(deep, 1)));
  EXPECT_EQ(ItemAt(CloneOf(controls, /*deep=*/false), 1).Get(), ItemAt(controls, 1).Get());
}

}  // namespace
}  // namespace vellumar::test
