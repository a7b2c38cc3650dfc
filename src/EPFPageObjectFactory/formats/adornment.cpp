#include "EPFPageObjectFactory/formats/adornment.h"

#include "shared/lib/variant.h"
#include "vellumar/text/classes.h"

namespace vellumar {
namespace {

constexpr BYTE kTightHorizontal = 0x01, kDropShadow = 0x04;

bool ReadUnusedFields(RecordReader& in) {
  long unused;
  return in.ReadEnum(unused) && in.ReadEnum(unused) && in.ReadCoordinate(unused) && in.ReadCoordinate(unused) &&
         in.ReadCoordinate(unused) && in.ReadCoordinate(unused) && in.ReadCoordinate(unused);
}

}  // namespace

bool EPFAdornment::Read(RecordReader& in) {
  return in.ReadEnum(left) && in.ReadEnum(right) && in.ReadEnum(top) && in.ReadEnum(bottom) && in.ReadFlagByte(flags) &&
         in.ReadUInt32(border_color) && in.ReadUInt32(background_color) && in.ReadCoordinate(line_thickness) &&
         ReadUnusedFields(in) &&
         (in.AtEnd() || (in.ReadCoordinate(corner_width) && in.ReadCoordinate(corner_height))) &&
         (in.AtEnd() || in.ReadUInt32(overridden));
}

bool EPFAdornment::HasDropShadow() const { return flags & kDropShadow; }

ComPtr<IVQNRuntimeBorder> EPFAdornment::Create() const {
  ComPtr<IVQNRuntimeBorder> border = kRuntimeBorder.New();
  CheckHResultAt(border->put_LeftLineStyle(left));
  CheckHResultAt(border->put_RightLineStyle(right));
  CheckHResultAt(border->put_TopLineStyle(top));
  CheckHResultAt(border->put_BottomLineStyle(bottom));
  CheckHResultAt(border->put_HasDropShadow(ToVariantBool(HasDropShadow())));
  CheckHResultAt(border->put_BackgroundColor(background_color));
  CheckHResultAt(border->put_BorderColor(border_color));
  CheckHResultAt(border->put_EnableTightHorizontal(ToVariantBool(flags & kTightHorizontal)));
  CheckHResultAt(border->put_OverriddenInfo(overridden));
  return border;
}

}  // namespace vellumar
