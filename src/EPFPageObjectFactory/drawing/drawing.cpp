#include "EPFPageObjectFactory/drawing/drawing.h"

#include "EPFPageObjectFactory/page_assembly.h"
#include "EPFPageObjectFactory/page_records.h"
#include "shared/lib/variant.h"
#include "vellumar/drawing/classes.h"

namespace vellumar {
namespace {

constexpr BYTE kTopClosed = 0x01, kBottomClosed = 0x02;

}  // namespace

bool EPFLineObjectInstance::Read(const PageRecords& records, RecordReader& in) {
  USHORT definition, format, border;
  if (!(in.ReadPoint(start_) && in.ReadPoint(end_) && in.ReadIndex16(definition) && in.ReadIndex16(format) &&
        in.ReadIndex16(border))) {
    return false;
  }
  definition_ = &records.GetCurrentReport().GetDefinition(definition);
  format_ = &records.GetObjectFormat(format);
  border_ = &records.GetAdornment(border);
  return true;
}

void EPFLineObjectInstance::Fill(PageAssembly& assembly, IVQNDrawingObjectInstance* drawing) const {
  CheckHResultAt(drawing->put_StartX(start_.x));
  CheckHResultAt(drawing->put_StartY(start_.y));
  CheckHResultAt(drawing->put_EndX(end_.x));
  CheckHResultAt(drawing->put_EndY(end_.y));
  CheckHResultAt(drawing->put_ObjectName(assembly.Repeat(definition_->name())));
  CheckHResultAt(drawing->put_LineColor(border_->border_color));
  if (const auto* const line = dynamic_cast<const EPFLineObject*>(definition_)) {
    CheckHResultAt(drawing->put_LineStyle(line->StyleFrom(*border_)));
  }
  CheckHResultAt(drawing->put_LineThickness(border_->line_thickness));
  CheckHResultAt(drawing->put_StyleSheetName(format_->style_sheet().NameFor(assembly)));
}

ComPtr<IVQNLineObjectInstance> EPFLineObjectInstance::Create(PageAssembly& assembly) const {
  ComPtr<IVQNLineObjectInstance> line = kLineObjectInstance.New();
  Fill(assembly, line.Get());
  return line;
}

bool EPFBoxObjectInstance::Read(const PageRecords& records, RecordReader& in) {
  return EPFLineObjectInstance::Read(records, in) && in.ReadFlagByte(flags_);
}

ComPtr<IVQNBoxObjectInstance> EPFBoxObjectInstance::Create(PageAssembly& assembly) const {
  ComPtr<IVQNBoxObjectInstance> box = kBoxObjectInstance.New();
  Fill(assembly, box.Get());
  CheckHResultAt(box->put_FillColor(border().background_color));
  CheckHResultAt(box->put_CornerEllipseWidth(border().corner_width));
  CheckHResultAt(box->put_CornerEllipseHeight(border().corner_height));
  CheckHResultAt(box->put_HasDropShadow(ToVariantBool(border().HasDropShadow())));
  CheckHResultAt(box->put_TopClosed(ToVariantBool(flags_ & kTopClosed)));
  CheckHResultAt(box->put_BottomClosed(ToVariantBool(flags_ & kBottomClosed)));
  return box;
}

}  // namespace vellumar
