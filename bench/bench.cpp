// Measures the registered DLLs against bounds that hold on any machine: each is a ratio of two things measured here.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

#include "data.h"
#include "support/allocations.h"
#include "support/client.h"
#include "support/xml.h"

namespace vellumar::bench {
namespace {

using namespace test;

constexpr int kStandardObjects = 2'000;
constexpr int kGrowth = 100;

// The work to time. What it makes is released after the clock has stopped.
using Work = std::function<ComPtr<IUnknown>()>;

struct Figures {
  double first, second;
  const char* unit = "ms";
};

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

double Milliseconds(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  const ComPtr<IUnknown> made = work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// In turns, so that whatever else the machine does weighs on both.
Figures TimeInTurns(const Work& first, const Work& second, int rounds) {
  std::vector<double> first_times, second_times;
  for (int round = 0; round < rounds; ++round) {
    first_times.push_back(Milliseconds(first));
    second_times.push_back(Milliseconds(second));
  }
  return {Median(first_times), Median(second_times)};
}

// The time for an item at kGrowth times the size, and at the base size.
Figures TimePerItem(const std::function<Work(int size)>& work_of_size, int base_size, int rounds) {
  const Figures total = TimeInTurns(work_of_size(kGrowth * base_size), work_of_size(base_size), rounds);
  return {1000 * total.first / (kGrowth * base_size), 1000 * total.second / base_size, "us"};
}

ComPtr<IVQNPageObjectInstance> ReadPage(const ComPtr<IVQNEPFFactory>& factory, const VARIANT& data) {
  ComPtr<IVQNPageObjectInstance> page;
  Ok(factory->GetPageObject(data, &page));
  return page;
}

ComPtr<IVQNPageObjectInstance> ReadPage(const StreamBuilder& stream) {
  return ReadPage(Create<IVQNEPFFactory>(CLSID_EPFFactory), stream.ToVariant());
}

// Like a viewer, these keep their factory from one read to the next.
Work PageRead(const StreamBuilder& stream) {
  return [factory = Create<IVQNEPFFactory>(CLSID_EPFFactory), data = stream.ToVariant()] {
    return ReadPage(factory, data);
  };
}

Work TreeRead(const StreamBuilder& stream) {
  return [factory = Create<IVQNETFFactory>(CLSID_ETFFactory), data = stream.ToVariant()] {
    ComPtr<IVQNGroupTree> tree;
    Ok(factory->GetGroupTree(data, &tree));
    return tree;
  };
}

Work DeepClone(const StreamBuilder& stream) {
  return [page = ReadPage(stream)] { return CloneOf(page); };
}

// The elements are empty ones made beforehand, since making a document is no part of saving.
Work Save(const StreamBuilder& stream, int rounds) {
  std::vector<ComPtr<IXMLDOMElement>> elements(rounds);
  std::ranges::generate(elements, NewElement);
  return [page = As<IQNPersistXml>(ReadPage(stream)), elements]() mutable {
    const ComPtr<IXMLDOMElement> element = elements.back();
    elements.pop_back();
    Ok(page->Save(element.Get(), TRUE, nullptr));
    return element;
  };
}

Work Load(const StreamBuilder& stream) {
  ComPtr<IClassFactory> pages;
  Ok(CoGetClassObject(CLSID_PageObjectInstance, CLSCTX_INPROC_SERVER, nullptr, IID_PPV_ARGS(&pages)));
  return [pages, element = ParseXml(SaveToXml(ReadPage(stream).Get()))] {
    ComPtr<IQNPersistXml> page;
    Ok(pages->CreateInstance(nullptr, IID_PPV_ARGS(&page)));
    Ok(page->Load(element.Get(), nullptr));
    return page;
  };
}

Work Parse(const StreamBuilder& stream) {
  return [text = _bstr_t(SaveToXml(ReadPage(stream).Get()).c_str())] {
    const ComPtr<IXMLDOMDocument> document = NewDocument();
    VARIANT_BOOL parsed;
    Ok(document->loadXML(text, &parsed));
    Ok(parsed ? S_OK : E_FAIL);
    return document;
  };
}

// The most that the servers hold during a read, and what the page alone holds after it.
Figures PeakAndPageMemory(const StreamBuilder& stream) {
  const _variant_t data = stream.ToVariant();
  const AllocationWatcher watcher;
  const auto page = ReadPage(Create<IVQNEPFFactory>(CLSID_EPFFactory), data);
  return {watcher.peak_bytes() / 1024.0, watcher.live_bytes() / 1024.0, "KB"};
}

// What is held after many reads on one factory, and after its first.
Figures MemoryAfterReads(int reads) {
  const Work read = PageRead(MixedPage(10, Bookmarks::kOnEveryObject));
  const AllocationWatcher watcher;
  read();
  const double after_first = watcher.live_bytes();
  for (int i = 0; i < reads; ++i) read();
  return {static_cast<double>(watcher.live_bytes()), after_first, "B"};
}

class Report {
 public:
  void AtMost(double bound, const char* name, Figures figures) {
    Row(name, figures, "at most", bound, figures.first <= bound * figures.second);
  }
  void AtLeast(double bound, const char* name, Figures figures) {
    Row(name, figures, "at least", bound, figures.first >= bound * figures.second);
  }
  bool all_met() const { return all_met_; }

 private:
  void Row(const char* name, Figures figures, const char* relation, double bound, bool met) {
    std::printf("%-44s %9.2f / %8.2f %-2s = %5.2f  %-8s %-3g  %s\n", name, figures.first, figures.second, figures.unit,
                figures.first / figures.second, relation, bound, met ? "met" : "MISSED");
    std::fflush(stdout);
    all_met_ = all_met_ && met;
  }

  bool all_met_ = true;
};

bool MeetsEveryBound() {
  const PageBuilder standard = MixedPage(kStandardObjects);
  const PageBuilder bookmarked = MixedPage(kStandardObjects, Bookmarks::kOnEveryObject);
  Report report;
  report.AtMost(2, "page read / deep clone", TimeInTurns(PageRead(standard), DeepClone(standard), 51));
  report.AtLeast(5, "MSXML parsing the saved page / page read", TimeInTurns(Parse(standard), PageRead(standard), 9));
  report.AtMost(2, "page read with bookmarks / without", TimeInTurns(PageRead(bookmarked), PageRead(standard), 51));
  report.AtMost(3, "load / save", TimeInTurns(Load(standard), Save(standard, 5), 5));

  report.AtMost(2, "an object read, of 100,000 / of 1,000",
                TimePerItem([](int size) { return PageRead(MixedPage(size)); }, 1'000, 5));
  report.AtMost(2, "a group read, of 100,000 / of 1,000",
                TimePerItem([](int size) { return TreeRead(TwoLevelTree(size)); }, 1'000, 7));
  report.AtMost(2, "the same in a flat hierarchy",
                TimePerItem([](int size) { return TreeRead(FlatHierarchy(size)); }, 1'000, 7));
  report.AtMost(2, "an object saved, of 10,000 / of 100",
                TimePerItem([](int size) { return Save(MixedPage(size), 3); }, 100, 3));
  report.AtMost(2, "an object loaded, of 10,000 / of 100",
                TimePerItem([](int size) { return Load(MixedPage(size)); }, 100, 3));

  // Last, because watching turns the system's cache of strings off for good.
  report.AtMost(2.5, "peak memory of a read / the finished page", PeakAndPageMemory(standard));
  report.AtMost(1, "memory after 10,000 small reads / after one", MemoryAfterReads(10'000));
  return report.all_met();
}

}  // namespace
}  // namespace vellumar::bench

int main() {
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 2;
  try {
    return vellumar::bench::MeetsEveryBound() ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 2;
  }
}
