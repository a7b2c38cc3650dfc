#include "xmlarchive/conversion.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <utility>

#include "shared/lib/variant_text.h"
#include "xmlarchive/archive_error.h"

namespace vellumar {
namespace {

// Room for any double that the archive writes.
constexpr size_t kMaxDoubleLength = 32;

// The platform writes a double with 15 of its 17 digits, does not always read the nearest one, and reads back neither
// the largest nor those that are not finite. These two make up for that; both ignore the locale.
std::optional<double> ParseDoubleExactly(std::wstring_view text) {
  char digits[kMaxDoubleLength];
  if (text.size() > std::size(digits)) return std::nullopt;
  const char* end = std::ranges::transform(text, digits, [](wchar_t c) { return c < 0x80 ? char(c) : '?'; }).out;
  double value = 0;
  const auto [stop, error] = std::from_chars(digits, end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

Bstr FormatDoubleExactly(double value) {
  char digits[kMaxDoubleLength];
  std::wstring text(digits, std::to_chars(digits, std::end(digits), value).ptr);
  for (wchar_t& c : text) {
    if (c >= L'a' && c <= L'z') c += L'A' - L'a';
  }
  return Bstr(text);
}

HRESULT ChangeType(const VARIANT& value, VARTYPE type, Variant& converted) {
  return VariantChangeTypeEx(converted.Out(), const_cast<VARIANT*>(&value), kFixedLocale, 0, type);
}

}  // namespace

Bstr ValueToText(const VARIANT& value) {
  Variant converted;
  CheckArchiveResult(ChangeType(value, VT_BSTR, converted));
  Bstr text = Bstr::Adopt(converted.Detach().bstrVal);
  if (value.vt == VT_R8 && ParseDoubleExactly(text.view()) != value.dblVal) return FormatDoubleExactly(value.dblVal);
  return text.Get() ? std::move(text) : Bstr(L"");
}

HRESULT TryTextToValue(Variant& text, VARTYPE type) {
  if (text.vt == type) return S_OK;
  Variant value;
  const auto written = text.vt == VT_BSTR ? std::wstring_view(text.bstrVal, SysStringLen(text.bstrVal)) : L"";
  if (type != VT_EMPTY && type != VT_NULL && HasVastExponent(written)) return DISP_E_OVERFLOW;
  if (const auto exact = type == VT_R8 ? ParseDoubleExactly(written) : std::nullopt) {
    value.vt = VT_R8;
    value.dblVal = *exact;
  } else if (const HRESULT result = ChangeType(text, type, value); FAILED(result)) {
    return result;
  }
  text = std::move(value);
  return S_OK;
}

Variant TextToValue(Variant text, VARTYPE type) {
  CheckArchiveResult(TryTextToValue(text, type));
  return text;
}

std::wstring FromAnsi(std::string_view text) {
  const int length = static_cast<int>(text.size());
  std::wstring wide(MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string ToAnsi(std::wstring_view text) {
  const int length = static_cast<int>(text.size());
  std::string ansi(WideCharToMultiByte(CP_ACP, 0, text.data(), length, nullptr, 0, nullptr, nullptr), '\0');
  WideCharToMultiByte(CP_ACP, 0, text.data(), length, ansi.data(), static_cast<int>(ansi.size()), nullptr, nullptr);
  // The way back shows a look-alike as well as a question mark, whichever the code page.
  if (FromAnsi(ansi) != text) RaiseArchiveError(HRESULT_FROM_WIN32(ERROR_NO_UNICODE_TRANSLATION));
  return ansi;
}

}  // namespace vellumar
