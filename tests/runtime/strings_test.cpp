/*
 * Checks the string helpers: comparing, joining and cutting, the growing buffers, the formatter,
 * the tokenizer, list comparison and the classification of field types and names. Most tests run a
 * table of inputs against expected results, with null, empty and overflowing input among them.
 * Tokens turns a tokenizer's output into a flat list, ScriptedList gives a comparison a fixed
 * outcome, and TypesWhere turns a predicate over value types into the list of numbers it accepts.
 * The difference between a null and an empty BSTR matters in many expectations.
 */
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "runtime/helpers.h"
#include "shared/lib/field_util.h"
#include "shared/lib/kubstr.h"
#include "shared/lib/kubstrbuffer.h"
#include "shared/lib/kubstrformat.h"
#include "shared/lib/string_lists.h"
#include "shared/lib/wide_string_builder.h"
#include "shared/lib/wide_tokenizer.h"
#include "support/client.h"

namespace vellumar::test {
namespace {

using testing::ElementsAre;

TEST(Strings, NullEqualsEmptyAndCaseCountsUnlessIgnored) {
  EXPECT_TRUE(BstrEquals(nullptr, L""));
  EXPECT_FALSE(BstrEquals(L"a", nullptr));
  EXPECT_FALSE(BstrEquals(L"a", L"A"));
  EXPECT_TRUE(BstrEquals(L"a", L"A", true));
}

// The end is exclusive, and -1 means up to the end of the text. Nothing is clamped: an end of 4 on
// three characters gives null, as does an empty range.
TEST(Strings, AreJoinedAndCut) {
  EXPECT_EQ(ConcatToBstr(L"a", nullptr, L"", L"bc").view(), L"abc");
  const struct {
    long start, end;
    const wchar_t* part;
  } cases[] = {{1, -1, L"bc"},  {0, 3, L"abc"},  {1, 2, L"b"},     {3, -1, nullptr}, {1, 1, nullptr},
               {2, 1, nullptr}, {0, 4, nullptr}, {-1, 2, nullptr}, {0, -2, nullptr}};
  for (const auto& [start, end, part] : cases) EXPECT_STREQ(Substring(Bstr(L"abc"), start, end).Get(), part);
  EXPECT_STREQ(Substring(nullptr, 0).Get(), nullptr);
}

TEST(WideStringBuilder, KeepsItsTextWhileItGrowsInDoublingSteps) {
  WideStringBuilder builder;
  builder.AppendString(nullptr);
  std::wstring expected;
  std::vector<size_t> capacities{builder.capacity()};
  while (expected.size() <= 81920) {
    // The pattern repeats after 23 letters, which divides none of the capacities, so a block
    // copied to the wrong place would show.
    expected += static_cast<wchar_t>(L'a' + expected.size() % 23);
    builder.Append(&expected.back(), 1);
    if (builder.capacity() == capacities.back()) continue;
    // Growth comes only with the first character that no longer fits, for example the 256th at a
    // capacity of 255.
    EXPECT_EQ(expected.size(), capacities.back() + 1);
    capacities.push_back(builder.capacity());
  }
  EXPECT_THAT(capacities, ElementsAre(255, 40960, 81920, 163840));
  // The refused growth must leave the text as it was, which the next check confirms.
  EXPECT_THROW(builder.Grow(SIZE_MAX), std::bad_alloc);
  EXPECT_TRUE(builder.c_str() == expected);

  WideStringBuilder at_once;
  // 50000 characters do not fit into 40960, so one append goes straight on to 81920.
  at_once.AppendString(std::wstring(50000, L'x').c_str());
  EXPECT_EQ(at_once.capacity(), 81920u);
}

TEST(BstrBuffer, AppendsAndInsertsEvenItsOwnText) {
  BstrBuffer buffer;
  // An empty buffer accepts a position beyond its end; one with text does not, as position 16 on
  // 15 characters shows below.
  buffer.Insert(9, L"ad");
  buffer.Insert(1, L"bc");
  buffer.Insert(2, nullptr);
  buffer.Insert(4, L"e");
  buffer.AppendChar(L'.');
  // The source lies inside the buffer itself, so its text must survive the buffer growing or
  // shifting. Here "abcde." is doubled, and then its last three characters, "de.", go to the
  // front.
  buffer.Append(buffer.c_str());
  buffer.Insert(0, buffer.c_str() + 9);
  EXPECT_EQ(Raised([&] { buffer.Insert(16, L"x"); }).Error(), E_INVALIDARG);
  EXPECT_EQ(Raised([&] { buffer.Reserve(SIZE_MAX); }).Error(), E_OUTOFMEMORY);
  buffer.Reserve(100);
  EXPECT_EQ(buffer.capacity(), 101u);
  EXPECT_EQ(buffer.Detach().view(), L"de.abcde.abcde.");
  // The first Detach has emptied the buffer, so the second gives null.
  EXPECT_STREQ(buffer.Detach().Get(), nullptr);
}

// The arguments are "%2", -7 and null. Inserted text is not scanned again, so the first stays
// "%2"; null inserts nothing. A number that names no argument stays as written, including 2^32 + 1
// and 2^64 + 1, which would wrap round to 1. Leading zeros do not count.
TEST(BstrFormatter, FillsTheInsertsThatNameAnArgument) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"%1 - %2", L"%2 - -7"},
      {L"%2%1%02", L"-7%2-7"},
      {L"[%3]", L"[]"},
      {L"100%%1 %%%2", L"100%1 %-7"},
      {L"%0 %4 %12 %x %", L"%0 %4 %12 %x %"},
      {L"%4294967297 %18446744073709551617", L"%4294967297 %18446744073709551617"},
      {L"%00000000000000000000000000000000000000002", L"-7"},
      {nullptr, L""}};
  for (const auto& [format, text] : cases) {
    EXPECT_STREQ((BstrFormatter(format) << L"%2" << -7 << nullptr).Format().Get(), text);
  }
  // Both digits are read as one number; taken as %1 and a 2, the result would be "1012".
  BstrFormatter many(L"%12");
  for (long number = 101; number <= 112; ++number) many << number;
  EXPECT_EQ(many.Format().view(), L"112");
}

