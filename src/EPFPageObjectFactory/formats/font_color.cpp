#include "EPFPageObjectFactory/formats/font_color.h"

#include "shared/lib/variant.h"
#include "vellumar/text/classes.h"

namespace vellumar {
namespace {

constexpr ULONG kItalic = 0x02, kUnderline = 0x04, kStrikethrough = 0x08;

}  // namespace

bool EPFFontColor::Read(RecordReader& in) {
  struct {
    ULONG number;
    Bstr name;
    BYTE flags;
    long coordinate;
  } unused;
  return in.ReadUInt32(unused.number) && in.ReadString(face_name_) && in.ReadString(unused.name) &&
         in.ReadFlagByte(charset_) && in.ReadFlagByte(unused.flags) && in.ReadUInt32(unused.number) &&
         in.ReadCoordinate(size_) && in.ReadCoordinate(unused.coordinate) && in.ReadUInt32(style_) &&
         in.ReadUInt32(weight_) && in.ReadUInt32(color_) && (in.AtEnd() || in.ReadFlagByte(unused.flags)) &&
         (in.AtEnd() || in.ReadUInt32(overridden_));
}

ComPtr<IVQNRuntimeFontColor> EPFFontColor::Create() const {
  ComPtr<IVQNRuntimeFontColor> font_color = kRuntimeFontColor.New();
  CheckHResultAt(font_color->put_Font(CreateFontObject().Get()));
  CheckHResultAt(font_color->put_Color(color_));
  CheckHResultAt(font_color->put_OverriddenInfo(overridden_));
  return font_color;
}

ComPtr<Font> EPFFontColor::CreateFontObject() const {
  ComPtr<Font> font = kRuntimeFont.New();
  CheckHResultAt(font->put_Name(face_name_.Get()));
  CheckHResultAt(font->put_Size(CY{.int64 = static_cast<ULONG>(size_)}));
  CheckHResultAt(font->put_Weight(static_cast<short>(weight_)));
  CheckHResultAt(font->put_Charset(charset_));
  CheckHResultAt(font->put_Italic(ToVariantBool(style_ & kItalic)));
  CheckHResultAt(font->put_Underline(ToVariantBool(style_ & kUnderline)));
  CheckHResultAt(font->put_Strikethrough(ToVariantBool(style_ & kStrikethrough)));
  CheckHResultAt(font->put_Bold(ToVariantBool(weight_ >= FW_BOLD)));
  return font;
}

}  // namespace vellumar
