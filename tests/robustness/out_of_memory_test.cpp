// Each allocation of a call is refused in turn. The call must fail or be right, and leak nothing.

#include <functional>
#include <string>

#include "robustness/new_process.h"
#include "robustness/readers.h"
#include "shared/lib/variant_util.h"
#include "support/allocations.h"
#include "support/xml.h"

namespace vellumar::test {
namespace {

using Shortage = AllocationWatcher::Shortage;

// Makes a call while memory is short, and answers whether it succeeded.
using Starve = std::function<bool(const std::function<HRESULT()>& call)>;

// The emulator is slow, so it goes through a long call in strides.
size_t NextCount(size_t granted) { return granted + (IsEmulated() && granted >= 20 ? 7 : 1); }

// Runs the trial once for each allocation of the one call that it starves, and that for both kinds of shortage.
void FailEachAllocation(const std::function<void(const Starve&)>& trial) {
  AllocationWatcher watcher;
  trial([](const auto& call) { return SUCCEEDED(call()); });
  const size_t kept = watcher.live_blocks();  // What any number of calls leave in caches is no leak.
  for (const Shortage shortage : {Shortage::kOnce, Shortage::kLasting}) {
    bool refused = true;
    for (size_t granted = 0; refused; granted = NextCount(granted)) {
      SCOPED_TRACE((shortage == Shortage::kOnce ? "one refusal after " : "no memory after ") + std::to_string(granted));
      trial([&](const auto& call) {
        watcher.FailAfter(granted, shortage);
        const HRESULT result = call();
        refused = watcher.StopFailing();
        EXPECT_TRUE(refused || SUCCEEDED(result));
        EXPECT_TRUE(refused || granted > 0) << "The call was not seen to allocate.";
        return SUCCEEDED(result);
      });
      SetErrorInfo(0, nullptr);
      EXPECT_EQ(watcher.live_blocks(), kept);
      if (testing::Test::HasFailure()) return;
    }
  }
}

template <class Reader>
void FailEachAllocationOfARead(const VARIANT& data) {
  const auto expected = Reader().Read(data);
  FailEachAllocation([&](const Starve& starve) {
    const Reader reader;
    typename Reader::Result result;
    if (!starve([&] { return reader.TryRead(data, result); })) {
      EXPECT_FALSE(result);
      result = reader.Read(data);
    }
    EXPECT_TRUE(Equal(result, expected));
  });
}

TEST(OutOfMemory, PageRead) { FailEachAllocationOfARead<PageReader>(EveryTagPage().ToVariant()); }

TEST(OutOfMemory, TreeRead) { FailEachAllocationOfARead<TreeReader>(SampleTree().ToVariant()); }

void FailEachAllocationOfAClone(const ComPtr<IUnknown>& original) {
  FailEachAllocation([&](const Starve& starve) {
    ComPtr<IUnknown> clone;
    const bool cloned = starve([&] { return As<IQNCloneable>(original)->Clone(VARIANT_TRUE, &clone); });
    EXPECT_TRUE(cloned ? Equal(original, clone) : !clone);
  });
}

TEST(OutOfMemory, PageClone) { FailEachAllocationOfAClone(PageReader().Read(EveryTagPage().ToVariant())); }

TEST(OutOfMemory, TreeClone) { FailEachAllocationOfAClone(TreeReader().Read(SampleTree().ToVariant())); }

TEST(OutOfMemory, Compare) {
  const auto page = PageReader().Read(SmallPage().ToVariant());
  FailEachAllocation([&](const Starve& starve) {
    const auto first = CloneOf(page), second = CloneOf(page);
    VARIANT_BOOL equal = VARIANT_FALSE;
    if (starve([&] { return first->Equals(second.Get(), &equal); })) {
      EXPECT_TRUE(equal);
    }
    EXPECT_TRUE(Equal(first, second));
  });
}

TEST(OutOfMemory, Save) {
  const auto page = As<IQNPersistXml>(PageReader().Read(SmallPage().ToVariant()));
  const std::wstring expected = SaveToXml(page.Get());
  FailEachAllocation([&](const Starve& starve) {
    const auto element = NewElement();
    const bool saved = starve([&] { return page->Save(element.Get(), TRUE, nullptr); });
    EXPECT_TRUE(!saved || XmlOf(element) == expected);
  });
}

TEST(OutOfMemory, Load) {
  const auto element = SaveToElement(PageReader().Read(SmallPage().ToVariant()).Get());
  const std::wstring expected = XmlOf(element);
  FailEachAllocation([&](const Starve& starve) {
    const auto page = Create<IQNPersistXml>(CLSID_PageObjectInstance);
    const auto load = [&] { return page->Load(element.Get(), nullptr); };
    if (!starve(load)) Ok(load());
    EXPECT_TRUE(SaveToXml(page.Get()) == expected);
  });
}

TEST(OutOfMemory, APropertyKeepsItsValue) {
  using INode = IVQNGroupTreeNode;
  const Bstr names[] = {Bstr(L"old"), Bstr(L"new")};
  const Variant paths[] = {MakeArray<long>(VT_I4, {{1}}), MakeArray<long>(VT_I4, {{2, 3}})};
  FailEachAllocation([&](const Starve& starve) {
    const auto node = Create<INode>(CLSID_GroupTreeNode);
    Ok(node->put_GroupName(names[0].Get()));
    Ok(node->put_GroupPath(paths[0]));
    bool name_put = false, path_put = false, name_got = false, path_got = false;
    Bstr name;
    Variant path;
    starve([&] {
      name_put = SUCCEEDED(node->put_GroupName(names[1].Get()));
      path_put = SUCCEEDED(node->put_GroupPath(paths[1]));
      name_got = SUCCEEDED(node->get_GroupName(name.Out()));
      path_got = SUCCEEDED(node->get_GroupPath(path.Out()));
      return S_OK;
    });
    EXPECT_EQ(name.view(), name_got ? names[name_put].view() : L"");
    EXPECT_TRUE(path_got ? VariantEquals(path, paths[path_put]) : path.vt == VT_EMPTY);
    EXPECT_EQ(Get(node, &INode::get_GroupName), names[name_put].view());
    EXPECT_TRUE(VariantEquals(Get(node, &INode::get_GroupPath), paths[path_put]));
  });
}

// The C++ runtime sets itself up for the first exception, and the servers for the first of many other things.
TEST(OutOfMemory, FromTheFirstCallOfAProcess) {
  ExpectInNewProcess([] {
    const _variant_t data = SmallPage().ToVariant();
    const PageReader reader;
    AllocationWatcher watcher;
    PageReader::Result page;
    for (size_t granted = 0; !page && granted < 10'000; ++granted) {
      watcher.FailAfter(granted, Shortage::kLasting);
      reader.TryRead(data, page);
      watcher.StopFailing();
    }
    return Equal(page, reader.Read(data));
  });
}

}  // namespace
}  // namespace vellumar::test
