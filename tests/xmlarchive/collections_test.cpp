/*
 * Checks how a list is written to XML and read back through ItemListArchiveAdapter, with and
 * without a wrapper element. Numbers is the smallest adapter, a vector of longs, so the element
 * order and the choice of elements show directly. The last test uses real text line collections
 * instead, to see whether shared items are still shared after a round trip.
 */
#include "xmlarchive/collections.h"

#include <utility>
#include <vector>

#include "fixtures.h"

namespace vellumar::test {
namespace {

using testing::ElementsAre;

class Numbers : public ItemListArchiveAdapter {
 public:
  explicit Numbers(std::vector<long> initial) : items(std::move(initial)) {}

  long Count() const override { return static_cast<long>(items.size()); }
  void Clear() override { items.clear(); }
  // Appends only, so replacing the old items depends on Clear being called before the first
  // element is loaded.
  void LoadItem(IXMLDOMElement* element, IUnknown*) override { items.push_back(ReadElementTextAs<long>(element)); }
  void SaveItem(IXMLDOMElement* element, IUnknown*, long index) const override {
    WriteElementText(TargetElement(element), items.at(index));
  }

  std::vector<long> items;
};

TEST(Collections, AreWrittenInOrderWithOrWithoutAWrapper) {
  const auto xml = [](const wchar_t* wrapper, const Numbers& numbers) {
    return Written(
        [&](const TargetElement& target) { WriteCollectionProperty(target, wrapper, L"I", numbers, nullptr); });
  };
  EXPECT_EQ(xml(L"", Numbers({1, 2})), L"<I>1</I><I>2</I>");
  EXPECT_EQ(xml(L"W", Numbers({1, 2})), L"<W><I>1</I><I>2</I></W>");
  // An empty list still leaves its wrapper behind.
  EXPECT_EQ(xml(L"W", Numbers({})), L"<W/>");
}

TEST(Collections, ReplaceTheirItemsWithTheElementsOfTheItemName) {
  const SourceElement source = Holding(L"<I>1</I>text<i>8</i><W><I>3</I></W><!--c--><I>2</I>");
  const auto read = [&](const wchar_t* wrapper) {
    Numbers numbers({9});
    ReadCollectionProperty(source, wrapper, L"I", numbers, nullptr);
    return numbers.items;
  };
  EXPECT_THAT(read(L"W"), ElementsAre(3));
  EXPECT_THAT(read(L""), ElementsAre(1, 2));
  // A missing wrapper still empties the list; the initial 9 is gone.
  EXPECT_THAT(read(L"Missing"), ElementsAre());
}

TEST(Collections, ShareAgainTheItemsThatTheySharedWhenSaved) {
  const auto lines = Create<IVQNTextLines>(CLSID_TextLines);
  const auto line = Create<IVQNTextLine>(CLSID_TextLine);
  Ok(line->put_BaseLine(4));
  // Adds the same line twice. Saving and loading use separate contexts, so the XML itself must
  // carry the information that both entries are one object.
  for (int i = 0; i < 2; ++i) Ok(lines->Add(line.Get()));
  const std::wstring xml = SaveToXml(lines.Get(), SerializationContext::New().Get());

  const auto loaded = Create<IVQNTextLines>(CLSID_TextLines);
  Ok(LoadFromXml(loaded.Get(), xml, SerializationContext::New().Get()));
  ASSERT_EQ(CountOf(loaded), 2);
  EXPECT_EQ(ItemAt(loaded, 0).Get(), ItemAt(loaded, 1).Get());
  EXPECT_EQ(Get(ItemAt(loaded, 0), &IVQNTextLine::get_BaseLine), 4);
}

}  // namespace
}  // namespace vellumar::test
