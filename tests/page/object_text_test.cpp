/*
 * Checks the text that GetObjectText gives for charts, fields, numeric fields and text objects,
 * and how it fails. Fields draw their text from the list set with put_FieldStrings, and
 * FailingList takes the place of that list to make its count or one item fail. Text objects draw
 * theirs from paragraphs of lines, which ElementsOf, Line and AddParagraph build from the inside
 * out. TextOf serves the calls that must succeed; tests of failures call GetObjectText themselves.
 */
#include "com/implements.h"
#include "page/fixtures.h"
#include "support/allocations.h"

namespace vellumar::test {
namespace {

using Texts = std::initializer_list<const wchar_t*>;

// Empty for a null text too, so those that must not be null are checked here.
std::wstring TextOf(const ComPtr<ReportObject>& object) {
  Bstr text;
  Ok(object->GetObjectText(text.Out()));
  EXPECT_NE(text.Get(), nullptr);
  return std::wstring(text.view());
}

TEST(ObjectText, IsNullForAnObjectWithoutText) {
  // text borrows the string that stale owns. Starting from a pointer that isn't null proves that
  // the call writes the null itself.
  Bstr stale(L"stale");
  BSTR text = stale.Get();
  EXPECT_EQ(New(L"ChartObjectInstance")->GetObjectText(&text), S_OK);
  EXPECT_EQ(text, nullptr);
}

TEST(ObjectText, OfAFieldHasEveryStringOnlyForTypesThatWrap) {
  const auto field = New<IVQNFieldObjectInstance>(L"FieldObjectInstance");
  EXPECT_EQ(TextOf(field), L"");
  Ok(field->put_FieldStrings(StringsOf({}).Get()));
  EXPECT_EQ(TextOf(field), L"");

  // The empty string in the middle keeps its place as an empty line: A, a break, nothing, a break,
  // B. Types that don't wrap give the first string alone.
  Ok(field->put_FieldStrings(StringsOf({L"A", L"", L"B"}).Get()));
  const std::pair<FieldValueTypeEnum, const wchar_t*> cases[] = {{qnFieldValueTypeString, L"A\r\n\r\nB"},
                                                                 {qnFieldValueTypePersistentMemo, L"A\r\n\r\nB"},
                                                                 {qnFieldValueTypeTransientMemo, L"A"},
                                                                 {qnFieldValueTypeDate, L"A"}};
  for (const auto& [type, expected] : cases) {
    Ok(field->put_FieldValueType(type));
    EXPECT_EQ(TextOf(field), expected) << type;
  }
}

TEST(ObjectText, OfANumericFieldSurroundsAValueThatIsNotEmpty) {
  const auto field = New<IVQNFieldObjectInstance>(L"NumericFieldObjectInstanceInGrid");
  // The pieces appear as FixedLeft, LeftFill, Prefix, value, Suffix, RightFill, FixedRight, and
  // the reserves w to z leave no trace. With 12 as the first string that makes ABC12DEF; 34 is
  // left out even though the value type is a string.
  Ok(LoadFromXml(field.Get(),
                 L"<F><FixedLeft>A</FixedLeft><LeftFill>B</LeftFill><Prefix>C</Prefix><Suffix>D</Suffix>"
                 L"<RightFill>E</RightFill><FixedRight>F</FixedRight><FixedLeftReserve>w</FixedLeftReserve>"
                 L"<PrefixReserve>x</PrefixReserve><SuffixReserve>y</SuffixReserve>"
                 L"<FixedRightReserve>z</FixedRightReserve><FieldValueType>xsd:string</FieldValueType></F>"));
  EXPECT_EQ(TextOf(field), L"");
  Ok(field->put_FieldStrings(StringsOf({L"12", L"34"}).Get()));
  EXPECT_EQ(TextOf(field), L"ABC12DEF");
  // An empty first string counts as an empty value, so neither 34 nor the surrounding pieces
  // appear.
  Ok(field->put_FieldStrings(StringsOf({L"", L"34"}).Get()));
  EXPECT_EQ(TextOf(field), L"");
}

// A string list whose members fail as it is told.
struct FailingList : Implements<IStrings> {
  STDMETHODIMP Clone(VARIANT_BOOL, IStrings**) override { return E_NOTIMPL; }
  STDMETHODIMP CopyTo(IStrings*, VARIANT_BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP Equals(IStrings*, VARIANT_BOOL*) override { return E_NOTIMPL; }
  STDMETHODIMP get_ClassName(BSTR*) override { return E_NOTIMPL; }
  STDMETHODIMP get_Count(long* count) override {
    *count = 2;
    return failing_index == -1 ? E_ACCESSDENIED : S_OK;
  }
  STDMETHODIMP get_Item(long index, BSTR* item) override {
    *item = nullptr;
    return index == failing_index ? E_ACCESSDENIED : HandOut(L"1", item);
  }
  STDMETHODIMP Reserved13() override { return E_NOTIMPL; }
  STDMETHODIMP Reserved14() override { return E_NOTIMPL; }
  STDMETHODIMP Add(BSTR) override { return E_NOTIMPL; }

  long failing_index = -1;  // -1 fails the count.
};

TEST(ObjectText, OfAFieldFailsWithTheStringThatItNeeds) {
  // The fields below get the string type, so a plain field needs both items and fails with either.
  // A numeric field needs only item 0 and succeeds although item 1 would fail. Both need the
  // count, which -1 makes fail.
  const struct {
    long failing_index;
    HRESULT field, numeric;
  } cases[] = {{-1, E_ACCESSDENIED, E_ACCESSDENIED}, {0, E_ACCESSDENIED, E_ACCESSDENIED}, {1, E_ACCESSDENIED, S_OK}};
  const auto list = Make<FailingList>();
  for (const auto& row : cases) {
    list->failing_index = row.failing_index;
    for (const auto& [name, expected] :
         {std::pair(L"FieldObjectInstance", row.field), std::pair(L"NumericFieldObjectInstanceInGrid", row.numeric)}) {
      SCOPED_TRACE(testing::PrintToString(name + std::to_wstring(row.failing_index)));
      const auto field = New<IVQNFieldObjectInstance>(name);
      Ok(field->put_FieldValueType(qnFieldValueTypeString));
      Ok(field->put_FieldStrings(list->GetThis()));
      Bstr text;
      EXPECT_EQ(field->GetObjectText(text.Out()), expected);
      EXPECT_EQ(text.Get() == nullptr, FAILED(expected));
      EXPECT_EQ(TakeErrorDescription().empty(), SUCCEEDED(expected));
    }
  }
}

// A null text stands for a tab.
ComPtr<IVQNRuntimeParagraphElements> ElementsOf(Texts texts) {
  const auto elements = New<IVQNRuntimeParagraphElements>(L"RuntimeParagraphElements");
  for (const wchar_t* text : texts) {
    const auto element =
        New<IVQNRuntimeParagraphElement>(text ? L"RuntimeParagraphTextElement" : L"RuntimeParagraphTabElement");
    if (text) Ok(As<IVQNRuntimeParagraphTextElement>(element)->put_Text(Bstr(text).Get()));
    Ok(elements->Add(element.Get()));
  }
  return elements;
}

ComPtr<IVQNTextLine> Line(Texts own, std::initializer_list<Texts> tab_units = {}) {
  const auto line = New<IVQNTextLine>(L"TextLine");
  Ok(line->put_ParagraphElements(ElementsOf(own).Get()));
  for (const Texts texts : tab_units) {
    const auto unit = New<IVQNTabUnit>(L"TabUnit");
    Ok(unit->put_ParagraphElements(ElementsOf(texts).Get()));
    Ok(Get(line, &IVQNTextLine::get_TabUnits)->Add(unit.Get()));
  }
  return line;
}

class TextObject : public testing::Test {
 protected:
  using I = IVQNTextObjectInstance;

