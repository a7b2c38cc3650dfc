// The factory from call to call, and the outside components that it creates.

#include <atomic>
#include <optional>
#include <thread>

#include "epf/pages.h"
#include "shared/lib/variant_util.h"
#include "support/substitute.h"

namespace vellumar::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

TEST(EPFFactory, TakesAnArrayOfBytesAlsoByReference) {
  const Factory factory = NewPageFactory();
  _variant_t data = SalesPage().ToVariant();
  EXPECT_EQ(factory->GetPageObject(data, nullptr), E_POINTER);

  VARIANT to_variant{}, to_array{};
  to_variant.vt = VT_BYREF | VT_VARIANT;
  to_variant.pvarVal = &data;
  to_array.vt = VT_BYREF | VT_ARRAY | VT_UI1;
  to_array.pparray = &data.parray;
  for (const VARIANT& reference : {to_variant, to_array}) {
    Page page;
    Ok(factory->GetPageObject(reference, &page));
    ExpectValues(page, "PageWidth=12240");
  }

  VARIANT no_array{};
  no_array.vt = VT_ARRAY | VT_UI1;
  SAFEARRAYBOUND square[] = {{2, 0}, {2, 0}};
  _variant_t two_dimensions;
  two_dimensions.parray = SafeArrayCreate(VT_UI1, 2, square);
  two_dimensions.vt = VT_ARRAY | VT_UI1;
  const Variant longs = MakeArray<long>(VT_I4, std::array{1L});
  for (const VARIANT& refused : {VARIANT{}, VARIANT(longs), no_array, VARIANT(two_dimensions)}) {
    EXPECT_THAT(FailureOf(refused, E_INVALIDARG), HasSubstr(L"array of bytes"));
  }
}

TEST(EPFFactory, ReadsUpToTheEndTagAndNeedsAPage) {
  PageBuilder data;
  EXPECT_EQ(FailureOf(data.ToVariant()), L"Build Page Object failed - page is empty");
  data.Record(tag::kEnd);
  data.Page();
  EXPECT_EQ(FailureOf(data.ToVariant()), L"Build Page Object failed - page is empty");

  data = OpenSection();
  data.Field({});
  EXPECT_THAT(FailureOf(ToVariant(std::span(data.bytes()).first(data.bytes().size() - 1)), STG_E_READFAULT),
              HasSubstr(L"Record 8"));
  data.Record(tag::kEnd);
  data.Record(tag::kField);
  ExpectValues(ReadPage(data), "SectionInstances.0.ReportObjectInstances.Count=1");
}

TEST(EPFFactory, APageOutlivesLaterCallsAndTheFactory) {
  Factory factory = NewPageFactory();
  const Page first = ReadPage(EveryTagPage(), factory), second = ReadPage(EveryTagPage(), factory);
  ReadPage(SalesPage(), factory);
  EXPECT_EQ(factory.Reset(), 0u);
  EXPECT_TRUE(Equal(first, second));
  EXPECT_NE(At(ObjectOf(first, 0), "Border").Get(), At(ObjectOf(second, 0), "Border").Get());
  ExpectValues(ObjectOf(first, 2, 1), "ImageByteArray.Bytes=[1,2,3]");
}

TEST(EPFFactory, NothingOfAFailedCallReachesTheNext) {
  PageBuilder bad = OpenSection();
  bad.Record(tag::kDebugInformation).U16(1).I32(2).String(L"").U32(3);
  bad.Record(tag::kNextImageReport);
  bad.OnDemand({}, L"");
  bad.Grid({});
  bad.Object(tag::kHead, {});
  bad.BeginText({});
  bad.Record(tag::kField);

  const Factory factory = NewPageFactory();
  FailureOf(bad.ToVariant(), E_FAIL, factory);
  EXPECT_TRUE(Equal(ReadPage(EveryTagPage(), factory), ReadPage(EveryTagPage())));

  FailureOf(bad.ToVariant(), E_FAIL, factory);
  EXPECT_FALSE(Get(As<IQNContextHolder>(ReadPage(OpenSection(), factory)), &IQNContextHolder::get_DebugInformation));

  FailureOf(bad.ToVariant(), E_FAIL, factory);
  PageBuilder orphan;
  orphan.Paragraph();
  EXPECT_THAT(FailureOf(orphan.ToVariant(), E_FAIL, factory), HasSubstr(L"No text is open"));
}

