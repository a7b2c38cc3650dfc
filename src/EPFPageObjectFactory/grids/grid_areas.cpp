#include "EPFPageObjectFactory/grids/grid_areas.h"

#include "EPFPageObjectFactory/geometry.h"
#include "shared/lib/variant.h"
#include "vellumar/grid/classes.h"

namespace vellumar {
namespace {

constexpr BYTE kGrandTotal = 0x01, kHasText = 0x04;

}  // namespace

bool EPFGridArea::Read(RecordReader& in) {
  return in.ReadPoint(position_) && in.ReadSize(size_) && in.ReadUInt32(background_);
}

void EPFGridArea::Fill(POINT origin, IVQNGridAreaInstance* area) const {
  PutOffset(area, RelativeTo(origin, position_));
  PutSize(area, size_);
  CheckHResultAt(area->put_BackgroundColor(background_));
}

bool EPFGridBand::Read(RecordReader& in) {
  return EPFGridArea::Read(in) && in.ReadIndex16(number_) && (in.AtEnd() || in.ReadFlagByte(flags_));
}

bool EPFGridBand::IsGrandTotal() const { return flags_ & kGrandTotal; }

ComPtr<IVQNGridAreaInstance> EPFGridRow::Create(PageAssembly&, POINT origin) const {
  ComPtr<IVQNGridRowInstance> row = kGridRowInstance.New();
  Fill(origin, row.Get());
  CheckHResultAt(row->put_IsGrandTotalRow(ToVariantBool(IsGrandTotal())));
  CheckHResultAt(row->put_RowNumber(number()));
  return row;
}

ComPtr<IVQNGridAreaInstance> EPFGridColumn::Create(PageAssembly&, POINT origin) const {
  ComPtr<IVQNGridColumnInstance> column = kGridColumnInstance.New();
  Fill(origin, column.Get());
  CheckHResultAt(column->put_IsGrandTotalColumn(ToVariantBool(IsGrandTotal())));
  CheckHResultAt(column->put_ColumnNumber(number()));
  return column;
}

bool EPFGridLabel::Read(RecordReader& in) {
  return EPFGridArea::Read(in) && in.ReadIndex16(start_row_) && in.ReadIndex16(start_column_) &&
         in.ReadIndex16(end_row_) && in.ReadIndex16(end_column_) && (in.AtEnd() || in.ReadFlagByte(flags_));
}

ComPtr<IVQNGridAreaInstance> EPFGridLabel::Create(PageAssembly&, POINT origin) const {
  ComPtr<IVQNGridLabelInstance> label = kGridLabelInstance.New();
  Fill(origin, label.Get());
  CheckHResultAt(label->put_StartRowNumber(start_row_));
  CheckHResultAt(label->put_EndRowNumber(end_row_));
  CheckHResultAt(label->put_StartColumnNumber(start_column_));
  CheckHResultAt(label->put_EndColumnNumber(end_column_));
  CheckHResultAt(label->put_HasText(ToVariantBool(flags_ & kHasText)));
  return label;
}

void EPFGridLabel::MoveOrigin(POINT& origin) const {
  if (start_row_ == 0 && end_row_ == 0) origin.y = position().y;
  if (start_column_ == 0 && end_column_ == 0) origin.x = position().x;
}

}  // namespace vellumar
