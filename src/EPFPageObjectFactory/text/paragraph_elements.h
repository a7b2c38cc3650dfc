#pragma once

#include <optional>
#include <vector>

#include "EPFPageObjectFactory/epf_record.h"

namespace vellumar {

// A piece of a line in one font and colour.
class EPFParagraphElement : public EPFRecord {
 public:
  bool Read(RecordReader& in) { return in.ReadIndex16(font_color_index_); }
  virtual ComPtr<IVQNRuntimeParagraphElement> Create(PageAssembly& assembly) const = 0;

 protected:
  void FillFontColor(PageAssembly& assembly, IVQNRuntimeParagraphElement* element) const;

 private:
  USHORT font_color_index_ = 0;
};

class EPFTabElement final : public EPFParagraphElement {
 public:
  ComPtr<IVQNRuntimeParagraphElement> Create(PageAssembly& assembly) const override;
};

class EPFTextElement final : public EPFParagraphElement {
 public:
  bool Read(RecordReader& in);
  ComPtr<IVQNRuntimeParagraphElement> Create(PageAssembly& assembly) const override;
  size_t BuiltSize() const override;

 private:
  bool ReadFlagsPart(RecordReader& in);

  Bstr text_;
  long character_spacing_ = 0;
  BYTE flags_ = 0;
  std::optional<USHORT> character_count_;       // Comes with the two lists.
  std::vector<BYTE> joins_next_, white_space_;  // A bit for each character, lowest first, clear for true.
};

}  // namespace vellumar
