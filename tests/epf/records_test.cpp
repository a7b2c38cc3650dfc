// The bodies of records: optional fields, flags and raw values.

#include <climits>
#include <cstring>
#include <map>
#include <set>

#include "epf/pages.h"

namespace vellumar::test {
namespace {

using Extent = StreamBuilder::Extent;

// Takes just the first of the tag's two bytes, which is enough for tags below 256 stored low byte
// first.
uint16_t TagOf(const StreamBuilder& data, const Extent& record) { return data.bytes()[record.offset]; }

// The data with the body of one record cut down to that many bytes.
_variant_t Cut(const StreamBuilder& data, const Extent& record, uint32_t length) {
  std::vector<uint8_t> bytes = data.bytes();
  // The length field follows the two-byte tag and has to shrink together with the body. Were the
  // surplus bytes left in place, they would be read as the start of the next record.
  std::memcpy(&bytes[record.offset + sizeof(uint16_t)], &length, sizeof length);
  const auto begin = bytes.begin() + record.offset;
  // For a body of 10 bytes and a length of 6, this removes the last 4, and the next record moves
  // up behind the shortened one.
  bytes.erase(begin + StreamBuilder::kHeaderWidth + length, begin + record.width);
  return ToVariant(bytes);
}

// Reads the sample again for each cut and collects the cuts that the factory accepts. The set has
// to equal the table entry exactly, so both a field that became optional and one that became
// required are noticed.
TEST(Records, MayEndOnlyBeforeAnOptionalField) {
  // For the first record of each tag in the sample, how many bytes it may lack. Tags not listed may lack none.
  const auto strings = [](size_t name) { return std::set<size_t>{4 + 2 * name, 8 + 2 * name}; };
  // The sums are 48, 60 and 70 bytes, counted back from the end of the record. In the same way
  // strings(5) gives 14 and 18.
  constexpr size_t kMark = 6 + 12 + 2 * 15, kLink = kMark + 12, kTip = kLink + 10;
  const std::set<size_t> kPlain{kMark, kLink, kTip};
  // Adds a last field of the given width to the tail: trailing(2) gives 48, 50, 62 and 72. The
  // first number leaves the width out, because that cut falls behind the added field.
  const auto trailing = [&](size_t width) {
    return std::set<size_t>{kMark, kMark + width, kLink + width, kTip + width};
  };
  // clang-format off
  std::map<uint16_t, std::set<size_t>> may_lack{
      {tag::kFontColor, {4, 5}}, {tag::kBorder, {4, 12}}, {tag::kObjectFormat, {4, 6, 8}}, {tag::kStringFormat, {4}},
      {tag::kFieldDef, strings(5)}, {tag::kTextDef, strings(4)}, {tag::kTextDefBegin, strings(4)},
      {tag::kGridDef, strings(4)}, {tag::kGraphicDef, strings(7)}, {tag::kOtherGraphicDef, strings(12)},
      {tag::kChartDef, strings(5)}, {tag::kMapDef, strings(3)}, {tag::kBlobDef, strings(4)},
      {tag::kOleDef, strings(3)}, {tag::kSubreportDef, strings(3)}, {tag::kLineDef, {12}}, {tag::kBoxDef, {10}},
      {tag::kGroup, {38}}, {tag::kSection, {2, 4}}, {tag::kPlaceHolder, {20}},
      {tag::kField, {kMark}},  // Its raw value is not optional.
      {tag::kText, {1, 5, 9, 13}}, {tag::kCellText, {1, 5, 9, 13}},
      {tag::kTextBegin, {kMark, kMark + 9, kMark + 13, kLink + 13, kTip + 13}},
      {tag::kCellTextBegin, {kMark, kMark + 1, kMark + 5, kLink + 5, kTip + 5}},
      {tag::kParagraph, {1, 5, 13}}, {tag::kTextLine, {4}}, {tag::kRun, {5, 9}},
      {tag::kGraphic, kPlain}, {tag::kBlob, kPlain}, {tag::kOtherBlob, {4, 8}}, {tag::kChart, kPlain},
      {tag::kMap, kPlain}, {tag::kOle, trailing(2)},
      {tag::kDib, {1, 2, 3}}, {tag::kJpeg, {1, 2}}, {tag::kMetafile, {1}},
      {tag::kGrid, trailing(16)}, {tag::kHead, kPlain}, {tag::kCellField, kPlain},
      {tag::kRow, {1}}, {tag::kColumn, {1}}, {tag::kLabel, {1}},
      {tag::kSubreport, trailing(10)}, {tag::kOnDemand, kPlain}};
  // clang-format on

  const PageBuilder data = EveryTagPage();
  // One factory serves the whole loop, so a read that fails must not disturb the reads after it.
  const Factory factory = NewPageFactory();
  std::set<uint16_t> seen;
  bool past_unread_records = false;
  for (const Extent& record : data.records()) {
    const uint16_t tag = TagOf(data, record);
    // Set before the check below, so the kPrinterInfo record itself is already tested.
    past_unread_records |= tag == tag::kPrinterInfo;
    // The order of the conditions matters: a tag passed over before kPrinterInfo does not get into
    // seen, so its first record after that point is still tested.
    if (!past_unread_records || tag == tag::kBookmark || !seen.insert(tag).second) continue;

    // Cut before each field, and one byte into it. A picture may end anywhere.
    const size_t body = record.offset + StreamBuilder::kHeaderWidth, end = record.offset + record.width;
    // Starting from the table entry tests the permitted cuts even where no field begins. A tag
    // without an entry gets an empty set here, which demands that each of its cuts fails.
    std::set<size_t> cuts = may_lack[tag], accepted;
    for (const Extent& field : data.fields()) {
      // Adds the distance from the field's start to the end of the body, and 1 for a cut that
      // takes just the last byte. A four-byte field at the very end gives 4 and 1.
      if (field.offset >= body && field.offset < end) cuts.insert({end - field.offset, 1});
    }
    for (const size_t missing : cuts) {
      Page page;
      // Cut works on a copy, so each attempt starts from the complete sample and differs from it
      // in one record.
      const HRESULT result = factory->GetPageObject(Cut(data, record, end - body - missing), &page);
      if (SUCCEEDED(result)) {
        accepted.insert(missing);
      } else {
        // A refusal has to be E_FAIL and name the tag of the shortened record, which shows that
        // the reader did not run on into the next one.
        EXPECT_EQ(result, E_FAIL) << "tag " << tag << " without its last " << missing << " bytes";
        EXPECT_THAT(TakeErrorDescription(), testing::HasSubstr(L"(tag " + std::to_wstring(tag) + L")"));
      }
    }
    EXPECT_EQ(accepted, may_lack[tag]) << "tag " << tag;
  }
}

TEST(Records, AbsentOptionalFieldsLeaveDefaults) {
  PageBuilder data;
  // The three helpers write the fields that several records have in common and return the builder,
  // so that each record below adds just what it still needs and then ends early.
  const auto geometry = [&](uint16_t tag) -> StreamBuilder& {
    return data.Record(tag).Point(1, 2).Size(3, 4).Rect(0, 0, 0, 0);
  };
  const auto instance = [&](uint16_t tag, uint16_t definition) -> StreamBuilder& {
    // The flags 0x18 include 0x10, which announces a bookmark. None follows, and
    // ReportPartBookmark is expected to be null.
    return data.Record(tag).U8(0x18).U16(0).U16(0).U16(definition);
  };
  const auto area = [&](uint16_t tag) -> StreamBuilder& { return data.Record(tag).Point(0, 0).Size(0, 0).U32(0); };
  // The weight 699 lies just below the 700 that SharedFormatsAtTheirEdges expects to be bold, so
  // Bold is false below.
  data.Record(tag::kFontColor)
      .U32(0)
      .String(L"Arial")
      .String(L"")
      .U8(0)
      .U8(0)
      .U32(0)
      .I32(1)
      .I32(0)
      .U32(4)
      .U32(699)
      .U32(0);
  data.Record(tag::kBorder).I32(2).I32(0).I32(3).I32(0).U8(0x0A).Bytes(std::array<uint8_t, 40>{});
  data.Record(tag::kObjectFormat).U8(0).I32(2);
  data.FieldFormat();
  data.Record(tag::kStringFormat).I32(9).I32(100).I32(200);
  data.Report();
  // Definitions are numbered in the order they are written, so this is number 0, the one that the
  // field instance names.
  geometry(tag::kFieldDef).String(L"{Name}").I32(page::kString).U8(0);
  geometry(tag::kLineDef).U8(0);
  data.Record(tag::kGroup).U16(0).String(L"All");
  data.Page();
  data.Line({}, 1, 0);
  data.Box({}, 0, 0);
  data.Record(tag::kSection).Point(0, 0).Size(0, 0).U32(0).U8(page::kGroupFooter).U16(0);
  instance(tag::kField, 0).U16(0).U16(0).U16(0).U8(0);
  instance(tag::kTextBegin, 1).U16(0).U16(0);
  data.Record(tag::kParagraph).I32(1).I32(10).I32(0).I32(0);
  data.Record(tag::kTextLine);
  // The first run ends right after its text, and its two lists are expected to be empty values.
  // The second goes on to its last field, a zero, and is expected to have arrays without elements.
  data.Record(tag::kRun).U16(1).String(L"bare");
  data.Record(tag::kRun).U16(0).String(L"").I32(0).U8(0).U16(0);
  instance(tag::kGrid, 0);
  area(tag::kRow).U16(0);
  area(tag::kLabel).U16(0).U16(0).U16(0).U16(0);
  instance(tag::kSubreport, 0).U16(1).U16(0);
  // A second page record follows the content; the values checked below still belong to the first
  // page.
  data.Page();

  const Page page = ReadPage(data);
  EXPECT_FALSE(Get(As<IQNContextHolder>(page), &IQNContextHolder::get_ViewContext));
  ExpectValues(page,
               "LineObjectInstances.0.LineStyle=2 LineObjectInstances.0.ObjectName= "
               "BoxObjectInstances.0.CornerEllipseWidth=0 BoxObjectInstances.0.CornerEllipseHeight=0");
  ExpectValues(
      At(page, "SectionInstances.0"),
      "SectionName= StyleSheetName= OverriddenInfo=0 GroupTreeNodeID.GroupLevel=0 GroupTreeNodeID.GroupPath=[]");
  ExpectValues(ObjectOf(page, 0),
               "ReportObjectName= HyperLink= ReportPartBookmark=null Rotation=0 StyleSheetName= OverriddenInfo=0 "
               "GroupName=All DataContext= GroupNamePath= IsConstantField=false IsPrintTimeField=false "
               "Border.OverriddenInfo=0 Border.HasDropShadow=false Border.EnableTightHorizontal=false "
               "FontColor.OverriddenInfo=0 FontColor.Font.Weight=699 FontColor.Font.Bold=false "
               "FontColor.Font.Underline=true FieldFormat.StringFormat.IndentAndSpacingFormat.FirstLineIndent=0");
  const auto text = ObjectOf(page, 1), elements = At(text, "Paragraphs.0.TextLines.0.ParagraphElements");
  ExpectValues(
      text, "Kind=5 VerticalStartOffset=0 Paragraphs.0.RightToLeftReading=false Paragraphs.0.TextLines.0.BaseLine=0");
  ExpectValues(At(text, "Paragraphs.0.IndentAndSpacingFormat"), "FirstLineIndent=10 LineSpacingType=0 LineSpacing=1");
  ExpectValues(elements,
               "0.FontColor=null 0.CharacterSpacing=0 0.RightToLeftReading=false 0.NeedsToJoinTheNext=empty "
               "0.IsWhiteSpace=empty 1.NeedsToJoinTheNext=[] 1.IsWhiteSpace=[]");
  ExpectValues(ObjectOf(page, 2), "GridAreas.0.IsGrandTotalRow=false GridAreas.1.HasText=false");
  ExpectValues(ObjectOf(page, 3), "TabText= FontColor=null SubreportName=");
  // The defaults have to survive copying too, including values that are null or empty.
  EXPECT_TRUE(Equal(page, CloneOf(page)));
}

TEST(Records, FlagsChooseValues) {
  for (const auto& [flags, complete] :
       std::map<uint8_t, std::string>{{0x02, "false"}, {0x04, "true"}, {0x08, "true"}}) {
    PageBuilder data;
    data.Page({.flags = flags});
    // None of the three flags makes this the last page; 0x02 is the one for which the page is not
    // complete.
    ExpectValues(ReadPage(data), "IsLastPage=false IsPageComplete=" + complete);
  }

  // Without a report, a group's section has no group.
  for (const auto& [flags, kind] :
       std::map<uint8_t, int>{{0, 0}, {1, 3}, {2, 5}, {3, 0}, {4, 1}, {8, 8}, {16, 2}, {32, 7}}) {
    PageBuilder data;
    data.Page();
    data.Section({.kind = flags, .group = 9});
    // Each single bit tested selects a kind of its own, but 3 sets two of them at once and gives
    // 0, as no bit does. So the flags cannot be tested bit by bit with the first match winning.
    ExpectValues(At(ReadPage(data), "SectionInstances.0"), "GroupTreeNodeID=null Kind=" + std::to_string(kind));
  }

  for (const auto& [degrees, rotation] : std::map<uint16_t, int>{{90, 1}, {180, 0}}) {
    PageBuilder data = OpenSection();
    data.Field({.format = data.ObjectFormat({.degrees = degrees})});
    // A quarter turn counts as a rotation, but 180 degrees gives 0, like an object that is not
    // turned.
    ExpectValues(ObjectOf(ReadPage(data), 0), "Rotation=" + std::to_string(rotation));
  }

  for (const auto& [flags, type] : std::map<uint8_t, int>{{0x00, 0}, {0x01, 0}, {0x06, 0}, {0x12, 1}}) {
    PageBuilder data = OpenSection();
    // The image is written ahead of the chart but does not become an object of the section, so the
    // chart is still object 0.
    data.Image(tag::kDib, 0, {});
    data.Picture(tag::kChart, {data.DefineFlagged(tag::kMapDef, {}, flags)}, 0);
    // Of the four flags just 0x12 contains the bit 0x10, and it alone gives type 1. 0x06 shares
    // the bit 0x02 with it and gives 0, so that bit is not the cause.
    ExpectValues(ObjectOf(ReadPage(data), 0), "Kind=11 AnalysisGridType=" + std::to_string(type));
  }
}

TEST(Records, OnlyAGroupsSectionNamesAGroup) {
  PageBuilder data;
  data.Report();
  const page::Index name = data.DefineSection(L"Named");
  data.Page();
  // Both group kinds together count as neither, hence Kind=0, yet the section still takes its name
  // from the definition.
  data.Section({.kind = page::kGroupHeader | page::kGroupFooter, .definition = name});
  data.Section({.definition = 1});  // Names no definition, which is no fault.
  ExpectValues(ReadPage(data),
               "SectionInstances.0.Kind=0 SectionInstances.0.SectionName=Named SectionInstances.1.SectionName=");
}

TEST(Records, SharedFormatsAtTheirEdges) {
  PageBuilder data = OpenSection();
  data.Border();
  data.FontColor({.weight = 700});
  // The sum is 65936, whose low 16 bits are 400. The expected weight is 700, not either of these
  // numbers.
  data.FontColor({.weight = 0x10000 + 400});  // Bold by the whole number, although its low half is regular.
  data.Field({.border = 0}, {.font = 0});
  // One past the last entry in both lists: there is one border, number 0, and there are two font
  // colors, 0 and 1. Such an index is expected to give null, not a failed read.
  data.Field({.border = 1}, {.font = 2});
  data.Field({}, {.font = 1});
  const Page page = ReadPage(data);
  ExpectValues(ObjectOf(page, 0), "Border=object FontColor.Font.Weight=700 FontColor.Font.Bold=true");
  ExpectValues(ObjectOf(page, 1), "Border=null FontColor=null");
  ExpectValues(ObjectOf(page, 2), "FontColor.Font.Weight=700 FontColor.Font.Bold=true");
}

TEST(Records, RawValuesFollowTheValueType) {
  struct Case {
    std::vector<int> value_types;
    page::Fields raw_value;
    VARTYPE type;
    std::string value;
  };
  // The same bits are used with several types to show the sign rule: 0xFF is -1 for type 0 but 255
  // for types 1 and 8, and 0xFFFF is -1 for type 2 but 65535 for type 3.
  const Case cases[] = {
      {{0}, [](auto& raw) { raw.U8(0xFF); }, VT_I4, "-1"},
      {{1}, [](auto& raw) { raw.U8(0xFF); }, VT_UI1, "255"},
      {{2}, [](auto& raw) { raw.U16(0xFFFF); }, VT_I2, "-1"},
      {{3}, [](auto& raw) { raw.U16(0xFFFF); }, VT_I4, "65535"},
      {{4, 5}, [](auto& raw) { raw.U32(0xFFFFFFFF); }, VT_I4, "-1"},
      {{6, 7}, [](auto& raw) { raw.Double(-0.25); }, VT_R8, "-0.25"},
      {{8}, [](auto& raw) { raw.U8(0xFF); }, VT_I4, "255"},
      {{9, 10, 15}, [](auto& raw) { raw.Double(45000.5); }, VT_DATE, "45000.5"},
      {{11, 12, 13}, [](auto& raw) { raw.String(L"memo"); }, VT_BSTR, "memo"},
  };
  for (const Case& c : cases) {
    for (const int value_type : c.value_types) {
      SCOPED_TRACE(value_type);
      PageBuilder data = OpenSection();
      // The bookmark stands behind the raw value, so a raw value read with the wrong width would
      // shift the bookmark and spoil its text.
      const page::Object object{.definition = data.DefineField({}, L"", value_type), .bookmark = {{L"behind"}}};
      data.Field(object, {.raw_value = c.raw_value});
      data.DefaultText(object, {.raw_value = c.raw_value});
      const Page page = ReadPage(data);
      // The type is compared separately because the text cannot tell a 16-bit -1 from a 32-bit
      // one.
      EXPECT_EQ(ValueAt(ObjectOf(page, 0).Get(), "RawData").vt, c.type);
      ExpectValues(ObjectOf(page, 0), "ReportPartBookmark.Bookmark=behind RawData=" + c.value);
      ExpectValues(ObjectOf(page, 1), "ReportPartBookmark.Bookmark=behind");
    }
  }

  // A value type without a reading rule matters only to a raw value.
  PageBuilder data = OpenSection();
  data.Field({data.DefineField({}, L"", 14)});
  ExpectValues(ObjectOf(ReadPage(data), 0), "FieldValueType=14 FieldHasRawValue=false RawData=empty");
}

TEST(Records, OnlyAnAnnouncedBookmarkWithABodyCounts) {
  PageBuilder data = OpenSection();
  const page::Object announced{.flags = 0x10};
  // Three ways to end up without a bookmark: announced but with an empty body, announced but
  // followed by a record with another tag, and complete but not announced. The nested records must
  // also not disturb the objects after them, since three objects are looked up.
  data.Field(announced);
  data.Nested(tag::kBookmark);
  data.Field(announced);
  data.Nested(tag::kBookmark + 1).String(L"a").String(L"b").String(L"c");
  data.Field({});
  data.Nested(tag::kBookmark).String(L"a").String(L"b").String(L"c");
  const Page page = ReadPage(data);
  for (int i = 0; i < 3; ++i) ExpectValues(ObjectOf(page, i), "ReportPartBookmark=null");
}

TEST(Records, OffsetsFromExtremeCoordinatesWrap) {
  PageBuilder data = OpenSection();
  const page::Frame extreme{INT_MAX, INT_MIN, 0, 0};
  data.Grid({.frame = {{INT_MIN, 1, INT_MAX, INT_MIN}}});
  data.Label(extreme, {0, 0}, {0, 0});
  data.GridLine({INT_MIN, 1, 0, 0}, data.GridLineStyle(page::kSingle, 0));
  data.Field({.frame = {{INT_MIN, 1, 0, 0}}, .cell = page::Cell()});
  data.Object(tag::kHead, {.frame = extreme});
  const auto grid = ObjectOf(ReadPage(data), 0);
  // Offsets are taken modulo 2^32. The heading's x less the grid's is 2147483647 + 2147483648 =
  // 4294967295, which wraps to -1; for y, -2147483648 - 1 wraps to 2147483647.
  ExpectValues(At(grid, "SectionHeadingInstance"), "OffsetX=-1 OffsetY=2147483647");
  // The size is the grid's far edge less the label's origin. The right edge is -2147483648 +
  // 2147483647 = -1, and -1 - 2147483647 gives the width -2147483648. The line and the field are
  // measured from the label as well: the line's x, -2147483648 - 2147483647, wraps to 1, and the
  // field's y, 1 + 2147483648, wraps to -2147483647.
  ExpectValues(At(grid, "GridObjectInstance"),
               "OffsetX=-1 OffsetY=2147483647 Width=-2147483648 Height=1 GridLines.0.StartX=1 "
               "InGridReportObjectInstances.0.OffsetY=-2147483647");
}

}  // namespace
}  // namespace vellumar::test
