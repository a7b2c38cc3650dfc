#include "EPFPageObjectFactory/grids/grid_line.h"

#include "EPFPageObjectFactory/geometry.h"
#include "EPFPageObjectFactory/page_records.h"
#include "vellumar/grid/classes.h"

namespace vellumar {

bool EPFGridLineInstance::Read(const PageRecords& records, RecordReader& in) {
  USHORT style;
  if (!(in.ReadPoint(start_) && in.ReadPoint(end_) && in.ReadIndex16(style))) return false;
  style_ = &records.GetGridLineStyle(style);
  return true;
}

ComPtr<IVQNGridLineInstance> EPFGridLineInstance::Create(PageAssembly&, POINT origin) const {
  const POINT start = RelativeTo(origin, start_), end = RelativeTo(origin, end_);
  ComPtr<IVQNGridLineInstance> line = kGridLineInstance.New();
  CheckHResultAt(line->put_StartX(start.x));
  CheckHResultAt(line->put_StartY(start.y));
  CheckHResultAt(line->put_EndX(end.x));
  CheckHResultAt(line->put_EndY(end.y));
  CheckHResultAt(line->put_LineColor(style_->color));
  CheckHResultAt(line->put_LineStyle(style_->style));
  return line;
}

}  // namespace vellumar
