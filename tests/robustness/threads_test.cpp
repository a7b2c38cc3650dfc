// Threads that start together, so that they race for whatever the servers set up on first use.

#include <algorithm>
#include <array>
#include <barrier>
#include <string>
#include <thread>
#include <vector>

#include "robustness/new_process.h"
#include "robustness/readers.h"
#include "support/xml.h"

namespace vellumar::test {
namespace {

constexpr int kThreads = 8;

// What one thread made. The servers' objects are plain pointers, so another thread may look once this one has ended.
struct Work {
  PageReader::Result page;
  TreeReader::Result tree;
  std::wstring xml, refusal;

  bool operator==(const Work& other) const {
    return Equal(page, other.page) && Equal(tree, other.tree) && xml == other.xml && refusal == other.refusal;
  }
};

Work DoWork() {
  const PageReader pages;
  Work work{pages.Read(EveryTagPage().ToVariant()), TreeReader().Read(SampleTree().ToVariant()), {}, {}};

  const auto loaded = Create<IUnknown>(CLSID_PageObjectInstance);
  Ok(LoadFromXml(loaded.Get(), SaveToXml(CloneOf(pages.Read(SmallPage().ToVariant())).Get())));
  work.xml = SaveToXml(loaded.Get());

  PageReader::Result none;
  pages.TryRead(StreamBuilder().Record(tag::kSection).ToVariant(), none);
  work.refusal = TakeErrorDescription();
  return work;
}

bool ColdThreadsAgree() {
  if (GetModuleHandleW(L"vellumar.dll")) return false;
  std::array<Work, kThreads> works;
  std::barrier start(kThreads);
  std::vector<std::jthread> threads;
  for (Work& work : works) {
    threads.emplace_back([&] {
      Ok(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
      start.arrive_and_wait();
      work = DoWork();
      CoUninitialize();
    });
  }
  threads.clear();
  const Work alone = DoWork();
  return !alone.refusal.empty() && std::ranges::count(works, alone) == kThreads;
}

TEST(Threads, AgreeFromAColdStart) {
  if (IsEmulated()) GTEST_SKIP() << "The emulator cannot run several threads.";
  for (int round = 0; round < 5; ++round) ExpectInNewProcess(ColdThreadsAgree);
}

}  // namespace
}  // namespace vellumar::test
