// Where records go, and which are refused.

#include <functional>

#include "epf/pages.h"

namespace vellumar::test {
namespace {

constexpr page::Object kFieldInCell{.definition = kField, .cell = page::Cell()};
constexpr page::Object kTextInCell{.definition = kText, .cell = page::Cell()};

struct Refusal {
  const wchar_t* reason;
  std::function<void(PageBuilder&)> write;  // The last record that it writes is at fault.
};

void ExpectRefusals(const PageBuilder& beginning, std::initializer_list<Refusal> refusals) {
  for (const auto& [reason, write] : refusals) {
    PageBuilder data = beginning;
    write(data);
    const std::wstring record = L"Record " + std::to_wstring(data.records().size()) + L" (tag " +
                                std::to_wstring(data.bytes()[data.records().back().offset]) + L"): ";
    EXPECT_THAT(FailureOf(data.ToVariant()), testing::AllOf(testing::StartsWith(record), testing::HasSubstr(reason)));
  }
}

TEST(Filing, RefusesARecordWithoutAnOwner) {
  // clang-format off
  ExpectRefusals({}, {
      {L"No report", [](auto& d) { d.DefineText({}); }},
      {L"No report", [](auto& d) { d.DefineSection(L""); }},
      {L"No report", [](auto& d) { d.Group({}, L"", L""); }},
      {L"no report 0", [](auto& d) { d.Image(tag::kDib, 0, {}); }},
      {L"No page", [](auto& d) { d.Section(); }},
      {L"No page", [](auto& d) { d.Record(tag::kPlaceHolder).Point(0, 0).Size(0, 0); }},
      {L"No field format", [](auto& d) { d.StringFormat(0, 0, 0); }}});
  ExpectRefusals(OpenSection(), {
      {L"no report 1", [](auto& d) { d.Record(tag::kNextImageReport); d.Image(tag::kMetafile, 0, {}); }},
      {L"No section", [](auto& d) { d.Record(tag::kSectionEnd); d.Field({}); }},
      {L"No section", [](auto& d) { d.Record(tag::kSectionEnd); d.Object(tag::kHead, {}); }},
      {L"No grid", [](auto& d) { d.Band(tag::kRow, {}, 0); }},
      {L"No grid", [](auto& d) { d.Grid({}); d.Record(tag::kGridEnd); d.Label({}, {}, {}); }},
      {L"No text", [](auto& d) { d.DefaultText({}); d.Paragraph(); }},
      {L"No text", [](auto& d) { d.Text({}, {L"closed"}); d.Paragraph(); }},
      {L"No text", [](auto& d) { d.Text(kTextInCell, {L"closed"}); d.TextLine(); }},
      {L"No text", [](auto& d) { d.DefineText({}, {L"closed"}); d.Tab(); }},
      {L"no paragraph", [](auto& d) { d.BeginText({}); d.TabStop(0); }},
      {L"no line", [](auto& d) { d.BeginText({}); d.Paragraph(); d.Run(L""); }},
      {L"no line", [](auto& d) { d.BeginText({}); d.Lines({L"a"}); d.Paragraph(); d.TabUnit(0, 0); }}});
  // clang-format on
}

TEST(Filing, RefusesAnIndexThatNamesNothing) {
  // clang-format off
  ExpectRefusals(OpenSection(), {
      {L"no style sheet name 0", [](auto& d) { d.ObjectFormat({.style_sheet = 0}); }},
      {L"no style sheet name 0", [](auto& d) { d.SectionOptions(0); }},
      {L"no set of section options 0", [](auto& d) { d.Section({.options = 0}); }},
      {L"no group 0", [](auto& d) { d.Section({.kind = page::kGroupFooter}); }},
      {L"no object format 1", [](auto& d) { d.Field({.format = 1}); }},
      {L"no object definition 2", [](auto& d) { d.Field({2}); }},
      {L"no object definition 0", [](auto& d) { d.Report(); d.Field({0}); }},
      {L"no field format 1", [](auto& d) { d.Field({}, {.format = 1}); }},
      {L"no border 0", [](auto& d) { d.Line({}, 0, 0); }},
      {L"no grid line style 0", [](auto& d) { d.Grid({}); d.GridLine({}); }},
      {L"no image 32766", [](auto& d) { d.Picture(tag::kMap, {d.DefineFlagged(tag::kMapDef, {})}, 0x7FFE); }},
      {L"page is not in the data", [](auto& d) { d.Subreport({}, 0); }},
      {L"page is not in the data", [](auto& d) { d.Subreport({}, 0xFFFF); }}});
  // clang-format on
}

TEST(Filing, RefusesADefinitionOfTheWrongKind) {
  PageBuilder data = OpenSection();
  data.Image(tag::kDib, 0, {});
  const page::Fields raw = [](auto& value) { value.Double(0); };
  // clang-format off
  ExpectRefusals(data, {
      {L"not that of a field", [](auto& d) { d.Field({kText}); }},
      {L"not that of a field", [](auto& d) { d.Field(kTextInCell); }},
      {L"not that of a field", [&](auto& d) { d.DefaultText({kText}, {.raw_value = raw}); }},
      {L"type 14 has no raw value", [&](auto& d) { d.Field({d.DefineField({}, L"", 14)}, {.raw_value = raw}); }},
      {L"type 16 has no raw value", [&](auto& d) { d.DefaultText({d.DefineField({}, L"", 16)}, {.raw_value = raw}); }},
      {L"neither a text nor a field",
       [](auto& d) { d.Grid({}); d.DefaultText({.definition = d.DefineGrid({}), .cell = page::Cell()}); }},
      {L"not that of a binary field", [](auto& d) { d.Picture(tag::kBlob, {d.DefineFlagged(tag::kChartDef, {})}, 0); }},
      {L"neither that of a chart", [](auto& d) { d.Picture(tag::kChart, {d.Define(tag::kGraphicDef, {})}, 0); }}});
  // clang-format on
}

TEST(Filing, RefusesACountThatTheRecordCannotHold) {
  // clang-format off
  ExpectRefusals(OpenSection(), {
      {L"ends before", [](auto& d) { d.Record(tag::kGroup).U16(0xFFFF).I32(0); }},
      {L"ends before", [](auto& d) { d.Record(tag::kStyleSheet).U32(0xFFFFFFFF); }},
      {L"ends before", [](auto& d) { d.Object(tag::kField, {}, [](auto& f) { f.U16(0).U16(0).U16(0xFFFF).U8(0); }); }},
      {L"ends before", [](auto& d) { d.BeginText({}); d.Lines({L""});
                                     d.Record(tag::kRun).U16(0).String(L"").I32(0).U8(0).U16(0xFFFF); }}});
  // clang-format on
  PageBuilder data = OpenSection();
  data.Field({.flags = 0x10});
  data.Nested(tag::kBookmark).String(L"only one");
  EXPECT_THAT(FailureOf(data.ToVariant()), testing::HasSubstr(L"(tag 48): The record ends before"));

  // A nested header that its record cannot hold is as incomplete as a field would be.
  PageBuilder cut = OpenSection();
  cut.Field({.flags = 0x10});
  cut.U16(tag::kBookmark).U16(0);
  EXPECT_THAT(FailureOf(cut.ToVariant()), testing::HasSubstr(L"(tag 48): The record ends inside its nested record."));
}

TEST(Filing, AScopeLastsUntilItsOwnEnd) {
  PageBuilder data = OpenSection();
  for (const uint16_t stray : {tag::kGridEnd, tag::kHeadEnd, tag::kTextEnd, uint16_t{200}}) data.Record(stray).U32(0);
  data.BeginText({kText});
  data.Grid({});
  data.Page();
  data.Field({});
  data.Record(tag::kSectionEnd);
  data.Band(tag::kRow, {}, 0);
  data.Paragraph();
  ExpectValues(At(ReadPage(data), "SectionInstances.0.ReportObjectInstances"),
               "Count=3 0.Paragraphs.Count=1 1.GridAreas.Count=1 2.Kind=1");
}

TEST(Filing, CellsOutsideAnyGridTakeNoPart) {
  PageBuilder data = OpenSection();
  data.BeginText({kText});
  data.Field(kFieldInCell);
  data.Text(kTextInCell, {L"unfiled"});
  data.Object(tag::kHead, {});
  data.Text(kTextInCell, {L"in a head that follows no grid"});
  ExpectValues(At(ReadPage(data), "SectionInstances.0.ReportObjectInstances"), "Count=1 0.Paragraphs.Count=0");
}

TEST(Filing, AnOpenGridComesBeforeItsHeadAndALaterHeadReplacesTheFirst) {
  PageBuilder data = OpenSection();
  data.Grid({.frame = {{10, 20, 30, 40}}});
  data.Object(tag::kHead, {.tool_tip = L"first"});
  data.Field(kFieldInCell);
  data.Record(tag::kGridEnd);
  data.BeginText(kTextInCell);
  data.Object(tag::kHead, {.tool_tip = L"second"});
  data.Lines({L"still goes into the first head's text"});
  data.Record(tag::kHeadEnd);
  data.Field(kFieldInCell);
  const auto grid = ObjectOf(ReadPage(data), 0);
  ExpectValues(At(grid, "SectionHeadingInstance"), "ToolTipText=second InSectHeadObjectInstances.Count=0");
  ExpectValues(At(grid, "GridObjectInstance"),
               "OffsetX=0 OffsetY=0 Width=30 Height=40 InGridReportObjectInstances.Count=1");
}

TEST(Filing, TheLastLabelOfTheFirstRowOrColumnPlacesAnOlapGrid) {
  PageBuilder data = OpenSection();
  data.Grid({});
  data.Label({1, 2}, {0, 0}, {0, 0});
  data.Label({3, 4}, {1, 0}, {1, 0});
  data.Label({5, 6}, {0, 0}, {1, 1});
  data.Band(tag::kRow, {7, 8}, 0);
  data.Object(tag::kHead, {});
  ExpectValues(At(ObjectOf(ReadPage(data), 0), "GridObjectInstance"), "OffsetX=3 OffsetY=2");
}

TEST(Filing, DefaultParagraphsAreBuiltAnewForTextsWithoutTheirOwn) {
  PageBuilder data = OpenSection();
  const page::Index label = data.DefineText({}, {L"one", L"two"});
  data.DefaultText({label});
  data.BeginText({label});
  data.Text({label}, {L"own"});
  const auto texts = At(ReadPage(data), "SectionInstances.0.ReportObjectInstances");
  ExpectValues(texts,
               "0.Paragraphs.0.TextLines.Count=2 1.Paragraphs.0.TextLines.Count=2 2.Paragraphs.Count=1 "
               "2.Paragraphs.0.TextLines.Count=1");
  EXPECT_NE(At(texts, "0.Paragraphs.0").Get(), At(texts, "1.Paragraphs.0").Get());
}

TEST(Filing, TheLastStringFormatReachesEarlierFieldsToo) {
  PageBuilder data = OpenSection();
  data.StringFormat(1, 1, 1);
  data.Field({});
  data.StringFormat(2, 2, 2);
  ExpectValues(ObjectOf(ReadPage(data), 0), "FieldFormat.StringFormat.IndentAndSpacingFormat.LeftIndent=2");
}

TEST(Filing, ImagesReplaceOneAnotherButAMetafileIsPreferred) {
  PageBuilder data = OpenSection();
  for (const uint16_t id : {0, 1, 2}) data.Picture(tag::kOle, {}, id);
  data.Picture(tag::kMap, {}, 0x7FFF);
  data.Report();  // Images still go to the first.
  data.Image(tag::kDib, 0, std::array<uint8_t, 1>{1});
  data.Image(tag::kJpeg, 0, std::array<uint8_t, 1>{2});
  data.Image(tag::kMetafile, 1, std::array<uint8_t, 1>{3});
  data.Image(tag::kDib, 1, std::array<uint8_t, 1>{4});
  data.Image(tag::kDib, 2, {});
  const Page page = ReadPage(data);
  ExpectValues(At(page, "SectionInstances.0.ReportObjectInstances"),
               "Count=3 0.ImageFormat=2 0.ImageByteArray.Bytes=[2] 1.ImageFormat=4 1.ImageByteArray.Bytes=[3] "
               "2.ImageByteArray.Bytes=[]");
  EXPECT_TRUE(Equal(page, CloneOf(page)));
}

TEST(Filing, AnObjectFindsItsPictureInTheReportReadLast) {
  PageBuilder data = OpenSection();
  data.Image(tag::kDib, 1, std::array<uint8_t, 1>{1});
  data.Record(tag::kNextImageReport);
  data.Report();
  data.Image(tag::kDib, 1, std::array<uint8_t, 1>{2});
  data.Record(tag::kNextImageReport);  // Names no report, which only a later image would mind.
  data.Picture(tag::kOle, {data.Define(tag::kOleDef, {L"second"})}, 1);
  ExpectValues(ObjectOf(ReadPage(data), 0), "ReportObjectName=second ImageByteArray.Bytes=[2]");
}

}  // namespace
}  // namespace vellumar::test
