/*
 * Handles what all printed report objects have in common. Read takes the record's fields in their
 * fixed order and calls the derived class at two points; Fill later copies the result to the COM
 * object that the derived class has made. Fill relies on the format and definition that Read has
 * looked up, so Read must have succeeded first.
 */
#include "EPFPageObjectFactory/page/object_instance.h"

#include "EPFPageObjectFactory/epf_tags.h"
#include "EPFPageObjectFactory/geometry.h"
#include "EPFPageObjectFactory/page_assembly.h"
#include "EPFPageObjectFactory/page_records.h"
#include "shared/lib/variant.h"

namespace vellumar {
namespace {

constexpr BYTE kSplitAtTop = 0x01, kSplitAtBottom = 0x02, kOwnGeometry = 0x04, kVisible = 0x08, kHasBookmark = 0x10;

}  // namespace

// The order is that of the data, and the first part that fails ends the reading.
bool EPFReportObjectInstance::Read(const PageRecords& records, RecordReader& in) {
  return ReadCommonFields(records, in) && ReadOwnFields(records, in) && ReadToolTipText(in) && ReadHyperLink(in) &&
         ReadTrailingFields(in) && ReadReportPartBookmark(in);
}

bool EPFReportObjectInstance::ReadCommonFields(const PageRecords& records, RecordReader& in) {
  USHORT format, definition;
  if (!(in.ReadFlagByte(flags_) && in.ReadIndex16(format) && in.ReadIndex16(border_index_) &&
        in.ReadIndex16(definition))) {
    return false;
  }
  // Format and definition are looked up at once, so both must come earlier in the data. The border
  // stays an index until Fill.
  format_ = &records.GetObjectFormat(format);
  definition_ = &records.GetCurrentReport().GetDefinition(definition);
  // The definition's geometry is the default. Flags of 0x08 keep it; 0x0C also has the 0x04 bit,
  // so position and size are read from the record.
  position_ = definition_->position();
  size_ = definition_->size();
  return !(flags_ & kOwnGeometry) || (in.ReadPoint(position_) && in.ReadSize(size_));
}

bool EPFReportObjectInstance::ReadReportPartBookmark(RecordReader& in) {
  if (!(flags_ & kHasBookmark) || in.AtEnd()) return true;
  RecordReader::NestedHeader header;
  if (!in.ReadNestedRecordHeader(header)) ThrowErrorMessageAt(E_FAIL, L"The record reader cannot read nested records.");
  // Another kind of nested record, or an empty one, leaves the object without a bookmark but does
  // not fail the reading.
  if (EPFTag{header.tag} != EPFTag::kReportPartBookmark || header.length == 0) return true;
  return bookmark_.emplace().Read(in);
}

void EPFReportObjectInstance::Fill(PageAssembly& assembly, IVQNReportObjectInstance* object) const {
  PutOffset(object, position_);
  PutSize(object, size_);
  CheckHResultAt(object->put_Visible(ToVariantBool(flags_ & kVisible)));
  CheckHResultAt(object->put_ToolTipText(tool_tip_.Get()));
  CheckHResultAt(object->put_HyperLink(hyperlink_.Get()));
  CheckHResultAt(object->put_SplitAtTop(ToVariantBool(flags_ & kSplitAtTop)));
  CheckHResultAt(object->put_SplitAtBottom(ToVariantBool(flags_ & kSplitAtBottom)));
  CheckHResultAt(object->put_Border(assembly.GetBorder(border_index_)));
  CheckHResultAt(object->put_ReportObjectName(assembly.Repeat(definition_->name())));
  format_->Fill(assembly, object);
  if (bookmark_) CheckHResultAt(object->put_ReportPartBookmark(bookmark_->Create(assembly.outside()).Get()));
}

}  // namespace vellumar
