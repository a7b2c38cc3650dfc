#include "EPFPageObjectFactory/fields/field_format.h"

#include "vellumar/text/classes.h"

namespace vellumar {

bool EPFStringFormat::Read(RecordReader& in) {
  long unused;
  return in.ReadLong(unused) && in.ReadLong(left_indent_) && in.ReadLong(right_indent_) &&
         (in.AtEnd() || in.ReadInt32(first_line_indent_));
}

ComPtr<StringFieldFormat> EPFStringFormat::Create() const {
  const ComPtr<IndentAndSpacingFormat> indents = kRuntimeIndentAndSpacingFormat.New();
  CheckHResultAt(indents->put_FirstLineIndent(first_line_indent_));
  CheckHResultAt(indents->put_LeftIndent(left_indent_));
  CheckHResultAt(indents->put_RightIndent(right_indent_));
  ComPtr<StringFieldFormat> format = kRuntimeStringFieldFormat.New();
  CheckHResultAt(format->put_IndentAndSpacingFormat(indents.Get()));
  return format;
}

ComPtr<IFieldFormat> EPFFieldFormat::Create(OutsideClasses& outside) const {
  ComPtr<IFieldFormat> format = outside.NewFieldFormat();
  // A host's own field format may decline a string format of ours. The field is still of use without it.
  if (string_format) format->put_StringFormat(string_format->Create().Get());
  return format;
}

}  // namespace vellumar
