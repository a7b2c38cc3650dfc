/*
 * Builds two fixed streams of page records through a PageBuilder. Formats and definitions are
 * written first and hand back indexes, which later records use to name them, so the order of the
 * calls matters as well as their arguments. The sales page computes its positions and amounts from
 * one small table and keeps a running vertical position as it moves down the page. The second page
 * is put together by free functions that append to one builder passed by reference, so the order
 * in which they are called is the order of the records.
 */
#pragma once

// Two samples of page data: a believable report, and a page that uses every tag.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "page_builder.h"

namespace vellumar::test {

namespace detail {

// Lays out the one page of a sales report, from top to bottom, in twips.
class SalesReport {
 public:
  // Can be called only on an rvalue, because it moves the builder out and leaves the object spent.
  // The steps depend on each other: formats and definitions fill the index members that the page
  // sections use, and the headers define the sections that WriteRegion repeats. One end record
  // closes the stream after both the main report and the subreport.
  PageBuilder Write() && {
    data_.Record(tag::kViewContext).String(L"").String(L"").U16(0).String(L"Sales by Region");
    data_.I32(0).String(L"").String(L"").I32(0).I32(0);
    data_.Record(tag::kDebugInformation).U16(17).I32(4312).String(L"2024-03-31 18:05:00").U32(2);
    WriteFormats();
    WriteDefinitions();
    data_.Page();
    WriteHeaders();
    for (size_t region = 0; region < kRegions.size(); ++region) WriteRegion(static_cast<int32_t>(region));
    WriteFooters();
    WriteReturns();
    data_.Record(tag::kEnd);
    return std::move(data_);
  }

 private:
  using Index = page::Index;

  // Holds no total. WriteRegion adds the two channels, and the cross-tab picks one of them through
  // a pointer to member, so the two views of the data can't disagree.
  struct Customer {
    const wchar_t* name;
    int online, in_store;  // In cents.
  };

  struct Region {
    const wchar_t* name;
    std::array<Customer, 3> customers;
  };

  // At 1440 twips to the inch, 11520 plus a margin of 360 on both sides makes 12240, a page 8.5
  // inches wide.
  static constexpr int32_t kMargin = 360, kWidth = 11520, kRow = 300, kColumn = 2400;
  // Ties the picture in the report header to the bitmap that WriteDefinitions stores under the
  // same number.
  static constexpr uint16_t kLogoImage = 1;
  // The order here sets both the group positions and the rows of the cross-tab.
  static constexpr std::array<Region, 3> kRegions{{
      {L"North",
       {{{L"Alder & Finch", 824050, 412000},
         {L"Alder & Finch Outlet", 96025, 218000},
         {L"Brightwater Foods", 1530000, 74599}}}},
      {L"South",
       {{{L"Cobalt Marine", 2210075, 0},
         {L"Cobalt Marine Yards", 305000, 641010},
         {L"Dunmore Textiles", 77840, 902500}}}},
      {L"West",
       {{{L"Elmstead Mills", 1188000, 256060},
         {L"Elmstead Bakery", 41995, 388000},
         {L"Farrow Instruments", 1904500, 120000}}}},
  }};

  // The member pointer chooses the channel. For North, online gives 824050 + 96025 + 1530000 =
  // 2450075 cents, and in store gives 704599.
  static int Sum(const Region& region, int Customer::*channel) {
    int cents = 0;
    for (const Customer& customer : region.customers) cents += customer.*channel;
    return cents;
  }

