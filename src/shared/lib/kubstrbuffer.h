#pragma once

#include <cstddef>

#include "shared/lib/bstr.h"

namespace vellumar {

// A text that grows inside a BSTR. Running out of memory raises E_OUTOFMEMORY and leaves the text as it was.
class BstrBuffer {
 public:
  BstrBuffer() = default;
  BstrBuffer(const BstrBuffer&) = delete;
  BstrBuffer& operator=(const BstrBuffer&) = delete;

  void Clear() noexcept;
  void Reserve(size_t length);

  // A null text is an empty one.
  void Append(const wchar_t* text);
  void AppendChar(wchar_t character) { AppendChars(&character, 1); }
  void AppendChars(const wchar_t* text, size_t count);
  // An empty buffer takes the text at any position; otherwise a position beyond the end raises E_INVALIDARG.
  void Insert(size_t position, const wchar_t* text);

  // Gives up the text, to its first NUL, in a BSTR of just that length; null when the buffer never had any room.
  Bstr Detach();

  const wchar_t* c_str() const noexcept { return block_.c_str(); }
  size_t capacity() const noexcept { return block_.view().size(); }

 private:
  // Returns the block that was outgrown, if any, since the text being added may lie in it.
  Bstr MakeRoom(size_t count);

  Bstr block_;
  size_t length_ = 0;
};

}  // namespace vellumar
