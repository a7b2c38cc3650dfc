#pragma once

#include "EPFPageObjectFactory/epf_record.h"

namespace vellumar {

// A row, column or label. Its position is on the page, and its object's is relative to the grid's origin.
class EPFGridArea : public EPFRecord {
 public:
  virtual ComPtr<IVQNGridAreaInstance> Create(PageAssembly&, POINT origin) const = 0;

 protected:
  bool Read(RecordReader& in);
  void Fill(POINT origin, IVQNGridAreaInstance* area) const;

  POINT position() const { return position_; }

 private:
  POINT position_{};
  SIZE size_{};
  OLE_COLOR background_ = 0;
};

// What rows and columns share.
class EPFGridBand : public EPFGridArea {
 public:
  bool Read(RecordReader& in);

 protected:
  USHORT number() const { return number_; }
  bool IsGrandTotal() const;

 private:
  USHORT number_ = 0;
  BYTE flags_ = 0;
};

class EPFGridRow final : public EPFGridBand {
 public:
  ComPtr<IVQNGridAreaInstance> Create(PageAssembly&, POINT origin) const override;
};

class EPFGridColumn final : public EPFGridBand {
 public:
  ComPtr<IVQNGridAreaInstance> Create(PageAssembly&, POINT origin) const override;
};

class EPFGridLabel final : public EPFGridArea {
 public:
  bool Read(RecordReader& in);
  ComPtr<IVQNGridAreaInstance> Create(PageAssembly&, POINT origin) const override;

  // The label of the first row shows where the rows begin, and that of the first column where the columns do.
  void MoveOrigin(POINT& origin) const;

 private:
  USHORT start_row_ = 0, start_column_ = 0, end_row_ = 0, end_column_ = 0;
  BYTE flags_ = 0;
};

}  // namespace vellumar
