/*
 * Copies text into BSTRs through HandOut, whose failure the view constructor raises and TryCopy
 * passes on as null.
 */
#include "shared/lib/bstr.h"

#include <cwchar>

#include "shared/lib/ku_error.h"

namespace vellumar {

Bstr::Bstr(const wchar_t* text, std::source_location where) {
  if (text) *this = Bstr(std::wstring_view(text), where);
}

Bstr::Bstr(std::wstring_view text, std::source_location where) {
  if (FAILED(HandOut(text, &text_))) ThrowErrorAt(E_OUTOFMEMORY, where);
}

Bstr Bstr::TryCopy(std::wstring_view text) noexcept {
  Bstr copy;
  HandOut(text, &copy.text_);
  return copy;
}

bool BstrEquals(const wchar_t* a, const wchar_t* b, bool ignore_case) noexcept {
  if (!a) a = L"";
  if (!b) b = L"";
  return a == b || (ignore_case ? _wcsicmp(a, b) : std::wcscmp(a, b)) == 0;
}

HRESULT HandOut(std::wstring_view text, BSTR* out) noexcept {
  if (!out) return E_POINTER;
  *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  // SysAllocStringLen gives a real, empty BSTR for length 0, so null here means that the
  // allocation failed, not that the text was empty.
  return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace vellumar
