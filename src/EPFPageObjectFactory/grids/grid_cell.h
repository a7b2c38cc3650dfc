#pragma once

#include "EPFPageObjectFactory/record_reader.h"
#include "com/com_class.h"

namespace vellumar {

// The row and column of a field or text in a grid.
class GridCell {
 public:
  bool Read(RecordReader& in) { return in.ReadIndex16(row_) && in.ReadIndex16(column_); }

  // A new object of one of the in-grid classes, in this cell.
  template <class I>
  ComPtr<I> New(const ClassOf<I>& in_grid_class) const {
    ComPtr<I> object = in_grid_class.New();
    CheckHResultAt(object->put_RowNumber(row_));
    CheckHResultAt(object->put_ColumnNumber(column_));
    return object;
  }

 private:
  USHORT row_ = 0, column_ = 0;
};

}  // namespace vellumar
