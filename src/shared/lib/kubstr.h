#pragma once

// Operations that make strings. Running out of memory raises E_OUTOFMEMORY.

#include <windows.h>

#include <initializer_list>
#include <optional>
#include <string_view>

#include "shared/lib/bstr.h"

namespace vellumar {

// The texts joined without a separator. Nulls are skipped; the result is never null.
Bstr ConcatStrings(std::initializer_list<const wchar_t*> texts);

template <class... Texts>
Bstr ConcatToBstr(const wchar_t* first, const Texts&... others) {
  return ConcatStrings({first, others...});
}

// The characters from `start` up to `end`, where -1 is the end of the text. Null when there are none, or when either
// position lies outside the text.
Bstr Substring(const wchar_t* text, long start, long end = -1);
inline Bstr Substring(const Bstr& text, long start, long end = -1) { return Substring(text.Get(), start, end); }

// From this module's string table; empty when the string is missing.
void AssignResourceString(Bstr& text, UINT id);

// From the process's ResourceDllManager; null when the string is missing.
void AssignLocalizedResourceString(Bstr& text, LANGID language, UINT id);

Bstr BstrFromLong(long number);

// Takes the decimal digits off the front of the text, if there are any. A number too large reads as UINT_MAX.
std::optional<unsigned> TakeDecimal(std::wstring_view& text) noexcept;

}  // namespace vellumar
