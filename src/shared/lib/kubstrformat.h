#pragma once

#include <vector>

#include "shared/lib/bstr.h"

namespace vellumar {

// Fills the inserts "%1", "%2", ... of a message with its arguments. "%%" is one percent sign, and whatever names no
// argument stays as written. Running out of memory raises E_OUTOFMEMORY.
class BstrFormatter {
 public:
  explicit BstrFormatter(const wchar_t* format) : format_(format) {}

  BstrFormatter& operator<<(const wchar_t* text);
  BstrFormatter& operator<<(long number);

  Bstr Format() const;

 private:
  Bstr format_;
  std::vector<Bstr> arguments_;
};

}  // namespace vellumar
