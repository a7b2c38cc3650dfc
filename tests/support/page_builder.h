#pragma once

// Writes page data, a record or a small run of records a call:
//
//   PageBuilder data;
//   data.Report();
//   data.ObjectFormat();
//   const auto title = data.DefineText({L"Title", {0, 0, 2000, 300}});
//   data.Page();
//   data.Section({.kind = page::kReportHeader});
//   data.Text({.definition = title}, {L"Sales by", L"Region"});
//
// A call that adds to a table answers the index by which later records name the entry. Optional fields are
// written too; a record without them is written with Record and the field calls. Like the stream builder, this needs
// only Windows and the standard library.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "stream_builder.h"

namespace vellumar::test {

// The format's numbers, kept apart from the reader's own so that a wrong one there shows.
namespace tag {

// clang-format off
inline constexpr uint16_t
    kEnd = 0, kReport = 3, kFlaggedReport = 5, kPage = 9, kBlankPage = 11,
    kFontColor = 13, kObjectFormat = 14, kBorder = 15, kFieldFormat = 16, kStringFormat = 21,
    kFieldDef = 26, kTextDef = 27, kTextDefBegin = 28, kTextDefEnd = 29,
    kParagraph = 30, kTextLine = 32, kTabStop = 34, kRun = 35, kTab = 36,
    kGridDef = 38, kGraphicDef = 39, kChartDef = 40, kBlobDef = 41, kSubreportDef = 42, kLineDef = 43, kBoxDef = 44,
    kOtherGraphicDef = 45, kSection = 46, kSectionEnd = 47, kField = 48, kTextBegin = 49, kTextEnd = 50, kText = 51,
    kGrid = 52, kGridEnd = 53, kRow = 54, kColumn = 55, kLabel = 56,
    kCellField = 58, kCellTextBegin = 59, kCellTextEnd = 60, kCellText = 61,
    kGraphic = 62, kChart = 63, kBlob = 64, kOtherBlob = 65, kSubreport = 66, kLine = 67, kBox = 68, kOle = 69,
    kNextImageReport = 71, kDib = 72, kJpeg = 73, kGroup = 76, kMapDef = 78, kMap = 79, kOnDemand = 80,
    kPrinterInfo = 81, kReportOptions = 82, kPlaceHolder = 83, kOleDef = 84, kHead = 85, kHeadEnd = 86,
    kGridLineStyle = 87, kGridLine = 88, kSectionDef = 91, kSectionOptions = 92, kStyleSheet = 93, kViewContext = 94,
    kTabUnit = 95, kDebugInformation = 105, kMetafile = 106, kBookmark = 107;
// clang-format on

}  // namespace tag

// What the calls of PageBuilder take.
namespace page {

using Index = uint16_t;
using Text = std::wstring_view;

inline constexpr Index kNone = 0xFFFF;
inline constexpr uint32_t kTransparent = 0xFFFFFFFF;

enum Alignment : int32_t { kLeft = 1, kCenter = 2, kRight = 3 };
enum LineStyle : int32_t { kNoLine, kSingle, kDouble, kDashed, kDotted };
enum ValueType : int32_t { kInt32 = 4, kNumber = 6, kCurrency = 7, kDate = 9, kString = 11 };
enum PageFlag : uint8_t { kLastPage = 0x01, kComplete = 0x04 };
enum ObjectFlag : uint8_t { kSplitAtTop = 0x01, kSplitAtBottom = 0x02, kVisible = 0x08 };
enum SectionKind : uint8_t {
  kGroupHeader = 0x01,
  kGroupFooter = 0x02,
  kReportHeader = 0x04,
  kReportFooter = 0x08,
  kPageHeader = 0x10,
  kPageFooter = 0x20,
  kDetail = 0x40,
  kUnderlay = 0x80,
};

struct Frame {
  int32_t x = 0, y = 0, width = 0, height = 0;
};

struct Stroke {
  int32_t start_x = 0, start_y = 0, end_x = 0, end_y = 0;
};

struct FontColor {
  Text face = L"Arial";
  int32_t size = 100'000;  // Ten points.
  uint32_t weight = 400, style = 0, color = 0;
  uint8_t charset = 0;
  uint32_t overridden = 0;
};

struct Border {
  int32_t left = kNoLine, right = kNoLine, top = kNoLine, bottom = kNoLine;
  uint8_t flags = 0;
  uint32_t color = 0, background = kTransparent;
  int32_t thickness = 20, corner_width = 0, corner_height = 0;
  uint32_t overridden = 0;
};

struct ObjectFormat {
  int32_t alignment = kLeft;
  uint16_t degrees = 0;
  Index style_sheet = kNone;
  uint32_t overridden = 0;
};

struct Definition {
  Text name{};
  Frame frame{};
};

struct Page {
  int32_t width = 12240, height = 15840;
  int32_t left = 360, top = 360, right = 360, bottom = 360;
  int32_t number = 1, last_number = 1;
  uint8_t flags = kLastPage | kComplete;
};

struct Section {
  uint8_t kind = kDetail;
  Frame frame{};
  Index group = 0;  // Written for group headers and footers only.
  Index definition = kNone;
  std::optional<Index> options{};
  uint32_t background = kTransparent;
};

struct Cell {
  uint16_t row = 0, column = 0;
};

// What every report object has.
struct Object {
  Index definition = 0;
  std::optional<Frame> frame{};  // Else the definition's.
  Index format = 0, border = kNone;
  uint8_t flags = kVisible;
  Text tool_tip{}, hyperlink{};
  std::optional<std::array<Text, 3>> bookmark{};
  std::optional<Cell> cell{};  // Makes a field or text one in a grid.
};

using Fields = std::function<void(StreamBuilder&)>;

struct Field {
  std::vector<std::wstring> strings{};
  Index font = 0, format = 0;
  uint8_t flags = 0;  // Without those for the next two.
  // Prefix, suffix, fixed left and fixed right, each followed by its reserve; then the left and right fill.
  std::optional<std::array<Text, 10>> numeric{};
  Fields raw_value{};
};

struct TextLines {
  uint16_t start = 0, end = 0;
  int32_t vertical_offset = 0;
  Fields raw_value{};
};

struct Paragraph {
  int32_t alignment = kLeft;
  int32_t first_line = 0, left = 0, right = 0;
  int32_t spacing_type = 0;
  uint32_t spacing = 1;
  uint8_t flags = 0;
};

}  // namespace page

class PageBuilder : public StreamBuilder {
 public:
  using Index = page::Index;