TEST(EPFFactory, LooksUpEachOutsideClassOnceACall) {
  PageBuilder data = OpenSection();
  for (int i = 0; i < 3; ++i) data.Field({.bookmark = {{L"mark"}}});
  for (const CLSID& clsid : {CLSID_FieldFormat, CLSID_Strings, CLSID_ReportPartID, CLSID_ReportPartBookmark}) {
    // The substitute withdraws at its first use, so only a class object that was kept still reaches it.
    int made = 0;
    std::optional<Substitute> substitute;
    substitute.emplace(clsid, [&] {
      ++made;
      substitute.reset();
      return Create<IUnknown>(clsid);
    });
    ReadPage(data);
    EXPECT_EQ(made, 3);
  }
}

TEST(EPFFactory, NamesAnOutsideClassThatIsMissing) {
  PageBuilder data = OpenSection();
  data.Field({.bookmark = {{L"mark"}}});
  const Factory factory = NewPageFactory(), other = NewPageFactory();
  {
    const Substitute refusing(CLSID_RecordReader, nullptr);
    EXPECT_THAT(FailureOf(data.ToVariant(), E_ACCESSDENIED, factory), EndsWith(L" - ORVA"));
  }
  // The factory makes its reader on the next call.
  for (const auto& [clsid, name] : {std::pair(CLSID_ReportPartID, L" - ReportPartID"),
                                    std::pair(CLSID_ReportPartBookmark, L" - ReportPartBookmark")}) {
    const Substitute refusing(clsid, nullptr);
    EXPECT_THAT(FailureOf(data.ToVariant(), E_ACCESSDENIED, factory), EndsWith(name));
  }
  for (const auto& [clsid, message] : {std::pair(CLSID_FieldFormat, L"FieldFormat class factory not found"),
                                       std::pair(CLSID_Strings, L"Strings class factory not found")}) {
    DWORD registration = 0;
    Ok(CoRegisterClassObject(clsid, other.Get(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &registration));
    EXPECT_EQ(FailureOf(data.ToVariant(), E_FAIL, factory), message);
    Ok(CoRevokeClassObject(registration));
  }
  // Although the first factory still keeps its failed call.
  ReadPage(data, other);
}

TEST(EPFFactory, ThreadsWithTheirOwnFactoriesReadEqualPages) {
  if (IsEmulated()) GTEST_SKIP() << "The emulator runs one thread only.";
  const _variant_t data = EveryTagPage().ToVariant();
  std::atomic<int> equal_pages = 0;
  const auto read = [&] {
    Factory factory;
    Page previous;
    for (int i = 0; i <= 20; ++i) {
      Page page;
      VARIANT_BOOL equal = VARIANT_FALSE;
      if (FAILED(CoCreateInstance(CLSID_EPFFactory, nullptr, CLSCTX_ALL, IID_PPV_ARGS(&factory)))) return;
      if (SUCCEEDED(factory->GetPageObject(data, &page)) && previous) page->Equals(previous.Get(), &equal);
      equal_pages += equal == VARIANT_TRUE;
      previous = page;
    }
  };
  std::array<std::thread, 8> threads;
  for (std::thread& thread : threads) {
    thread = std::thread([&] {
      CoInitializeEx(nullptr, COINIT_MULTITHREADED);
      read();
      CoUninitialize();
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(equal_pages, 8 * 20);
}

}  // namespace
}  // namespace vellumar::test
