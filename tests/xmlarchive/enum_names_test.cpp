/*
 * Tests the tables that translate between enum values and their names, both one at a time and as
 * comma-separated flag lists. The library's own tables serve for single values, and a small local
 * table, with and without a default entry, serves for the lists.
 */
#include "xmlarchive/enum_names.h"

#include <gtest/gtest.h>

namespace vellumar {
namespace {

// The value 3 overlaps 1 and 2, and no entry covers 4.
constexpr EnumNameTable::Entry kFlags[] = {{1, L"A"}, {2, L"B"}, {3, L"AB"}, {8, L"D"}};
constexpr EnumNameTable kFlagNames(kFlags);
constexpr EnumNameTable kFlagNamesWithDefault(kFlags, {100, L"Unknown"});

TEST(EnumNames, MapBothWaysAcrossGaps) {
  const struct {
    const EnumNameTable& table;
    long value;
    const wchar_t* name;
  } cases[] = {{GridLineNames, -1, L"GridLineTypeUndefined"}, {GridLineNames, 19, L"ColumnLabelGrandTotalLine"},
               {FieldValueTypeNames, 15, L"xsd:dateTime"},    {FieldValueTypeNames, 20, L"bitmap"},
               {FieldValueTypeNames, 255, L"unknown"},        {SectionKindNames, 7, L"PageFooter"},
               {LineSpacingTypeNames, 0, L"Multiple"},        {ParagraphElementKindNames, 2, L"TextElement"}};
  for (const auto& c : cases) {
    EXPECT_STREQ(c.table.NameFromValue(c.value), c.name);
    // The fallback 99 equals none of the values listed, so a failed lookup cannot pass for a hit.
    EXPECT_EQ(c.table.ValueFromName(c.name, 99), c.value);
  }
}

TEST(EnumNames, AnswerTheUnknownWithTheDefaultElseTheFallback) {
  for (const long value : {-1, 6, 256}) EXPECT_EQ(SectionKindNames.NameFromValue(value), nullptr);
  EXPECT_EQ(HorizontalAlignmentNames.ValueFromName(L"left", 99), 99);
  EXPECT_EQ(HorizontalAlignmentNames.ValueFromName(nullptr, 99), 99);
  EXPECT_STREQ(kFlagNamesWithDefault.NameFromValue(5), L"Unknown");
  // The default entry wins over the caller's fallback: 100, not 99.
  EXPECT_EQ(kFlagNamesWithDefault.ValueFromName(L"C", 99), 100);
}

TEST(EnumNames, ListFlags) {
  // 15 is 1 + 2 + 4 + 8. The unnamed 4 is dropped, and AB is not listed beside A and B.
  EXPECT_EQ(kFlagNames.NameListFromValue(15), L"A, B, D");
  EXPECT_EQ(kFlagNames.NameListFromValue(4), L"");
  // Blanks and tabs around names are trimmed, and empty or unknown parts add nothing. The
  // lower-case a does not match A, which leaves 8 + 2 = 10.
  EXPECT_EQ(kFlagNames.ValueFromNameList(L" D ,C,,a,\tB"), 10);
  EXPECT_EQ(kFlagNames.ValueFromNameList(L"C"), 0);
  EXPECT_EQ(kFlagNamesWithDefault.ValueFromNameList(L"C"), 100);
}

}  // namespace
}  // namespace vellumar
