// Whatever the readers accept, and whatever a caller ties into a circle, fits the stack of an ordinary program.

#include <functional>
#include <vector>

#include "robustness/readers.h"
#include "shared/lib/nesting.h"
#include "support/xml.h"

namespace vellumar::test {
namespace {

class SmallStack : public testing::Test {
  void SetUp() override {
    MEMORY_BASIC_INFORMATION region{};
    VirtualQuery(&region, &region, sizeof region);
    const ptrdiff_t left = reinterpret_cast<char*>(&region) - static_cast<char*>(region.AllocationBase);
    ASSERT_LE(left, 1024 * 1024);
  }
};

// What the reader makes of the deepest data that it accepts.
template <class Reader>
auto Deepest(auto write) {
  const Reader reader;
  uint16_t depth = 1;
  for (typename Reader::Result result; SUCCEEDED(reader.TryRead(write(depth + 1).ToVariant(), result));) ++depth;
  EXPECT_THAT(TakeErrorDescription(), testing::HasSubstr(L"nested"));
  return reader.Read(write(depth).ToVariant());
}

// Pages that each embed the next. The last has the longest way down that XML can hold: to a font in an OLAP grid.
PageBuilder NestedPages(uint16_t depth) {
  PageBuilder data;
  data.FontColor();
  data.ObjectFormat();
  data.Report();
  const page::Index text = data.DefineText({L"Text"});
  for (page::Index nested = 0; nested <= depth; ++nested) {
    data.Page();
    data.Section();
    if (nested < depth) data.Subreport({}, nested);
  }
  data.Grid({.frame = {{100, 200, 500, 300}}});
  data.Label({150, 240}, {0, 0}, {0, 0});
  data.Object(tag::kHead, {});
  data.BeginText({.definition = text, .cell = page::Cell()});
  data.Lines({L"line"});
  return data;
}

// A tab unit adds two levels, but has an array that XML cannot hold.
PageBuilder NestedPagesWithTabUnit(uint16_t depth) {
  PageBuilder data = NestedPages(depth);
  data.TabUnit(page::kLeft, 0);
  data.Run(L"deepest");
  return data;
}

TreeBuilder NestedLevels(uint16_t depth) {
  TreeBuilder data = TreeBuilder().Header(depth);
  for (int level = 1; level <= depth; ++level) data.Group(L"g", std::vector<int32_t>(level));
  return data;
}

TreeBuilder NestedHierarchy(uint16_t depth) {
  TreeBuilder data = TreeBuilder().Header(1);
  for (uint16_t step = 0; step < depth; ++step) data.Member(L"g", {step}, step);
  return data;
}

TEST_F(SmallStack, HoldsTheDeepestPages) {
  const auto saved = Deepest<PageReader>(NestedPages);
  const auto loaded = Create<IQNPersistXml>(CLSID_PageObjectInstance);
  Ok(loaded->Load(SaveToElement(saved.Get()).Get(), nullptr));
  EXPECT_TRUE(Equal(saved, loaded));

  const auto page = Deepest<PageReader>(NestedPagesWithTabUnit);
  EXPECT_TRUE(Equal(page, CloneOf(page)));
  EXPECT_EQ(TrySave(page.Get()), DISP_E_TYPEMISMATCH);
}

TEST_F(SmallStack, HoldsTheDeepestTrees) {
  for (const auto write : {NestedLevels, NestedHierarchy}) {
    const auto tree = Deepest<TreeReader>(write);
    EXPECT_TRUE(Equal(tree, CloneOf(tree)));
  }
}

// An object that contains itself for as long as this lives.
class Circle {
 public:
  // `link` makes the object contain the given one, or none.
  Circle(ComPtr<IUnknown> object, std::function<void(IUnknown*)> link) : object_(object), link_(std::move(link)) {
    link_(object_.Get());
  }
  Circle(const Circle&) = delete;
  ~Circle() { link_(nullptr); }

  ComPtr<IQNCloneable> object() const { return As<IQNCloneable>(object_); }

 private:
  const ComPtr<IUnknown> object_;
  const std::function<void(IUnknown*)> link_;
};

Circle PageInItsSubreport() {
  const auto page = PageReader().Read(NestedPages(1).ToVariant());
  const auto section = ItemAt(Get(page, &IVQNPageObjectInstance::get_SectionInstances), 0);
  const auto subreport =
      As<IVQNSubreportObjectInstance>(ItemAt(Get(section, &IVQNSectionInstance::get_ReportObjectInstances), 0));
  return {page, [=](IUnknown* inner) { subreport->put_SubreportPageObject(As<IVQNPageObjectInstance>(inner).Get()); }};
}

Circle NodeAmongItsSubgroups() {
  const auto node = Create<IVQNGroupTreeNode>(CLSID_GroupTreeNode);
  Ok(node->AddSubgroup(CloneOf(node).Get()));
  const auto subgroups = Get(node, &IVQNGroupTreeNode::get_SubGroupNodes);
  return {node, [=](IUnknown* inner) { subgroups->put_Item(0, As<IVQNGroupTreeNode>(inner).Get()); }};
}

// The way down through a VARIANT has more calls for each object.
Circle NodeAsItsPath() {
  const auto node = Create<IVQNGroupTreeNode>(CLSID_GroupTreeNode);
  return {node, [=](IUnknown* inner) { node->put_GroupPath(_variant_t(inner)); }};
}

TEST_F(SmallStack, HoldsACycleUntilItIsFoundOut) {
  for (const auto make : {PageInItsSubreport, NodeAmongItsSubgroups, NodeAsItsPath}) {
    const Circle first = make(), second = make();
    ComPtr<IUnknown> clone;
    VARIANT_BOOL equal;
    // An object in a VARIANT is shared with the clone.
    EXPECT_EQ(first.object()->Clone(VARIANT_TRUE, &clone), make == NodeAsItsPath ? S_OK : kNestedTooDeeply);
    EXPECT_EQ(first.object()->Equals(second.object().Get(), &equal), kNestedTooDeeply);
    EXPECT_EQ(TrySave(first.object().Get()), kNestedTooDeeply);
  }
}

}  // namespace
}  // namespace vellumar::test