// Delimiters come in angle brackets.
std::vector<std::wstring> Tokens(WideTokenizer tokenizer) {
  std::vector<std::wstring> tokens;
  std::wstring token;
  for (bool is_delimiter; tokenizer.NextToken(token, is_delimiter);) {
    tokens.push_back(is_delimiter ? L"<" + token + L">" : token);
  }
  return tokens;
}

TEST(WideTokenizer, SplitsOutsideQuotes) {
  // The empty delimiter is ignored, and "::" counts as one delimiter, not two. Two delimiters in a
  // row give no token between them, but an empty pair of quotes does. Quoted parts join the text
  // around them, a doubled quote inside stands for one, and an open quote runs to the end.
  const std::pair<const wchar_t*, std::vector<std::wstring>> cases[] = {
      {L"", {}},
      {L"a, b,,", {L"a", L"<,>", L" b", L"<,>", L"<,>"}},
      {L"a::b:c", {L"a", L"<::>", L"b", L"<:>", L"c"}},
      {L"x'a,b'y,'',''", {L"xa,by", L"<,>", L"", L"<,>", L""}},
      {L"'it''s','open,", {L"it's", L"<,>", L"open,"}}};
  for (const auto& [input, tokens] : cases) EXPECT_EQ(Tokens({input, {L"", L",", L"::", L":"}, L"'", L"''"}), tokens);

  // Without a quote string, quotes are ordinary characters and QuoteText changes nothing.
  WideTokenizer unquoted(L"'a;b,c'", {L",", L";"});
  unquoted.RemoveDelimiter(L",");
  unquoted.RemoveDelimiter(L"absent");
  EXPECT_THAT(Tokens(unquoted), ElementsAre(L"'a", L"<;>", L"b,c'"));
  EXPECT_EQ(unquoted.QuoteText(L"a"), L"a");
}

TEST(WideTokenizer, QuotesAndTrims) {
  const WideTokenizer quoter(L"", {}, L"'", L"''");
  for (const wchar_t* text : {L"", L"'", L"a,'b''"}) {
    // Whatever is quoted must come back as exactly one token, even the empty text and one with a
    // delimiter in it.
    EXPECT_THAT(Tokens({quoter.QuoteText(text), {L","}, L"'", L"''"}), ElementsAre(text));
  }
  EXPECT_EQ(quoter.QuoteText(nullptr), L"");
  EXPECT_EQ(WideTokenizer::TrimText(L" \ta b\r\n"), L"a b");
  EXPECT_EQ(WideTokenizer::TrimText(L"  "), L"");
}

// A string list that can only answer a comparison as it is told to.
struct ScriptedList : Implements<IStrings, ISupportErrorInfo> {
  STDMETHODIMP Equals(IStrings*, VARIANT_BOOL* equal) override {
    *equal = answer;
    // On failure an error object goes to the thread first, so that the description can reach the
    // caller with the result.
    return FAILED(result) ? SetErrorInfoAt(LANG_USER_DEFAULT, result, L"cannot compare") : result;
  }
  // The other methods refuse, so a comparison that relied on them instead of Equals could not
  // succeed.
  STDMETHODIMP Clone(VARIANT_BOOL, IStrings**) override { return E_NOTIMPL; }
  STDMETHODIMP CopyTo(IStrings*, VARIANT_BOOL) override { return E_NOTIMPL; }
  STDMETHODIMP get_ClassName(BSTR*) override { return E_NOTIMPL; }
  STDMETHODIMP get_Count(long*) override { return E_NOTIMPL; }
  STDMETHODIMP get_Item(long, BSTR*) override { return E_NOTIMPL; }
  STDMETHODIMP Reserved13() override { return E_NOTIMPL; }
  STDMETHODIMP Reserved14() override { return E_NOTIMPL; }
  STDMETHODIMP Add(BSTR) override { return E_NOTIMPL; }

