// Pages that are built more than once, and the limits on what a stream can demand.

#include "epf/pages.h"
#include "support/allocations.h"

namespace vellumar::test {
namespace {

using testing::HasSubstr;

// Pages that each embed the next one so many times. The last page's section stays open.
PageBuilder Nest(page::Index depth, int times = 1) {
  PageBuilder data = OpenSection();
  for (page::Index nested = 0; nested < depth; ++nested) {
    for (int i = 0; i < times; ++i) data.Subreport({}, nested);
    data.Page();
    data.Section();
  }
  return data;
}

void WriteOlapGrid(PageBuilder& data) {
  data.FontColor();
  data.Grid({.frame = {{100, 200, 500, 300}}});
  data.Label({150, 240}, {0, 0}, {0, 0});
  data.Object(tag::kHead, {});
  data.BeginText({.definition = kText, .cell = page::Cell()});
  data.Lines({L"line"});
}

TEST(Limits, APageBuiltTwiceGivesTwoEqualPages) {
  PageBuilder data = Nest(1, 2);
  WriteOlapGrid(data);
  const Page page = ReadPage(data);
  const auto first = At(ObjectOf(page, 0), "SubreportPageObject"),
             second = At(ObjectOf(page, 1), "SubreportPageObject");
  EXPECT_NE(first.Get(), second.Get());
  EXPECT_TRUE(Equal(first, second));
  ExpectValues(ObjectOf(second, 0), "OffsetX=100 Width=500 GridObjectInstance.OffsetX=50 GridObjectInstance.Width=450");
}

TEST(Limits, SubreportsNestFortyDeep) {
  EXPECT_TRUE(ReadPage(Nest(40)));
  EXPECT_THAT(FailureOf(Nest(41).ToVariant()), HasSubstr(L"(tag 66): Subreports are nested more than 40 deep"));
}

TEST(Limits, ASubreportMayNotReachItsOwnPage) {
  for (const page::Index depth : {1, 3}) {
    PageBuilder data = Nest(depth);
    data.Subreport({}, 0);
    EXPECT_THAT(FailureOf(data.ToVariant()), HasSubstr(L"(tag 66): The subreport's page contains the subreport"));
  }
}

constexpr wchar_t kBudgetSetting[] = L"VELLUMAR_READ_BUDGET_MB";

void ExpectOverBudget(const PageBuilder& data, const wchar_t* megabytes = L"384") {
  EXPECT_THAT(FailureOf(data.ToVariant()),
              HasSubstr(L"The page would need more than " + std::wstring(megabytes) + L" MB, the most that one read"));
}

TEST(Limits, SubreportsCannotMultiplyWithoutEnd) { ExpectOverBudget(Nest(30, 2)); }

TEST(Limits, DefaultParagraphsCannotMultiplyWithoutEnd) {
  PageBuilder data = OpenSection();
  const page::Index label = data.DefineText({}, std::vector<page::Text>(5'000, std::wstring_view(L"a line of text")));
  for (int i = 0; i < 5'000; ++i) data.DefaultText({label});
  ExpectOverBudget(data);
}

TEST(Limits, LargeStringsCannotMultiplyWithoutEnd) {
  const std::wstring large(500'000, L'x');
  const auto over_budget = [](auto write_shared) {
    PageBuilder data = OpenSection();
    const page::Object object = write_shared(data);
    for (int i = 0; i < 5'000; ++i) data.Field(object);
    ExpectOverBudget(data);
  };
  over_budget([&](PageBuilder& d) { return page::Object{d.DefineField({large}, L"")}; });
  over_budget([&](PageBuilder& d) { return page::Object{d.DefineField({}, large)}; });
  over_budget(
      [&](PageBuilder& d) { return page::Object{.format = d.ObjectFormat({.style_sheet = d.StyleSheet(large)})}; });
  over_budget([&](PageBuilder& d) {
    d.Section({.kind = page::kGroupHeader, .group = d.Group({}, L"", large)});
    return page::Object();
  });
}

// Records that own nothing, as many as the data holds.
PageBuilder EmptyReports(int count) {
  PageBuilder data;
  for (int i = 0; i < count; ++i) data.Report();
  data.Page();
  return data;
}

PageBuilder EmptySections(int count) {
  PageBuilder data = OpenSection();
  for (int i = 0; i < count; ++i) data.Section();
  return data;
}

TEST(Limits, TheRecordsKeptAndTheObjectsBuiltAreWithinTheBudget) {
  const ScopedEnvironment budget(kBudgetSetting, L"1");
  for (const auto& many : {EmptyReports, EmptySections}) {
    EXPECT_TRUE(ReadPage(many(500)));
    ExpectOverBudget(many(20'000), L"1");
  }
}

TEST(Limits, RecordsThatOwnNothingHoldLittle) {
  constexpr int kCount = 10'000;
  for (const auto& many : {EmptyReports, EmptySections}) {
    const Factory factory = NewPageFactory();
    const _variant_t data = many(kCount).ToVariant();
    const AllocationWatcher watcher;
    Page page;
    Ok(factory->GetPageObject(data, &page));
    page.Reset();
    EXPECT_LT(watcher.live_bytes(), kCount * 32 * sizeof(void*))
        << "The factory keeps the records until its next read.";
  }
}

TEST(Limits, TheBudgetIsAWholeNumberOfMegabytes) {
  for (const wchar_t* wrong : {L"0", L"-1", L"1.5", L"12 MB", L"1048577", L"99999999999999999999"}) {
    const ScopedEnvironment budget(kBudgetSetting, wrong);
    EXPECT_THAT(FailureOf(OpenSection().ToVariant(), HRESULT_FROM_WIN32(ERROR_BAD_ENVIRONMENT)),
                HasSubstr(L"VELLUMAR_READ_BUDGET_MB must be a whole number of megabytes from 1 to 1048576."));
  }
  const ScopedEnvironment budget(kBudgetSetting, L"1048576");
  EXPECT_TRUE(ReadPage(OpenSection()));
}

TEST(Limits, ALargeHonestPageIsWithinThem) {
  PageBuilder data = OpenSection();
  const page::Index label = data.DefineText({L"ShippingNotice"}, {L"Orders are shipped within two ", L"working days."});
  const page::Index format = data.ObjectFormat({.style_sheet = data.StyleSheet(L"small-print")});
  data.Section({.kind = page::kGroupHeader, .group = data.Group({4, 12}, L"Oslo", L"Northern Europe\\Oslo")});
  for (int i = 0; i < 100'000; ++i) data.DefaultText({.definition = label, .format = format});
  ExpectValues(ReadPage(data), "SectionInstances.1.ReportObjectInstances.Count=100000");
}

}  // namespace
}  // namespace vellumar::test
