/*
 * Tests a COM list of strings: its order and index checks, copying, comparison and the way through
 * XML. ListOf and TextsOf convert between the list and a vector, so that whole lists can be
 * compared at once.
 */
#include <string>
#include <vector>

#include "support/client.h"
#include "support/serialization_context.h"
#include "support/xml.h"

namespace vellumar::test {
namespace {

using Texts = std::vector<std::wstring>;

ComPtr<IStrings> ListOf(const Texts& texts) {
  auto list = Create<IStrings>(CLSID_Strings);
  for (const std::wstring& text : texts) Ok(list->Add(Bstr(text).Get()));
  return list;
}

Texts TextsOf(const ComPtr<IStrings>& list) {
  Texts texts;
  for (long i = 0; i < CountOf(list); ++i) {
    // A new Bstr for each turn gives Out an empty place to fill.
    Bstr text;
    Ok(list->get_Item(i, text.Out()));
    texts.emplace_back(text.view());
  }
  return texts;
}

TEST(Strings, KeepsOrderAndChecksTheIndex) {
  const auto list = ListOf({L"b", L"a"});
  // Null is accepted and kept as an empty string, so the valid indexes are 0 to 2.
  Ok(list->Add(nullptr));
  EXPECT_EQ(TextsOf(list), (Texts{L"b", L"a", L""}));

  Bstr text;
  EXPECT_EQ(list->get_Item(-1, text.Out()), DISP_E_BADINDEX);
  EXPECT_EQ(list->get_Item(3, text.Out()), DISP_E_BADINDEX);
  EXPECT_EQ(list->get_Item(0, nullptr), E_POINTER);
  EXPECT_EQ(list->Reserved13(), E_NOTIMPL);
}

TEST(Strings, CopyReplacesWhatTheTargetHeld) {
  const auto list = ListOf({L"a", L"b"});
  // The target is longer than the source, so a string left over from before would show.
  const auto target = ListOf({L"x", L"y", L"z"});
  Ok(list->CopyTo(target.Get(), VARIANT_FALSE));
  const auto clone = CloneOf(list, /*deep=*/false);
  // Adding after the copy shows that neither the target nor the shallow clone shares the source's
  // storage.
  Ok(list->Add(Bstr(L"c").Get()));
  EXPECT_EQ(TextsOf(target), (Texts{L"a", L"b"}));
  EXPECT_EQ(TextsOf(clone), (Texts{L"a", L"b"}));
}

TEST(Strings, EqualsComparesEveryStringInItsPlace) {
  const auto list = ListOf({L"a", L"b"});
  EXPECT_TRUE(Equal(list, ListOf({L"a", L"b"})));
  // The others are shorter, longer by an empty string, in another order, and different only in
  // case.
  for (const Texts& other : {Texts{L"a"}, {L"a", L"b", L""}, {L"b", L"a"}, {L"a", L"B"}}) {
    EXPECT_FALSE(Equal(list, ListOf(other))) << testing::PrintToString(other);
  }
}

TEST(Strings, EmptyStringsKeepTheirPlaceInXml) {
  const Texts texts{L"a<b", L"", L" c "};
  // The context asks for empty strings to be left out, but in a list that would move the later
  // ones up, so all three must be written.
  const auto context = SerializationContext::New(qnSerializationLeaveOutEmpty);
  const auto element = SaveToElement(ListOf(texts).Get(), context->GetThis());
  EXPECT_EQ(ChildNames(element), Texts(3, L"String"));

  // The old string must be gone after loading, not followed by the new ones.
  const auto loaded = ListOf({L"old"});
  Ok(LoadFromXml(loaded.Get(), XmlOf(element)));
  EXPECT_EQ(TextsOf(loaded), texts);
}

}  // namespace
}  // namespace vellumar::test
