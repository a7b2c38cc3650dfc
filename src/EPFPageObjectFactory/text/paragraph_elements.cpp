#include "EPFPageObjectFactory/text/paragraph_elements.h"

#include "EPFPageObjectFactory/page_assembly.h"
#include "shared/lib/variant_util.h"
#include "vellumar/text/classes.h"

namespace vellumar {
namespace {

constexpr BYTE kRightToLeft = 0x01;

Variant BuildBoolArray(const std::vector<BYTE>& bits, size_t count) {
  std::vector<VARIANT_BOOL> flags(count);
  for (size_t i = 0; i < count; ++i) flags[i] = ToVariantBool(!(bits[i / 8] & (1 << i % 8)));
  return MakeArray<VARIANT_BOOL>(VT_BOOL, flags);
}

}  // namespace

void EPFParagraphElement::FillFontColor(PageAssembly& assembly, IVQNRuntimeParagraphElement* element) const {
  CheckHResultAt(element->put_FontColor(assembly.GetFontColor(font_color_index_)));
}

ComPtr<IVQNRuntimeParagraphElement> EPFTabElement::Create(PageAssembly& assembly) const {
  ComPtr<IVQNRuntimeParagraphTabElement> element = kRuntimeParagraphTabElement.New();
  FillFontColor(assembly, element.Get());
  return element;
}

bool EPFTextElement::Read(RecordReader& in) {
  return EPFParagraphElement::Read(in) && in.ReadString(text_) && (in.AtEnd() || in.ReadLong(character_spacing_)) &&
         (in.AtEnd() || ReadFlagsPart(in));
}

bool EPFTextElement::ReadFlagsPart(RecordReader& in) {
  const auto read_bits = [&](std::vector<BYTE>& bits) {
    return ReadList((*character_count_ + 7) / 8, bits, [&](BYTE& eight) { return in.ReadFlagByte(eight); });
  };
  return in.ReadFlagByte(flags_) && in.ReadIndex16(character_count_.emplace()) && read_bits(joins_next_) &&
         read_bits(white_space_);
}

size_t EPFTextElement::BuiltSize() const {
  if (!character_count_) return EPFRecord::BuiltSize();
  return EPFRecord::BuiltSize() + kModelObjectSize + 2 * sizeof(VARIANT_BOOL) * *character_count_;
}

ComPtr<IVQNRuntimeParagraphElement> EPFTextElement::Create(PageAssembly& assembly) const {
  ComPtr<IVQNRuntimeParagraphTextElement> element = kRuntimeParagraphTextElement.New();
  FillFontColor(assembly, element.Get());
  CheckHResultAt(element->put_Text(text_.Get()));
  CheckHResultAt(element->put_CharacterSpacing(character_spacing_));
  CheckHResultAt(element->put_RightToLeftReading(ToVariantBool(flags_ & kRightToLeft)));
  if (character_count_) {
    CheckHResultAt(element->put_NeedsToJoinTheNext(BuildBoolArray(joins_next_, *character_count_)));
    CheckHResultAt(element->put_IsWhiteSpace(BuildBoolArray(white_space_, *character_count_)));
  }
  return element;
}

}  // namespace vellumar