  HRESULT result = S_OK;
  VARIANT_BOOL answer = VARIANT_FALSE;
};

TEST(StringLists, TheFirstListDecidesUnlessIdentityDoes) {
  const auto a = Make<ScriptedList>(), b = Make<ScriptedList>();
  EXPECT_TRUE(StringListsEqual(nullptr, nullptr));
  // Identity decides here, as the list's own answer is still false.
  EXPECT_TRUE(StringListsEqual(a.Get(), a.Get()));
  EXPECT_FALSE(StringListsEqual(a.Get(), b.Get()));
  a->answer = VARIANT_TRUE;
  // The second list would still answer false, so the first alone is asked.
  EXPECT_TRUE(StringListsEqual(a.Get(), b.Get()));
  // A missing second list makes them unequal although the first would answer true.
  EXPECT_FALSE(StringListsEqual(a.Get(), nullptr));
  a->result = E_ABORT;
  const _com_error error = Raised([&] { StringListsEqual(a.Get(), b.Get()); });
  EXPECT_EQ(error.Error(), E_ABORT);
  EXPECT_EQ(DescriptionOf(error).view(), L"cannot compare");
}

// The numbers from -1 to 255 for which the function answers the value.
std::vector<int> TypesWhere(auto function, auto value) {
  std::vector<int> types;
  // Starts at -1 and runs to 255, so numbers that stand for no type are tried as well.
  for (int type = -1; type <= 255; ++type) {
    if (function(static_cast<FieldValueTypeEnum>(type)) == value) types.push_back(type);
  }
  return types;
}

TEST(FieldUtil, KnowsTheValueTypes) {
  EXPECT_THAT(TypesWhere(IsNumericValueType, true), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7));
  EXPECT_THAT(TypesWhere(IsDateTimeValueType, true), ElementsAre(9, 10, 15));
  EXPECT_THAT(TypesWhere(IsScalarValueType, true), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15));
  EXPECT_THAT(TypesWhere(ValueTypeSize, 4u), ElementsAre(4, 5, 9, 10));
  EXPECT_THAT(TypesWhere(ValueTypeToVarType, VT_BLOB), ElementsAre(14, 20, 21, 22));
  EXPECT_EQ(ValueTypeToVarType(qnFieldValueTypeOle), VT_ERROR);

  // The way back is not an exact inverse: VT_R4 and VT_R8 share type 6, and types without a
  // counterpart give 255.
  const std::pair<VARTYPE, int> back[] = {{VT_UI2, 3},   {VT_R4, 6},    {VT_R8, 6},   {VT_CY, 7},     {VT_DATE, 15},
                                          {VT_BSTR, 11}, {VT_BLOB, 14}, {VT_I8, 255}, {VT_ERROR, 255}};
  for (const auto& [type, value_type] : back) EXPECT_EQ(VarTypeToValueType(type), value_type);

  // Fixes the first type and lists its partners: currency goes with the numeric types, time with
  // the date and time types, and string only with itself.
  const auto compatible = [](FieldValueTypeEnum a) {
    return TypesWhere([&](FieldValueTypeEnum b) { return AreValueTypesCompatible(a, b); }, true);
  };
  EXPECT_EQ(compatible(qnFieldValueTypeCurrency), TypesWhere(IsNumericValueType, true));
  EXPECT_THAT(compatible(qnFieldValueTypeTime), ElementsAre(9, 10, 15));
  EXPECT_THAT(compatible(qnFieldValueTypeString), ElementsAre(11));
}

TEST(FieldUtil, ClassifiesNamesByTheirForm) {
  // Braces decide before parentheses, so "{t.f(x)}" is 1 although it holds a call. Outside braces
  // the parentheses have to stand in order with a name before them: "a)" and ")(" give 0, like
  // null and empty names.
  const std::pair<const wchar_t*, int> cases[] = {
      {nullptr, 0}, {L"", 0},     {L"{", 0},    {L")(", 0},         {L"a)", 0},          {L"{t.f(x)}", 1},
      {L"{@f}", 2}, {L"{%f}", 2}, {L"{?p}", 3}, {L"pagenumber", 4}, {L"Sum ({t.c})", 5}, {L"GroupName ({t.c})", 6},
      {L"{#r}", 7}};
  for (const auto& [name, kind] : cases) {
    EXPECT_EQ(static_cast<int>(ClassifyFieldName(name)), kind) << testing::PrintToString(name);
  }
}

}  // namespace
}  // namespace vellumar::test