  // Formats, which all reports share.

  Index StyleSheet(page::Text name) {
    Record(tag::kStyleSheet).String(name);
    return style_sheets_++;
  }

  Index FontColor(const page::FontColor& f = {}) {
    Record(tag::kFontColor).U32(0).String(f.face).String(L"").U8(f.charset).U8(0).U32(0).I32(f.size).I32(0);
    U32(f.style).U32(f.weight).U32(f.color).U8(0).U32(f.overridden);
    return font_colors_++;
  }

  Index Border(const page::Border& b = {}) {
    Record(tag::kBorder).I32(b.left).I32(b.right).I32(b.top).I32(b.bottom).U8(b.flags).U32(b.color).U32(b.background);
    I32(b.thickness).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0).I32(0);
    I32(b.corner_width).I32(b.corner_height).U32(b.overridden);
    return borders_++;
  }

  Index ObjectFormat(const page::ObjectFormat& f = {}) {
    Record(tag::kObjectFormat).U8(0).I32(f.alignment).U16(f.degrees).U16(f.style_sheet).U32(f.overridden);
    return object_formats_++;
  }

  Index FieldFormat() {
    Record(tag::kFieldFormat);
    return field_formats_++;
  }

  // Belongs to the last field format.
  void StringFormat(int32_t left, int32_t right, int32_t first_line) {
    Record(tag::kStringFormat).I32(0).I32(left).I32(right).I32(first_line);
  }

  Index SectionOptions(Index style_sheet, uint32_t overridden = 0) {
    Record(tag::kSectionOptions).U16(style_sheet).U32(overridden);
    return section_options_++;
  }

  Index GridLineStyle(int32_t style, uint32_t color) {
    Record(tag::kGridLineStyle).I32(style).U32(color);
    return grid_line_styles_++;
  }

  // A report and what it defines.

  void Report(uint16_t report_tag = tag::kReport) {
    Record(report_tag).U16(0).U16(0);
    definitions_ = groups_ = section_definitions_ = 0;
  }

  // A definition of any kind, with the fields that its kind adds.
  Index Define(uint16_t kind, const page::Definition& d, const page::Fields& own = {}) {
    Record(kind);
    Frame(d.frame).Rect(0, 0, 0, 0);
    if (own) own(*this);
    if (kind != tag::kLineDef && kind != tag::kBoxDef) String(L"");
    String(d.name);
    return definitions_++;
  }

  Index DefineField(const page::Definition& d, page::Text field, int32_t type = page::kString, uint8_t flags = 1) {
    return Define(tag::kFieldDef, d, [&](auto& own) { own.String(field).I32(type).U8(flags); });
  }

