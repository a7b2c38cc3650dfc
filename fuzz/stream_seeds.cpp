// The valid streams that the mutants start from. Most are small, since a small one is quickly checked and a change to
// it more often meets another.

#include <functional>

#include "stream.h"
#include "support/sample_pages.h"
#include "support/sample_tree.h"

namespace vellumar::fuzz {
namespace {

using namespace test;

// A page with one group header. Its first two definitions are a field and a text.
Stream SectionOf(const std::function<void(PageBuilder&)>& write_content) {
  PageBuilder data;
  test::detail::WriteEveryFormat(data);
  data.Report();
  data.DefineField({L"Field"}, L"{Price}", page::kNumber);
  data.DefineText({L"Text"}, {L"default"});
  data.Page();
  data.Section({.kind = page::kGroupHeader, .group = data.Group({0, 2}, L"Oslo", L"North\\Oslo"), .options = 1});
  write_content(data);
  return Stream(data);
}

void WriteDrawings(PageBuilder& data) {
  data.Line({1, 2, 3, 4}, data.DefineFlagged(tag::kLineDef, {L"Line"}), 1);
  data.Box({5, 6, 7, 8}, data.DefineFlagged(tag::kBoxDef, {L"Box"}), 1);
}

void WriteRawValues(PageBuilder& data) {
  const auto field = [&](page::ValueType type, const page::Fields& value) {
    data.Field({data.DefineField({L"Raw"}, L"{Raw}", type)}, {.strings = {L"one", L"two"}, .raw_value = value});
  };
  field(page::kInt32, [](auto& raw) { raw.I32(7); });
  field(page::kDate, [](auto& raw) { raw.Double(45382.75); });
  field(page::kString, [](auto& raw) { raw.String(L"seven"); });
}

void WriteNestedSubreports(PageBuilder& data) {
  const page::Index subreport = data.DefineNamed(tag::kSubreportDef, {L"Sub"}, L"Nested");
  for (page::Index nested = 0; nested < 4; ++nested) {
    data.Subreport({subreport}, nested);
    data.Page();
    data.Section();
  }
  data.DefaultText({1});
}

// A hierarchy that is a single line of descent, which is the shortest way to a deep tree.
Stream Lineage(uint16_t generations) {
  TreeBuilder data;
  data.Header(1).Flags(1, TreeBuilder::kHierarchical);
  for (uint16_t steps = 0; steps < generations; ++steps) data.Member(L"Heir", {steps}, steps);
  return Stream(data);
}

Stream PlainLevels() {
  TreeBuilder data;
  data.Header(4).Group(L"Europe", {0}).Group(L"Norway", {0, 0}).Group(L"Oslo", {0, 0, 0}).Group(L"Quay", {0, 0, 0, 3});
  return Stream(data.Group(L"Spain", {0, 1}).Group(L"Asia", {2}).Group(L"Japan", {2, 0}));
}

}  // namespace

std::vector<Stream> PageSeeds() {
  return {
      Stream(SalesPage()),
      Stream(EveryTagPage()),
      SectionOf([](auto& data) { test::detail::WriteEveryText(data, 0, 1); }),
      SectionOf([](auto& data) { test::detail::WriteEveryGrid(data, 0, 1); }),
      SectionOf(test::detail::WriteEveryPicture),
      SectionOf(test::detail::WriteEverySubreport),
      SectionOf(WriteDrawings),
      SectionOf(WriteRawValues),
      SectionOf(WriteNestedSubreports),
  };
}

std::vector<Stream> TreeSeeds() {
  return {Stream(SampleTree()), Stream(SampleTree(1, 5)), PlainLevels(), Lineage(4), Lineage(125)};
}

}  // namespace vellumar::fuzz
