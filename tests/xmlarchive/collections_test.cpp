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
  EXPECT_THAT(read(L"Missing"), ElementsAre());
}

}  // namespace
}  // namespace vellumar::test