  Index DefineText(const page::Definition& d) { return Define(tag::kTextDef, d); }

  // A text with default paragraphs: one, of these lines.
  Index DefineText(const page::Definition& d, const std::vector<page::Text>& lines, Index font = 0) {
    const Index index = Define(tag::kTextDefBegin, d);
    Lines(lines, font);
    Record(tag::kTextDefEnd);
    return index;
  }

  Index DefineGrid(const page::Definition& d) {
    return Define(tag::kGridDef, d, [](auto& own) { own.U8(0).U32(0).U16(0).U16(0); });
  }

  // A binary field with its field's name, or a subreport with its own.
  Index DefineNamed(uint16_t kind, const page::Definition& d, page::Text name) {
    return Define(kind, d, [&](auto& own) { own.String(name); });
  }

  // A chart, map, line or box.
  Index DefineFlagged(uint16_t kind, const page::Definition& d, uint8_t flags = 0) {
    return Define(kind, d, [&](auto& own) { own.U8(flags); });
  }

  Index DefineSection(page::Text name) {
    Record(tag::kSectionDef).String(name);
    return section_definitions_++;
  }

  Index Group(const std::vector<int32_t>& path, page::Text name, page::Text name_path) {
    Record(tag::kGroup).U16(static_cast<uint16_t>(path.size()));
    for (const int32_t position : path) I32(position);
    String(name).String(name_path);
    return groups_++;
  }

  void Image(uint16_t kind, uint16_t id, std::span<const uint8_t> bytes) { Record(kind).U16(id).Bytes(bytes); }

  // A page and what lies on it.

  void Page(const page::Page& p = {}) {
    Record(tag::kPage).Size(p.width, p.height).Rect(p.top, p.bottom, p.left, p.right);
    I32(p.number).I32(p.last_number).U8(p.flags).U16(0).Size(0, 0);
  }

  void Section(const page::Section& s = {}) {
    Record(tag::kSection);
    Frame(s.frame).U32(s.background).U8(s.kind);
    const int kind = s.kind & ~page::kUnderlay;
    if (kind == page::kGroupHeader || kind == page::kGroupFooter) U16(s.group);
    U16(s.definition);
    if (s.options) U16(*s.options);
  }

  void Line(const page::Stroke& s, Index definition, Index border, Index format = 0) {
    Stroke(tag::kLine, s).U16(definition).U16(format).U16(border);
  }

  void Box(const page::Stroke& s, Index definition, Index border, Index format = 0, uint8_t closed = 0x03) {
    Stroke(tag::kBox, s).U16(definition).U16(format).U16(border).U8(closed);
  }

  // Report objects.

  // An object of any kind, with the fields that its kind has before and after the tool tip and hyperlink.
  void Object(uint16_t kind, const page::Object& o, const page::Fields& own = {}, const page::Fields& trailing = {}) {
    Record(kind).U8(o.flags | (o.frame ? 0x04 : 0) | (o.bookmark ? 0x10 : 0));
    U16(o.format).U16(o.border).U16(o.definition);
    if (o.frame) Frame(*o.frame);
    if (own) own(*this);
    if (o.cell) U16(o.cell->row).U16(o.cell->column);
    String(o.tool_tip).String(o.hyperlink);
    if (trailing) trailing(*this);
    if (o.bookmark) Nested(tag::kBookmark).String((*o.bookmark)[0]).String((*o.bookmark)[1]).String((*o.bookmark)[2]);
  }

  void Field(const page::Object& o, const page::Field& f = {}) {
    const auto own = [&](StreamBuilder&) {
      U16(f.format).U16(f.font).U16(static_cast<uint16_t>(f.strings.size()));
      U8(f.flags | (f.numeric ? 0x04 : 0) | (f.raw_value ? 0x08 : 0));
      for (size_t i = 0; f.numeric && i < f.numeric->size(); ++i) String((*f.numeric)[i]);
      for (const std::wstring& text : f.strings) String(text);
    };
    Object(o.cell ? tag::kCellField : tag::kField, o, own, f.raw_value);
  }

  // A text that shows its definition's paragraphs.
  void DefaultText(const page::Object& o, const page::TextLines& t = {}) {
    TextObject(o.cell ? tag::kCellText : tag::kText, o, t);
  }

  // A text whose paragraphs follow, up to its end tag.
  void BeginText(const page::Object& o, const page::TextLines& t = {}) {
    TextObject(o.cell ? tag::kCellTextBegin : tag::kTextBegin, o, t);
  }

