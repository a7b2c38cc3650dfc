#pragma once

// Rendered text. A paragraph owns its lines and tab stops, a line its tab units, and both of those their elements.

#include <vector>

#include "EPFPageObjectFactory/epf_record.h"
#include "EPFPageObjectFactory/text/paragraph_elements.h"

namespace vellumar {

class EPFTabStop : public EPFRecord {
 public:
  bool Read(RecordReader& in);
  ComPtr<TabStop> Create(PageAssembly&) const;

 private:
  long x_offset_ = 0;
  HorizontalAlignmentEnum alignment_{};
};

// The part of a line that is aligned at one tab stop.
class EPFTabUnit : public EPFRecord {
 public:
  bool Read(RecordReader& in);
  ComPtr<IVQNTabUnit> Create(PageAssembly& assembly) const;
  size_t BuiltSize() const override;

  Records<EPFParagraphElement> elements;

 private:
  HorizontalAlignmentEnum alignment_{};
  long position_ = 0;
  USHORT align_run_ = 0;
  long align_character_ = 0;
  std::vector<USHORT> visual_to_logical_;  // One for each run.
};

class EPFTextLine : public EPFRecord {
 public:
  bool Read(RecordReader& in);
  ComPtr<IVQNTextLine> Create(PageAssembly& assembly) const;
  size_t BuiltSize() const override { return EPFRecord::BuiltSize() + kModelObjectSize; }  // With its collections.

  // Where the next element belongs: in the line itself only until it has a tab unit.
  Records<EPFParagraphElement>& OpenElements() { return tab_units.empty() ? elements_ : tab_units.back()->elements; }

  Records<EPFTabUnit> tab_units;

 private:
  long base_line_ = 0;
  Records<EPFParagraphElement> elements_;
};

class EPFParagraph : public EPFRecord {
 public:
  bool Read(RecordReader& in);
  ComPtr<IVQNRuntimeParagraph> Create(PageAssembly& assembly) const;
  size_t BuiltSize() const override { return EPFRecord::BuiltSize() + kModelObjectSize; }  // With its collections.

  Records<EPFTextLine> lines;
  Records<EPFTabStop> tab_stops;

 private:
  ComPtr<IndentAndSpacingFormat> CreateFormat() const;

  HorizontalAlignmentEnum alignment_{};
  long first_line_indent_ = 0, left_indent_ = 0, right_indent_ = 0;
  LineSpacingTypeEnum spacing_type_ = qnLineSpacingTypeMultiple;
  ULONG spacing_ = 1;
  BYTE flags_ = 0;
};

}  // namespace vellumar
