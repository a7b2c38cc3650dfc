#pragma once

// The data that the benchmark reads.

#include <string>

#include "support/page_builder.h"
#include "support/sample_tree.h"

namespace vellumar::bench {

enum class Bookmarks { kNone, kOnEveryObject };

// Fields, numeric fields and texts of two lines in turn, ten to a section. The runs of text come without their flag
// arrays, which XML cannot hold.
inline test::PageBuilder MixedPage(int objects, Bookmarks bookmarks = Bookmarks::kNone) {
  using namespace test;
  PageBuilder data;
  data.FontColor();
  data.ObjectFormat();
  data.FieldFormat();
  const page::Index border = data.Border({.bottom = page::kSingle});
  data.Report();
  const page::Index definitions[] = {
      data.DefineField({L"Customer"}, L"{Customer.Name}"),
      data.DefineField({L"Amount"}, L"{Orders.Amount}", page::kCurrency),
      data.DefineText({L"Remark"}),
  };
  data.Page();

  for (int i = 0; i < objects; ++i) {
    if (i % 10 == 0) data.Section({.frame = {0, 30 * i, 11520, 300}});
    const std::wstring number = std::to_wstring(i);
    page::Object object{.definition = definitions[i % 3], .frame = {{1152 * (i % 10), 0, 1152, 300}}, .border = border};
    if (bookmarks == Bookmarks::kOnEveryObject) object.bookmark = {{L"Details", L"Orders", number}};

    if (i % 3 == 0) {
      data.Field(object, {.strings = {L"Customer " + number}});
    } else if (i % 3 == 1) {
      data.Field(object, {.strings = {number + L".50"}, .numeric = {{L"$", L"$"}}, .raw_value = [&](auto& raw) {
                            raw.Double(i + 0.5);
                          }});
    } else {
      data.BeginText(object, {.end = 1});
      data.Paragraph();
      for (const std::wstring& line : {L"Order " + number + L" was shipped on time ", std::wstring(L"and paid.")}) {
        data.TextLine(220);
        data.Record(tag::kRun).U16(0).String(line);
      }
      data.Record(tag::kTextEnd);
    }
  }
  data.Record(tag::kEnd);
  return data;
}

// Regions of nine customers each.
inline test::TreeBuilder TwoLevelTree(int groups) { return test::SampleTree(groups / 10, 9); }

// One hierarchy that comes as a flat run: a head, and below it branches of two members each.
inline test::TreeBuilder FlatHierarchy(int groups) {
  test::TreeBuilder data;
  data.Header(1, groups).Flags(1, test::TreeBuilder::kChildrenLoaded | test::TreeBuilder::kHierarchical);
  for (int i = 0; i < groups; ++i) data.Member(L"Member " + std::to_wstring(i), {i}, i == 0 ? 0 : i % 3 == 1 ? 1 : 2);
  return data.End();
}

}  // namespace vellumar::bench
