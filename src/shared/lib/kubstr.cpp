#include "shared/lib/kubstr.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cwchar>
#include <iterator>

#include "shared/lib/kubstrbuffer.h"
#include "shared/lib/module_info.h"
#include "shared/lib/resource_dll_manager.h"
#include "shared/lib/resource_strings.h"

namespace vellumar {

Bstr ConcatStrings(std::initializer_list<const wchar_t*> texts) {
  size_t length = 0;
  for (const wchar_t* text : texts) length += text ? std::wcslen(text) : 0;
  BstrBuffer joined;
  joined.Reserve(length + 1);
  for (const wchar_t* text : texts) joined.Append(text);
  return joined.Detach();
}

Bstr Substring(const wchar_t* text, long start, long end) {
  const long length = text ? static_cast<long>(std::wcslen(text)) : 0;
  if (end == -1) end = length;
  if (start < 0 || start >= end || end > length) return {};
  return Bstr(std::wstring_view(text + start, text + end));
}

void AssignResourceString(Bstr& text, UINT id) { text = Bstr(ViewResourceString(ThisModule(), id)); }

void AssignLocalizedResourceString(Bstr& text, LANGID language, UINT id) {
  text = ResourceDllManager::OfProcess().LoadResStringBstr(language, id);
}

Bstr BstrFromLong(long number) {
  wchar_t digits[16];
  std::swprintf(digits, std::size(digits), L"%ld", number);
  return Bstr(digits);
}

std::optional<unsigned> TakeDecimal(std::wstring_view& text) noexcept {
  const std::wstring_view digits = text.substr(0, text.find_first_not_of(L"0123456789"));
  if (digits.empty()) return std::nullopt;
  text.remove_prefix(digits.size());
  uint64_t number = 0;
  for (const wchar_t digit : digits) number = std::min<uint64_t>(number * 10 + (digit - L'0'), UINT_MAX);
  return static_cast<unsigned>(number);
}

}  // namespace vellumar
