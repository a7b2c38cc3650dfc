#include "EPFPageObjectFactory/dispatcher.h"

#include <concepts>
#include <utility>

#include "EPFPageObjectFactory/drawing/drawing.h"
#include "EPFPageObjectFactory/epf_tags.h"
#include "EPFPageObjectFactory/fields/field.h"
#include "EPFPageObjectFactory/images/image_objects.h"
#include "EPFPageObjectFactory/subreports/subreport.h"
#include "EPFPageObjectFactory/text/text.h"

namespace vellumar {
namespace {

// Hands a record to its owner.
template <class Base, class T>
T& File(Records<Base>& owner, std::unique_ptr<T> record) {
  return static_cast<T&>(*owner.emplace_back(std::move(record)));
}

Unread Close(auto*& scope, Unread rest = Unread::kSkip) {
  scope = nullptr;
  return rest;
}

bool IsIgnored(EPFTag tag) {
  using enum EPFTag;
  return tag == kIgnored || (tag >= kFirstIgnored && tag <= kLastIgnored) || tag == kReportPartBookmark;
}

}  // namespace

// A new record that has read its body.
template <class T>
std::unique_ptr<T> Dispatcher::Read(auto... arguments) {
  const ULONG length = in_->GetRemainingLength();
  if (!budget_.Spend(kRecordOverhead + sizeof(T) + length))
    ThrowErrorMessageAt(E_FAIL, budget_.Refusal(L"page").c_str());
  auto record = std::make_unique<T>(arguments...);
  if constexpr (std::derived_from<T, EPFRecord>) record->SetSource(id_, length);
  if constexpr (requires { record->Read(*in_); }) {
    RequireComplete(record->Read(*in_));
  } else {
    RequireComplete(record->Read(std::as_const(records_), *in_));
  }
  return record;
}

// A definition belongs to the current report.
template <class T>
T& Dispatcher::Define() {
  return File(records_.GetCurrentReport().definitions, Read<T>());
}

// A report object belongs to the open section.
template <class T>
T& Dispatcher::Place(auto... arguments) {
  return File(OpenSection().objects, Read<T>(arguments...));
}

template <class T>
T& Dispatcher::PlaceInGrid() {
  return File(grid_ ? grid_->objects : section_head_ ? section_head_->objects : records_.unfiled, Read<T>());
}

Unread Dispatcher::DispatchRecord(const RecordID& id, RecordReader& in) {
  id_ = id;
  in_ = &in;

  using enum EPFTag;
  // clang-format off
  switch (const EPFTag tag{id.tag}) {
    // Reports and what they define.
    case kReport:
    case kFlaggedReport:             File(records_.reports, Read<EPFReport>()); break;
    case kFieldObject:               Define<EPFFieldObject>(); break;
    case kTextObject:                Define<EPFTextObject>(); break;
    case kTextObjectWithParagraphs:  paragraphs_ = &Define<EPFTextObject>().paragraphs; break;
    case kGridObject:                Define<EPFGridObject>(); break;
    case kGraphicObject:             Define<EPFGraphicObject>(); break;
    case kOtherGraphicObject:        Define<EPFOtherGraphicObject>(); break;
    case kChartObject:               Define<EPFChartObject>(); break;
    case kMapObject:                 Define<EPFMapObject>(); break;
    case kBlobFieldObject:           Define<EPFBlobFieldObject>(); break;
    case kOleObject:                 Define<EPFOleObject>(); break;
    case kSubreportObject:           Define<EPFSubreportObject>(); break;
    case kLineObject:                Define<EPFLineObject>(); break;
    case kBoxObject:                 Define<EPFBoxObject>(); break;
    case kSectionObject:             File(records_.GetCurrentReport().sections, Read<EPFSectionObject>()); break;
    case kTotallerNodeID:            File(records_.GetCurrentReport().node_ids, Read<EPFTotallerNodeID>()); break;

    // Pictures.
    case kDibImage:                  FileImage(qnImageFormatDIB); break;
    case kJpegImage:                 FileImage(qnImageFormatJPEG); break;
    case kEnhancedMetafileImage:     FileImage(qnImageFormatEnhancedMetafile); break;
    case kNextImageReport:           ++image_report_; return Unread::kSkip;

    // Formats, which all reports share.
    case kFontColor:                 File(records_.font_colors, Read<EPFFontColor>()); break;
    case kAdornment:                 File(records_.adornments, Read<EPFAdornment>()); break;
    case kObjectFormat:              File(records_.object_formats, Read<EPFObjectFormat>()); break;
    case kFieldFormat:               File(records_.field_formats, Read<EPFFieldFormat>()); return Unread::kSkip;
    case kStringFormat:              records_.GetLastFieldFormat().string_format = Read<EPFStringFormat>(); break;
    case kStyleSheetName:            File(records_.style_sheet_names, Read<EPFStyleSheetName>()); break;
    case kSectionOptions:            File(records_.section_options, Read<EPFSectionOptionsInstance>()); break;
    case kGridLineStyle:             File(records_.grid_line_styles, Read<EPFGridLine>()); break;

    // Records of which the last one holds.
    case kPrinterInfo:               records_.printer_info = Read<EPFPrinterInfo>(); break;
    case kReportOptions:             records_.report_options = Read<EPFReportOptions>(); break;
    case kViewContext:               RequireComplete(records_.context.ReadViewContext(in)); break;
    case kDebugInformation:          RequireComplete(records_.context.ReadDebugInformation(in)); break;

    // Pages.
    case kPage:
    case kPageWithoutBody:           File(records_.pages, Read<EPFPageObjectInstance>(tag == kPage)); break;
    case kLine:                      File(records_.GetCurrentPage().lines, Read<EPFLineObjectInstance>()); break;
    case kBox:                       File(records_.GetCurrentPage().boxes, Read<EPFBoxObjectInstance>()); break;
    case kPlaceHolder:               File(records_.GetCurrentPage().placeholders,
                                          Read<EPFPlaceHolderObjectInstance>()); break;

    // Sections and their objects.
    case kSection:                   section_ = &File(records_.GetCurrentPage().sections,
                                                      Read<EPFSectionInstance>()); break;
    case kField:                     Place<EPFFieldObjectInstance>(); break;
    case kText:                      Place<EPFTextObjectInstance>(); break;
    case kTextWithParagraphs:        paragraphs_ = &Place<EPFTextObjectInstance>().paragraphs; break;
    case kGraphic:                   Place<EPFGraphicObjectInstance>(); break;
    case kChart:                     Place<EPFChartObjectInstance>(); break;
    case kMap:                       PlaceMap(); break;
    case kBlobField:
    case kOtherBlobField:            Place<EPFBlobFieldObjectInstance>(); break;
    case kOle:                       Place<EPFOleObjectInstance>(); break;
    case kSubreport:                 Place<EPFSubreportObjectInstance>(); break;
    case kOnDemandSubreport:         Place<EPFOnDemandSubreportObjectInstance>(on_demand_count_++); break;
    case kEndOfSection:              return Close(section_);

    // Grids.
    case kGrid:                      grid_ = &Place<EPFGridObjectInstance>(); break;
    case kGridRow:                   File(OpenGrid().areas, Read<EPFGridRow>()); break;
    case kGridColumn:                File(OpenGrid().areas, Read<EPFGridColumn>()); break;
    case kGridLabel:                 File(OpenGrid().areas, Read<EPFGridLabel>()); break;
    case kGridLine:                  File(OpenGrid().lines, Read<EPFGridLineInstance>()); break;
    case kFieldInGrid:               PlaceInGrid<EPFFieldInstanceInGridObject>(); break;
    case kTextInGrid:                PlaceInGrid<EPFTextInstanceInGridObject>(); break;
    case kTextInGridWithParagraphs:  paragraphs_ = &PlaceInGrid<EPFTextInstanceInGridObject>().paragraphs; break;
    case kEndOfGrid:                 return Close(grid_, Unread::kLeave);
    case kOlapSectionHead:           section_head_ = &PlaceSectionHead(); break;
    case kEndOfOlapSectionHead:      return Close(section_head_);

    // Rendered text.
    case kParagraph:                 File(OpenParagraphs(), Read<EPFParagraph>()); break;
    case kTextLine:                  File(LastParagraph().lines, Read<EPFTextLine>()); break;
    case kTabStop:                   File(LastParagraph().tab_stops, Read<EPFTabStop>()); break;
    case kTabUnit:                   File(LastLine().tab_units, Read<EPFTabUnit>()); break;
    case kTextElement:               File(LastLine().OpenElements(), Read<EPFTextElement>()); break;
    case kTabElement:                File(LastLine().OpenElements(), Read<EPFTabElement>()); break;
    case kEndOfTextObject:
    case kEndOfText:
    case kEndOfTextInGrid:           return Close(paragraphs_);

    default:                         return IsIgnored(tag) ? Unread::kLeave : Unread::kSkip;
  }
  // clang-format on
  return Unread::kLeave;
}

void Dispatcher::PlaceMap() {
  auto map = Read<EPFMapObjectInstance>();
  if (map->HasPicture()) File(OpenSection().objects, std::move(map));
}

// A head makes the grid just before it an OLAP grid, and takes the place of an earlier head.
EPFOlapGridSectionHeadInstance& Dispatcher::PlaceSectionHead() {
  auto head = Read<EPFOlapGridSectionHeadInstance>();
  auto* const grid = dynamic_cast<EPFGridObjectInstance*>(LastOf(OpenSection().objects));
  if (!grid) return File(records_.unfiled, std::move(head));
  if (grid->section_head) File(records_.unfiled, std::move(grid->section_head));
  grid->section_head = std::move(head);
  return *grid->section_head;
}

void Dispatcher::FileImage(QnImageFormatEnum format) {
  Lookup(records_.reports, image_report_, L"report").AddImage(Read<EPFImage>(format));
}

EPFSectionInstance& Dispatcher::OpenSection() const { return Require(section_, L"No section is open."); }

EPFGridObjectInstance& Dispatcher::OpenGrid() const { return Require(grid_, L"No grid is open."); }

Records<EPFParagraph>& Dispatcher::OpenParagraphs() const { return Require(paragraphs_, L"No text is open."); }

EPFParagraph& Dispatcher::LastParagraph() const {
  return Require(LastOf(OpenParagraphs()), L"The open text has no paragraph.");
}

EPFTextLine& Dispatcher::LastLine() const {
  return Require(LastOf(LastParagraph().lines), L"The last paragraph has no line.");
}

}  // namespace vellumar