  // Must run before anything that uses a font, border or format, since those members stay 0 until
  // then.
  void WriteFormats() {
    body_ = data_.FontColor();
    bold_ = data_.FontColor({.weight = 700});
    title_font_ = data_.FontColor({.size = 180'000, .weight = 700, .color = 0x7F3F00});
    data_.ObjectFormat({.style_sheet = data_.StyleSheet(L"body")});
    // StyleSheet runs first, as an argument, and its index goes into the object format. Only this
    // object format's index is kept, for Money to apply.
    amount_format_ = data_.ObjectFormat({.alignment = page::kRight, .style_sheet = data_.StyleSheet(L"amount")});
    data_.FieldFormat();
    rule_ = data_.Border({.top = page::kSingle, .color = 0x808080});
    panel_ = data_.Border({.color = 0x7F3F00, .background = 0xFFF4E8, .corner_width = 120, .corner_height = 120});
    data_.GridLineStyle(page::kSingle, 0xC0C0C0);
  }

  void WriteDefinitions() {
    data_.Report();
    region_ = data_.DefineField({L"Region", {0, 0, 4000, kRow}}, L"{Customer.Region}");
    customer_ = data_.DefineField({L"Customer", {360, 0, 4000, kRow}}, L"{Customer.Name}");
    // The left edge is 11520 - 2400 = 9120, so the column ends exactly at the section's right
    // edge. The amounts, the totals and the column heading share this frame and therefore line up.
    const page::Frame amount{kWidth - kColumn, 0, kColumn, kRow};
    amount_ = data_.DefineField({L"Amount", amount}, L"{Orders.Amount}", page::kCurrency);
    total_ = data_.DefineField({L"Total", amount}, L"Sum({Orders.Amount})", page::kCurrency, 6);
    // The wording lives in the definition, so the group footer shows it with DefaultText and
    // passes no string.
    total_label_ = data_.DefineText({L"TotalLabel", {360, 0, 4000, kRow}}, {L"Total"}, bold_);

    // A device-independent bitmap of two by two pixels.
    StreamBuilder logo;
    // The header takes 40 bytes, the size it states first. The 16 is the size of the pixels: 2 x 2
    // at 4 bytes each.
    logo.U32(40).Size(2, 2).U16(1).U16(32).U32(0).U32(16).Size(0, 0).U32(0).U32(0);
    logo.U32(0x003F7F).U32(0xFFFFFF).U32(0xFFFFFF).U32(0x003F7F);
    data_.Image(tag::kDib, kLogoImage, logo.bytes());
  }

  // Begins a section below the last one.
  void Section(page::SectionKind kind, Index definition, int32_t height, Index group = 0) {
    // Leaves the section open, so the caller must write the section end after the objects in it.
    data_.Section({.kind = kind, .frame = {kMargin, y_, kWidth, height}, .group = group, .definition = definition});
    // From here on y_ is the bottom edge of the section just begun, even while its objects are
    // being written.
    y_ += height;
  }

  // Writes an amount both as display text and as a raw number. Expects 0 to 999,999.99, because it
  // inserts at most one thousands separator.
  void Money(page::Object object, int cents, Index font) {
    // Adding 100 and dropping the first digit keeps the leading zero of the cents: 5 becomes 105,
    // then 05.
    std::wstring digits = std::to_wstring(cents / 100) + L"." + std::to_wstring(100 + cents % 100).substr(1);
    // Six characters, such as 546.74, stay behind the comma: 3154674 cents become 31546.74, then
    // 31,546.74. Below 1,000.00 there is nothing to separate.
    if (cents >= 100'000) digits.insert(digits.size() - 6, L",");
    object.format = amount_format_;
    // The lambda captures cents by reference, so it is valid only until Money returns.
    data_.Field(object, {.strings = {digits}, .font = font, .numeric = {{L"$", L"$"}}, .raw_value = [&](auto& raw) {
                           raw.Double(cents / 100.0);
                         }});
  }

  // Draws at the current position without moving it, so the next section starts right on the line.
  // The four numbers are two corners, not a position and a size. Each call also adds a line
  // definition.
  void Rule(page::Text name) {
    data_.Line({kMargin, y_, kMargin + kWidth, y_}, data_.DefineFlagged(tag::kLineDef, {name}, 1), rule_);
  }

  void WriteHeaders() {
    Section(page::kReportHeader, data_.DefineSection(L"ReportHeader"), 1500);
    data_.Picture(tag::kBlob, {data_.DefineNamed(tag::kBlobDef, {L"Logo", {120, 120, 900, 900}}, L"{Company.Logo}")},
                  kLogoImage);
    data_.Text({data_.DefineText({L"Title", {1200, 120, 8000, 480}})}, {L"Sales by Region"}, title_font_);
    // One sentence in two pieces; the first keeps its trailing space so that they join correctly.
    data_.Text({data_.DefineText({L"Note", {1200, 720, 5200, 480}})},
               {L"Orders shipped in the first quarter of 2024, before ", L"tax and before the returns listed below."});
    data_.Record(tag::kSectionEnd);
    // Written after the section has moved y_ to 1860, so the panel reaches from 360 down to 1740,
    // 120 twips short of the header's end.
    data_.Box({kMargin, kMargin, kMargin + kWidth, y_ - 120}, data_.DefineFlagged(tag::kBoxDef, {L"Panel"}), panel_);

    Section(page::kPageHeader, data_.DefineSection(L"PageHeader"), kRow);
    data_.Text({data_.DefineText({L"CustomerHeading", {360, 0, 4000, kRow}})}, {L"Customer"}, bold_);
    data_.Text({data_.DefineText({L"AmountHeading", {kWidth - kColumn, 0, kColumn, kRow}})}, {L"Amount"}, bold_);
    data_.Record(tag::kSectionEnd);
    Rule(L"HeadingRule");

    // Defined once here and kept, so that all regions and customers share the same three section
    // definitions.
    region_header_ = data_.DefineSection(L"RegionHeader");
    details_ = data_.DefineSection(L"Details");
    region_footer_ = data_.DefineSection(L"RegionFooter");
  }

  // Takes five rows, 1500 twips: a header, three customers and a footer. The same group index goes
  // to header and footer and links them.
  void WriteRegion(int32_t position) {
    const Region& region = kRegions[position];
    // Position and name match the top-level groups of SampleTree, where North is 0, South 1 and
    // West 2.
    const Index group = data_.Group({position}, region.name, region.name);
    Section(page::kGroupHeader, region_header_, kRow, group);
    data_.Field({region_}, {.strings = {region.name}, .font = bold_});
    data_.Record(tag::kSectionEnd);
    for (const Customer& customer : region.customers) {
      Section(page::kDetail, details_, kRow);
      data_.Field({customer_}, {.strings = {customer.name}});
      Money({amount_}, customer.online + customer.in_store, body_);
      data_.Record(tag::kSectionEnd);
    }
    Section(page::kGroupFooter, region_footer_, kRow, group);
    data_.DefaultText({total_label_});
    // Equals the sum of the detail lines above it. For North, 12,360.50 + 3,140.25 + 16,045.99 =
    // 31,546.74.
    Money({total_}, Sum(region, &Customer::online) + Sum(region, &Customer::in_store), bold_);
    data_.Record(tag::kSectionEnd);
  }

  void WriteFooters() {
    Rule(L"SummaryRule");
    // The height is used up exactly: the cross-tab ends at 120 + 1200 = 1320, the subreport covers
    // 1560 to 2160, and the remarks end at 2400.
    Section(page::kReportFooter, data_.DefineSection(L"ReportFooter"), 2400);
    WriteCrossTab(120);
    data_.Subreport({data_.DefineNamed(tag::kSubreportDef, {L"Returns", {0, 1560, kWidth, 2 * kRow}}, L"Returns")}, 0);
    // A remark that this page leaves empty: a text without paragraphs.
    data_.DefaultText({data_.DefineText({L"Remarks", {0, 2160, kWidth, 240}})});
    data_.Record(tag::kSectionEnd);

    // Jumps to the foot of the page instead of following the last section: 15840 - 360 - 300 =
    // 15180, so the footer ends at the bottom margin. Nothing that flows down the page may come
    // after this.
    y_ = 15840 - kMargin - kRow;
    Section(page::kPageFooter, data_.DefineSection(L"PageFooter"), kRow);
    data_.Field({data_.DefineField({L"PageNumber", {0, 0, kColumn, kRow}}, L"PageNofM", page::kString, 0x27)},
                {.strings = {L"Page 1 of 1"}});
    data_.Record(tag::kSectionEnd);
  }

  // Regions down, channels across.
  void WriteCrossTab(int32_t top) {
    // The pairs decay the literals to pointers, which gives both entries one type despite their
    // different lengths.
    constexpr std::array kChannels{std::pair(L"Online", &Customer::online),
                                   std::pair(L"In store", &Customer::in_store)};
    // Row 0 and column 0 are for headings. The result includes top, as the grid's own frame does,
    // so cells are not measured from the grid's corner. With top at 120, row 2, column 1 lies at
    // 2400, 720.
    const auto frame = [&](int row, int column) {
      return page::Frame{column * kColumn, top + row * kRow, kColumn, kRow};
    };
    // One definition without a frame serves all headings; each text brings its own frame and cell.
    const Index heading = data_.DefineText({L"CrossTabHeading"});
    const auto label = [&](page::Cell cell, page::Text text) {
      data_.Label(frame(cell.row, cell.column), cell, cell);
      data_.Text({.definition = heading, .frame = frame(cell.row, cell.column), .cell = cell}, {text}, bold_);
    };

    // The 3 and 4 here and below are the channels and regions plus one heading each, and must
    // change with those tables.
    data_.Grid({data_.DefineGrid({L"ByChannel", {0, top, 3 * kColumn, 4 * kRow}})});
    for (uint16_t column = 1; column <= kChannels.size(); ++column) {
      data_.Band(tag::kColumn, {column * kColumn, top, kColumn, 4 * kRow}, column);
      label({0, column}, kChannels[column - 1].first);
    }
    for (uint16_t row = 1; row <= kRegions.size(); ++row) {
      data_.Band(tag::kRow, {0, top + row * kRow, 3 * kColumn, kRow}, row);
      data_.GridLine({0, top + row * kRow, 3 * kColumn, top + row * kRow});
      label({row, 0}, kRegions[row - 1].name);
      for (uint16_t column = 1; column <= kChannels.size(); ++column) {
        // Reuses the group total's definition but replaces its frame. Row 1, column 2 is North in
        // store: 7,045.99.
        Money({.definition = total_, .frame = frame(row, column), .cell = {{row, column}}},
              Sum(kRegions[row - 1], kChannels[column - 1].second), body_);
      }
    }
    data_.Record(tag::kGridEnd);
  }

  // The subreport, which has definitions and a page of its own.
  void WriteReturns() {
    data_.Report(tag::kFlaggedReport);
    const Index product = data_.DefineField({L"Product", {360, 0, 4000, kRow}}, L"{Returns.Product}");
    const Index refund =
        data_.DefineField({L"Refund", {kWidth - kColumn, 0, kColumn, kRow}}, L"{Returns.Refund}", page::kCurrency);
    const Index details = data_.DefineSection(L"ReturnDetails");
    // Has no margins and the same size as the subreport's frame in WriteFooters. Two rows fill it,
    // so another return needs more height in both places.
    data_.Page({.width = kWidth, .height = 2 * kRow, .left = 0, .top = 0, .right = 0, .bottom = 0});
    int32_t y = 0;
    for (const auto& [name, cents] : {std::pair(L"Brass compass", 18900), std::pair(L"Linen, 40 m", 126050)}) {
      // Calls the builder directly, because the class's own Section would add the main page's
      // margin and move y_.
      data_.Section({.frame = {0, y, kWidth, kRow}, .definition = details});
      data_.Field({product}, {.strings = {name}});
      Money({refund}, cents, body_);
      data_.Record(tag::kSectionEnd);
      y += kRow;
    }
  }

  PageBuilder data_;
  // Top of the next section on the main page.
  int32_t y_ = kMargin;
  Index body_ = 0, bold_ = 0, title_font_ = 0, amount_format_ = 0, rule_ = 0, panel_ = 0;
  Index region_ = 0, customer_ = 0, amount_ = 0, total_ = 0, total_label_ = 0;
  Index region_header_ = 0, details_ = 0, region_footer_ = 0;
};

// In these parts of EveryTagPage the first entry of each table is a plain one, and the second has no default value.

inline void WriteEveryFormat(PageBuilder& data) {
  data.Record(tag::kPrinterInfo).String(L"driver").String(L"printer").String(L"port").I32(1).I32(2).U16(3).U16(4);
  data.Record(tag::kReportOptions).U8(1).I16(2);
  data.Record(tag::kViewContext).String(L"0-2").String(L"Oslo").U16(2).String(L"Orders").I32(3);
  data.String(L"1").String(L"South").I32(40).I32(50);
  data.Record(tag::kDebugInformation).U16(17).I32(4312).String(L"noon").U32(9);
  data.StyleSheet(L"plain");
  // Kept so that the object format and section options below can refer to a style sheet other than
  // the first.
  const page::Index fancy = data.StyleSheet(L"fancy");
  data.FontColor();
  data.FontColor({L"Georgia", 85'000, 800, 0x0A, 0x102030, 204, 0x300});
  data.Border();
  data.Border({1, 2, 3, 4, 0x05, 0x111111, 0x222222, 30, 60, 70, 0x41});
  data.ObjectFormat();
  data.ObjectFormat({page::kRight, 270, fancy, 0x801});
  data.FieldFormat();
  data.FieldFormat();
  data.StringFormat(100, 200, -50);
  data.SectionOptions(page::kNone);
  data.SectionOptions(fancy, 0x4001);
  data.GridLineStyle(page::kSingle, 0);
  data.GridLineStyle(page::kDotted, 0x334455);
}

// Fills an object's fields by position, so it depends on their order in page::Object. Objects
// outside a grid leave the cell empty.
inline page::Object Elaborate(page::Index definition, page::Frame frame = {11, 12, 13, 14},
                              std::optional<page::Cell> cell = {}) {
  return {definition, frame, 1, 1, page::kSplitAtTop, L"tip", L"link", {{L"mark", L"first", L"second"}}, cell};
}

inline void WriteEveryText(PageBuilder& data, page::Index field, page::Index text) {
  const page::Fields price = [](auto& raw) { raw.Double(2.5); };
  data.Field(Elaborate(field),
             {.strings = {L"12", L"", L"34"}, .font = 1, .format = 1, .flags = 0x11, .raw_value = price});
  data.Field({field}, {.flags = 0x02, .numeric = {{L"p", L"P", L"s", L"S", L"l", L"L", L"r", L"R", L"<", L">"}}});
  data.DefaultText({.definition = text, .flags = page::kVisible | page::kSplitAtBottom});

  // Opens a text that stays open until the text end record below; the paragraph, tab stop, line
  // and runs between them are its content, in reading order.
  data.BeginText(Elaborate(field), {1, 0xFFFF, -30, price});
  data.Record(tag::kParagraph).I32(page::kCenter).I32(10).I32(20).I32(30).I32(1).U32(0xFFFFFFFF).I32(240).U8(1);
  data.TabStop(720, page::kRight);
  data.TextLine(180);
  // The 10 after the string equals its number of characters, as does the 7 for "default" in
  // EveryTagPage.
  data.Record(tag::kRun).U16(1).String(L"0123456789").I32(-5).U8(1).U16(10).U8(0x01).U8(0x02).U8(0xFD).U8(0xFE);
  data.Tab(1);
  data.TabUnit(page::kRight, 700, {2, 0, 1}, 1, 4);
  data.Run(L"aligned");
  data.Record(tag::kTextEnd);
}

// The pictures refer to images 1 to 3 before those are written, the reverse of the sales page. The
// chart and the OLE object share image 2. The images differ in length and bytes, so a mix-up
// shows.
inline void WriteEveryPicture(PageBuilder& data) {
  const page::Index blob = data.DefineNamed(tag::kBlobDef, {L"Blob"}, L"{Photo}");
  data.Object(tag::kGraphic, Elaborate(data.Define(tag::kGraphicDef, {L"Graphic"})));
  data.Object(tag::kGraphic, {data.Define(tag::kOtherGraphicDef, {L"OtherGraphic"})});
  data.Picture(tag::kBlob, Elaborate(blob), 1);
  data.Picture(tag::kOtherBlob, {blob}, 1);
  data.Picture(tag::kChart, Elaborate(data.DefineFlagged(tag::kChartDef, {L"Chart"}, 0x04)), 2);
  data.Picture(tag::kMap, Elaborate(data.DefineFlagged(tag::kMapDef, {L"Map"}, 0x08)), 3);
  data.Picture(tag::kOle, Elaborate(data.Define(tag::kOleDef, {L"Ole"})), 2);
  data.Image(tag::kDib, 1, std::array<uint8_t, 3>{1, 2, 3});
  data.Image(tag::kJpeg, 2, std::array<uint8_t, 2>{4, 5});
  data.Image(tag::kMetafile, 3, std::array<uint8_t, 1>{6});
}

inline void WriteEveryGrid(PageBuilder& data, page::Index field, page::Index text) {
  const page::Index grid = data.DefineGrid({L"Grid", {100, 200, 500, 300}});
  data.Grid(Elaborate(grid, {100, 200, 500, 300}));
  data.Band(tag::kRow, {130, 260, 41, 42}, 3, 0x01, 0x0000AA);
  data.Band(tag::kColumn, {140, 270, 43, 44}, 4, 0x01, 0x0000BB);
  data.Label({150, 280, 45, 46}, {1, 2}, {5, 6}, 0x04, 0x0000CC);
  data.GridLine({101, 202, 403, 204}, 1);
  data.Field(Elaborate(field, {150, 230, 1, 1}, {{1, 2}}));
  data.Field({.definition = field, .cell = {{3, 4}}}, {.numeric = {{L"$"}}});
  data.Text(Elaborate(field, {110, 250, 1, 1}, {{5, 6}}), {L"own"});
  data.DefaultText({.definition = text, .cell = {{7, 8}}});
  data.Record(tag::kGridEnd);

  // Gives no frame of its own, unlike the first grid, which repeats the frame of the definition
  // they share.
  data.Grid({.definition = grid, .tool_tip = L"cube"});
  data.Label({300, 240, 1, 1}, {0, 1}, {0, 1});
  data.Label({150, 400, 1, 1}, {1, 0}, {1, 0});
  data.GridLine({150, 240, 600, 240});
  data.Field({.definition = field, .frame = {{170, 250, 1, 1}}, .cell = {{1, 1}}});
  data.Record(tag::kGridEnd);
  data.Object(tag::kHead, Elaborate(grid, {105, 206, 50, 30}));
  data.DefaultText({.definition = text, .frame = {{125, 216, 1, 1}}, .cell = {{0, 0}}});
  data.Record(tag::kHeadEnd);
}

// Two subreports on the main page, and after it their pages. The second report has an image 1 of its own.
inline void WriteEverySubreport(PageBuilder& data) {
  const page::Index subreport = data.DefineNamed(tag::kSubreportDef, {L"Sub"}, L"Returns");
  data.Subreport(Elaborate(subreport), 0, L"tab", 1);
  data.Subreport({subreport}, 1);
  data.OnDemand(Elaborate(subreport), L"click", L"later", 1);

  data.Report(tag::kFlaggedReport);
  // Comes before the image because number 1 is already taken by the main report's bitmap.
  data.Record(tag::kNextImageReport);
  data.Image(tag::kJpeg, 1, std::array<uint8_t, 2>{7, 8});
  data.Page({.number = 7});
  data.Section();
  data.Picture(tag::kOle, {data.Define(tag::kOleDef, {L"InnerOle"})}, 1);
  data.OnDemand({0}, L"inner");
  data.Record(tag::kBlankPage);
}

}  // namespace detail

// A sales report grouped by region, for the group tree of SampleTree: headers and footers, numeric fields, wrapped
// text, a picture, a cross-tab, a subreport, lines and a box.
inline PageBuilder SalesPage() { return detail::SalesReport().Write(); }

// Every tag from 0 to 107, with all optional fields and with values that tell the fields apart. The four sections hold
// fields and texts, pictures, grids and subreports.
inline PageBuilder EveryTagPage() {
  PageBuilder data;
  for (const uint16_t unassigned :
       {1, 2, 4, 6, 7, 8, 10, 12, 17, 18, 19, 20, 22, 23, 24, 25, 31, 33, 57, 70, 74, 75, 77, 89, 90}) {
    data.Record(unassigned).U32(0);
  }
  for (const uint16_t ignored : {37, 96, 97, 98, 99, 100, 101, 102, 103, 104, 107}) data.Record(ignored).U32(0);
  detail::WriteEveryFormat(data);

  data.Report();
  const page::Index field = data.DefineField({L"Field", {1, 2, 3, 4}}, L"{Price}", page::kNumber, 0x35);
  // The records up to the definition's end form the default content, which WriteEveryText and
  // WriteEveryGrid later show through DefaultText.
  const page::Index text = data.Define(tag::kTextDefBegin, {L"Text", {5, 6, 7, 8}});
  data.Paragraph();
  data.TextLine();
  data.Record(tag::kRun).U16(0).String(L"default").I32(0).U8(0).U16(7).U8(0xFF).U8(0xFF);
  data.Record(tag::kTextDefEnd);
  data.DefineText({L"Bare"});

  data.Page({1000, 2000, 10, 20, 30, 40, 3, 9, page::kLastPage});
  data.Line({1, 2, 3, 4}, data.DefineFlagged(tag::kLineDef, {L"Line"}, 0x01), 1, 1);
  data.Box({5, 6, 7, 8}, data.DefineFlagged(tag::kBoxDef, {L"Box"}), 1, 1, 0x02);
  data.Record(tag::kPlaceHolder).Point(1, 2).Size(3, 4).String(L"reserved");

  // Three positions go with three names in the path, the last of which is the group's own. The
  // returned index links the section below to this group.
  const page::Index group = data.Group({0, -2, 5}, L"Oslo", L"North\\Norway\\Oslo");
  data.Section(
      {page::kGroupHeader | page::kUnderlay, {21, 22, 23, 24}, group, data.DefineSection(L"Header"), 1, 0xABCDEF});
  detail::WriteEveryText(data, field, text);
  data.Record(tag::kSectionEnd);
  data.Section();
  detail::WriteEveryPicture(data);
  data.Section();
  detail::WriteEveryGrid(data, field, text);
  data.Section();
  detail::WriteEverySubreport(data);
  data.Record(tag::kEnd);
  return data;
}

}  // namespace vellumar::test
