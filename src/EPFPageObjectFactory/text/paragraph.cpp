#include "EPFPageObjectFactory/text/paragraph.h"

#include "EPFPageObjectFactory/page_assembly.h"
#include "shared/lib/variant_util.h"
#include "vellumar/text/classes.h"

namespace vellumar {
namespace {

constexpr BYTE kRightToLeft = 0x01;

}  // namespace

bool EPFTabStop::Read(RecordReader& in) { return in.ReadLong(x_offset_) && in.ReadEnum(alignment_); }

ComPtr<TabStop> EPFTabStop::Create(PageAssembly&) const {
  ComPtr<TabStop> stop = kRuntimeTabStop.New();
  CheckHResultAt(stop->put_XOffset(x_offset_));
  CheckHResultAt(stop->put_Alignment(alignment_));
  return stop;
}

bool EPFTabUnit::Read(RecordReader& in) {
  USHORT run_count;
  return in.ReadEnum(alignment_) && in.ReadCoordinate(position_) && in.ReadIndex16(align_run_) &&
         in.ReadLong(align_character_) && in.ReadIndex16(run_count) &&
         ReadList(run_count, visual_to_logical_, [&](USHORT& run) { return in.ReadIndex16(run); });
}

size_t EPFTabUnit::BuiltSize() const {
  return EPFRecord::BuiltSize() + kModelObjectSize + visual_to_logical_.size() * sizeof(long);
}

ComPtr<IVQNTabUnit> EPFTabUnit::Create(PageAssembly& assembly) const {
  const std::vector<long> runs(visual_to_logical_.begin(), visual_to_logical_.end());
  ComPtr<IVQNTabUnit> unit = kTabUnit.New();
  CheckHResultAt(unit->put_Alignment(alignment_));
  CheckHResultAt(unit->put_Position(position_));
  CheckHResultAt(unit->put_AlignRunIndex(align_run_));
  CheckHResultAt(unit->put_AlignCharIndex(align_character_));
  CheckHResultAt(unit->put_RunCount(static_cast<long>(runs.size())));
  CheckHResultAt(unit->put_VisualToLogical(MakeArray<long>(VT_I4, runs)));
  assembly.AddAll(unit.Get(), &IVQNTabUnit::get_ParagraphElements, elements);
  return unit;
}

bool EPFTextLine::Read(RecordReader& in) { return in.AtEnd() || in.ReadLong(base_line_); }

ComPtr<IVQNTextLine> EPFTextLine::Create(PageAssembly& assembly) const {
  ComPtr<IVQNTextLine> line = kTextLine.New();
  CheckHResultAt(line->put_BaseLine(base_line_));
  assembly.AddAll(line.Get(), &IVQNTextLine::get_ParagraphElements, elements_);
  assembly.AddAll(line.Get(), &IVQNTextLine::get_TabUnits, tab_units);
  return line;
}

// The first-line indent may come a second time, and then that one holds.
bool EPFParagraph::Read(RecordReader& in) {
  return in.ReadEnum(alignment_) && in.ReadCoordinate(first_line_indent_) && in.ReadCoordinate(left_indent_) &&
         in.ReadCoordinate(right_indent_) && (in.AtEnd() || (in.ReadEnum(spacing_type_) && in.ReadUInt32(spacing_))) &&
         (in.AtEnd() || in.ReadInt32(first_line_indent_)) && (in.AtEnd() || in.ReadFlagByte(flags_));
}

ComPtr<IVQNRuntimeParagraph> EPFParagraph::Create(PageAssembly& assembly) const {
  ComPtr<IVQNRuntimeParagraph> paragraph = kRuntimeParagraph.New();
  CheckHResultAt(paragraph->put_IndentAndSpacingFormat(CreateFormat().Get()));
  CheckHResultAt(paragraph->put_HorizontalAlignment(alignment_));
  CheckHResultAt(paragraph->put_RightToLeftReading(ToVariantBool(flags_ & kRightToLeft)));
  assembly.AddAll(paragraph.Get(), &IVQNRuntimeParagraph::get_TextLines, lines);
  assembly.AddAll(paragraph.Get(), &IVQNRuntimeParagraph::get_TabStops, tab_stops);
  return paragraph;
}

ComPtr<IndentAndSpacingFormat> EPFParagraph::CreateFormat() const {
  ComPtr<IndentAndSpacingFormat> format = kRuntimeIndentAndSpacingFormat.New();
  CheckHResultAt(format->put_FirstLineIndent(first_line_indent_));
  CheckHResultAt(format->put_LeftIndent(left_indent_));
  CheckHResultAt(format->put_RightIndent(right_indent_));
  CheckHResultAt(format->put_LineSpacingType(spacing_type_));
  CheckHResultAt(format->put_LineSpacing(spacing_));
  return format;
}

}  // namespace vellumar
