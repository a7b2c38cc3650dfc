#pragma once

#include <memory>

#include "EPFPageObjectFactory/outside_classes.h"
#include "EPFPageObjectFactory/record_reader.h"

namespace vellumar {

// The indents of a field's text.
class EPFStringFormat {
 public:
  bool Read(RecordReader& in);
  ComPtr<StringFieldFormat> Create() const;

 private:
  long left_indent_ = 0, right_indent_ = 0, first_line_indent_ = 0;
};

// A field format, of which only the string format that may follow it is carried over.
struct EPFFieldFormat {
  bool Read(RecordReader&) { return true; }
  ComPtr<IFieldFormat> Create(OutsideClasses& outside) const;

  std::unique_ptr<EPFStringFormat> string_format;
};

}  // namespace vellumar