  // A null line is added as it is, which the test of gaps relies on.
  void AddParagraph(std::initializer_list<ComPtr<IVQNTextLine>> lines) {
    const auto paragraph = New<IVQNRuntimeParagraph>(L"RuntimeParagraph");
    for (const auto& line : lines) Ok(Get(paragraph, &IVQNRuntimeParagraph::get_TextLines)->Add(line.Get()));
    Ok(Get(object_, &I::get_Paragraphs)->Add(paragraph.Get()));
  }

  const ComPtr<I> object_ = New<I>(L"StringFieldObjectInstance");
};

TEST_F(TextObject, SeparatesLinesButNotParagraphs) {
  // The tab adds nothing, so the first line is Aa. The empty line still takes part in the breaks,
  // giving Aa, two breaks and B. The empty paragraph adds nothing, and C follows B directly.
  AddParagraph({Line({L"A", nullptr, L"a"}), Line({}), Line({L"B"})});
  AddParagraph({});
  AddParagraph({Line({L"C"})});
  EXPECT_EQ(TextOf(object_), L"Aa\r\n\r\nBC");
}

TEST_F(TextObject, ReadsTabUnitsOnlyInALineWithoutElements) {
  // The first line has no elements of its own, so its tab units are joined to AB. The second has a
  // tab, which adds no text but is enough to keep its tab unit from being read.
  AddParagraph({Line({}, {{L"A", nullptr}, {L"B"}}), Line({nullptr}, {{L"hidden"}})});
  EXPECT_EQ(TextOf(object_), L"AB\r\n");
}

TEST_F(TextObject, FailsPlainlyAtAGapAndLeavesTheOutValue) {
  const auto expect_failure = [&] {
    // The call must leave the pointer itself alone, so the addresses are compared, not the
    // characters.
    Bstr callers(L"kept");
    BSTR text = callers.Get();
    EXPECT_EQ(object_->GetObjectText(&text), E_FAIL);
    EXPECT_EQ(text, callers.Get());
    EXPECT_EQ(TakeErrorDescription(), L"");
  };
  expect_failure();
  expect_failure();  // The first call has made no paragraphs.
  // Reading the property makes the empty collection that GetObjectText doesn't make; from then on
  // the text is empty instead of a failure.
  Get(object_, &I::get_Paragraphs);
  EXPECT_EQ(TextOf(object_), L"");
  AddParagraph({Line({L"A"}), nullptr});
  expect_failure();
}

TEST_F(TextObject, AnswersAFailureRatherThanATextThatLacksARun) {
  AddParagraph({Line({L"A", L"B"}), Line({}, {{L"C"}})});
  AllocationWatcher watcher;
  bool refused = true;
  // Each round lets granted allocations pass and then refuses one. The loop ends with the first
  // round in which nothing was refused. A round may fail, but one that succeeds must give the
  // whole text.
  for (size_t granted = 0; refused; ++granted) {
    Bstr text;
    watcher.FailAfter(granted, AllocationWatcher::Shortage::kOnce);
    const HRESULT result = object_->GetObjectText(text.Out());
    // Refusals stop before the expectation, which may allocate memory itself.
    refused = watcher.StopFailing();
    if (SUCCEEDED(result)) {
      EXPECT_EQ(text.view(), L"AB\r\nC") << granted;
    }
  }
  // Failed rounds may have left error information on this thread, where a later test would find
  // it.
  SetErrorInfo(0, nullptr);
}

TEST_F(TextObject, SetUpDefaultObjectAppendsAParagraphOfOneLine) {
  Ok(object_->put_VerticalStartOffset(9));
  for (const wchar_t* text : Texts{L"One", nullptr, L"Two"}) Ok(object_->SetUpDefaultObject(Bstr(text).Get()));
  EXPECT_EQ(TextOf(object_), L"OneTwo");
  // The null text adds a paragraph too, though it contributes no characters. The line numbers stay
  // at 1 however many paragraphs there are, and the offset of 9 is reset to 0.
  EXPECT_EQ(CountOf(Get(object_, &I::get_Paragraphs)), 3);
  EXPECT_EQ(Get(object_, &I::get_StartLineNumber), 1);
  EXPECT_EQ(Get(object_, &I::get_EndLineNumber), 1);
  EXPECT_EQ(Get(object_, &I::get_VerticalStartOffset), 0);

  const auto paragraph = ItemAt(Get(object_, &I::get_Paragraphs), 0);
  EXPECT_TRUE(Get(paragraph, &IVQNRuntimeParagraph::get_IndentAndSpacingFormat).Get());
  const auto line = ItemAt(Get(paragraph, &IVQNRuntimeParagraph::get_TextLines), 0);
  const auto element = ItemAt(Get(line, &IVQNTextLine::get_ParagraphElements), 0);
  const auto font = Get(Get(element, &IVQNRuntimeParagraphElement::get_FontColor), &IVQNRuntimeFontColor::get_Font);
  EXPECT_EQ(Get(font, &Font::get_Size).int64, 0);
}

}  // namespace
}  // namespace vellumar::test
