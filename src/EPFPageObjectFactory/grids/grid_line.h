#pragma once

#include "EPFPageObjectFactory/epf_record.h"

namespace vellumar {

// The style of grid lines.
struct EPFGridLine {
  bool Read(RecordReader& in) { return in.ReadEnum(style) && in.ReadUInt32(color); }

  LineStyleEnum style{};
  OLE_COLOR color = 0;
};

class EPFGridLineInstance : public EPFRecord {
 public:
  bool Read(const PageRecords& records, RecordReader& in);
  ComPtr<IVQNGridLineInstance> Create(PageAssembly&, POINT origin) const;

 private:
  POINT start_{}, end_{};
  const EPFGridLine* style_ = nullptr;
};

}  // namespace vellumar