  // A text with one paragraph of these lines.
  void Text(const page::Object& o, const std::vector<page::Text>& lines, Index font = 0) {
    BeginText(o, {.end = static_cast<uint16_t>(lines.size() - 1)});
    Lines(lines, font);
    Record(o.cell ? tag::kCellTextEnd : tag::kTextEnd);
  }

  // A binary field, chart, map or OLE object.
  void Picture(uint16_t kind, const page::Object& o, uint16_t image) {
    const auto trailing = [&](StreamBuilder&) {
      if (kind == tag::kOle) I16(0);
    };
    Object(
        kind, o, [&](auto& own) { own.U16(image); }, trailing);
  }

  // Page 0 is the first after the main page.
  void Subreport(const page::Object& o, Index nested_page, page::Text tab = {}, Index font = 0) {
    const auto own = [&](StreamBuilder&) { U16(font).U16(nested_page); };
    Object(tag::kSubreport, o, own, [&](auto& trailing) { trailing.String(tab); });
  }

  void OnDemand(const page::Object& o, page::Text display, page::Text tab = {}, Index font = 0) {
    Object(tag::kOnDemand, o, [&](auto& own) { own.U16(font).String(display).String(tab); });
  }

  // A grid's parts follow it, up to its end tag. Their positions are on the page.

  void Grid(const page::Object& o) {
    Object(tag::kGrid, o, {}, [](auto& trailing) { trailing.Point(7, 7).Size(7, 7); });
  }

  // A row or column.
  void Band(uint16_t kind, const page::Frame& frame, uint16_t number, uint8_t flags = 0,
            uint32_t background = page::kTransparent) {
    Record(kind);
    Frame(frame).U32(background).U16(number).U8(flags);
  }

  void Label(const page::Frame& frame, page::Cell start, page::Cell end, uint8_t flags = 0x04,
             uint32_t background = page::kTransparent) {
    Record(tag::kLabel);
    Frame(frame).U32(background).U16(start.row).U16(start.column).U16(end.row).U16(end.column).U8(flags);
  }

  void GridLine(const page::Stroke& s, Index style = 0) { Stroke(tag::kGridLine, s).U16(style); }

  // The content of an open text.

  void Paragraph(const page::Paragraph& p = {}) {
    Record(tag::kParagraph).I32(p.alignment).I32(p.first_line).I32(p.left).I32(p.right);
    I32(p.spacing_type).U32(p.spacing).I32(p.first_line).U8(p.flags);
  }

  void TextLine(int32_t base_line = 0) { Record(tag::kTextLine).I32(base_line); }
  void TabStop(int32_t x, int32_t alignment = page::kLeft) { Record(tag::kTabStop).I32(x).I32(alignment); }
  void Tab(Index font = 0) { Record(tag::kTab).U16(font); }

  // Without the optional arrays of flags, which XML cannot hold.
  void Run(page::Text text, Index font = 0) { Record(tag::kRun).U16(font).String(text).I32(0); }

  void TabUnit(int32_t alignment, int32_t position, const std::vector<uint16_t>& visual_to_logical = {0},
               uint16_t align_run = 0, int32_t align_character = 0) {
    Record(tag::kTabUnit).I32(alignment).I32(position).U16(align_run).I32(align_character);
    U16(static_cast<uint16_t>(visual_to_logical.size()));
    for (const uint16_t run : visual_to_logical) U16(run);
  }

  // One paragraph, with a run on each line.
  void Lines(const std::vector<page::Text>& lines, Index font = 0) {
    Paragraph();
    int32_t base_line = 0;
    for (const page::Text line : lines) {
      TextLine(base_line += 220);
      Run(line, font);
    }
  }

 private:
  StreamBuilder& Frame(const page::Frame& f) { return Point(f.x, f.y).Size(f.width, f.height); }

  StreamBuilder& Stroke(uint16_t kind, const page::Stroke& s) {
    return Record(kind).Point(s.start_x, s.start_y).Point(s.end_x, s.end_y);
  }

  void TextObject(uint16_t kind, const page::Object& o, const page::TextLines& t) {
    const auto trailing = [&](StreamBuilder&) {
      I32(t.vertical_offset).U8(t.raw_value ? 1 : 0);
      if (t.raw_value) t.raw_value(*this);
    };
    Object(
        kind, o, [&](auto& own) { own.U16(t.start).U16(t.end); }, trailing);
  }

  Index style_sheets_ = 0, font_colors_ = 0, borders_ = 0, object_formats_ = 0, field_formats_ = 0;
  Index section_options_ = 0, grid_line_styles_ = 0;
  Index definitions_ = 0, groups_ = 0, section_definitions_ = 0;  // Of the current report.
};

}  // namespace vellumar::test
