// The other tests here, the fuzzer and the benchmark would all pass with a watcher that saw nothing.

#include <vector>

#include "support/allocations.h"
#include "support/client.h"

namespace vellumar::test {
namespace {

TEST(AllocationWatcher, SeesBothServersAndTaskMemoryButNoOlderBlocks) {
  auto older = Create<IUnknown>(CLSID_ETFFactory);
  Create<IUnknown>(CLSID_ByteArray);
  const AllocationWatcher watcher;
  older.Reset();
  for (const CLSID& clsid : {CLSID_ETFFactory, CLSID_ByteArray}) {
    EXPECT_EQ(watcher.live_blocks(), 0u);
    const auto object = Create<IUnknown>(clsid);
    EXPECT_GT(watcher.live_blocks(), 0u);
  }
  {
    std::vector<Bstr> strings(300'000);
    for (Bstr& string : strings) string = Bstr(L"fives");
    EXPECT_EQ(watcher.live_blocks(), strings.size());
  }
  EXPECT_EQ(watcher.live_bytes(), 0u);
  EXPECT_GT(watcher.peak_bytes(), 3'000'000u);
}

}  // namespace
}  // namespace vellumar::test
