#include "shared/lib/variant_text.h"

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "shared/lib/fixed_date.h"
#include "shared/lib/ku_error.h"
#include "shared/lib/resource_dll_manager.h"
#include "shared/lib/variant_util.h"

namespace vellumar {
namespace {

constexpr HRESULT kBufferTooShort = __HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER);

std::atomic<UINT> true_word_id = 0;
std::atomic<UINT> false_word_id = 0;

LCID NumberLocale(LCID locale) noexcept { return locale == kNoLocale ? kFixedLocale : locale; }

// Null when there is none.
Bstr LocalisedWord(bool value, LCID locale) {
  const UINT id = value ? true_word_id : false_word_id;
  return id ? ResourceDllManager::OfProcess().LoadResStringBstr(LANGIDFROMLCID(locale), id) : Bstr();
}

HRESULT ConvertText(const wchar_t* text, VARTYPE type, LCID locale, Variant& value) {
  Variant source{Bstr(text)};
  return VariantChangeTypeEx(value.Out(), &source, locale, 0, type);
}

std::optional<bool> ReadBoolWord(const wchar_t* text, LCID locale) {
  const auto is_among = [&](std::initializer_list<const wchar_t*> words) {
    return std::ranges::any_of(words, [&](const wchar_t* word) { return word && BstrEquals(text, word, true); });
  };
  if (locale == kNoLocale) {
    if (is_among({L"1", L"-1", L"true", L"yes"})) return true;
    if (is_among({L"0", L"false", L"no"})) return false;
    return std::nullopt;
  }
  for (const bool value : {true, false}) {
    if (is_among({LocalisedWord(value, locale).Get()})) return value;
  }
  if (Variant converted; SUCCEEDED(ConvertText(text, VT_BOOL, locale, converted))) return converted.boolVal != 0;
  return std::nullopt;
}

HRESULT ReadBool(wchar_t* text, LCID locale, VARIANT_BOOL& value) {
  const std::optional<bool> word = ReadBoolWord(text, locale);
  double number = 0;
  const HRESULT result = word ? S_OK : VarR8FromStr(text, NumberLocale(locale), 0, &number);
  value = ToVariantBool(word.value_or(number != 0));
  return result;
}

HRESULT ReadDate(wchar_t* text, LCID locale, DATE& value) noexcept {
  if (locale != kNoLocale) return VarDateFromStr(text, locale, 0, &value);
  const std::optional<DATE> date = ParseFixedDate(text);
  value = date.value_or(0);
  return date ? S_OK : E_FAIL;
}

HRESULT ReadSingle(wchar_t* text, LCID locale, float& value) noexcept {
  double number = 0;
  const HRESULT result = VarR8FromStr(text, NumberLocale(locale), 0, &number);
  value = static_cast<float>(number);
  return result;
}

// Fills the member that goes with the value's type. S_FALSE for a type that is not read from text.
HRESULT ReadValue(wchar_t* text, LCID locale, VARIANT& value) {
  switch (value.vt) {
    case VT_I1:
    case VT_UI1:
    case VT_I2:
    case VT_UI2:
    case VT_I4:  // The narrower members are the low bytes of this one.
      return VarI4FromStr(text, NumberLocale(locale), 0, &value.lVal);
    case VT_UI4:
      return VarUI4FromStr(text, NumberLocale(locale), 0, &value.ulVal);
    case VT_R4:
      return ReadSingle(text, locale, value.fltVal);
    case VT_R8:
      return VarR8FromStr(text, NumberLocale(locale), 0, &value.dblVal);
    case VT_DATE:
      return ReadDate(text, locale, value.date);
    case VT_BOOL:
      return ReadBool(text, locale, value.boolVal);
    default:
      return S_FALSE;
  }
}

HRESULT CopyToBuffer(std::wstring_view text, std::span<wchar_t> buffer) noexcept {
  if (text.size() >= buffer.size()) return kBufferTooShort;
  *std::ranges::copy(text, buffer.data()).out = L'\0';
  return S_OK;
}

// Types that are neither an integer nor a date.
HRESULT WriteFraction(VARIANT value, LCID locale, Bstr& text) noexcept {
  switch (value.vt) {
    case VT_EMPTY:
    case VT_NULL:
      return S_OK;
    case VT_R4:
      return VarBstrFromR8(value.fltVal, locale, 0, text.Out());
    case VT_R8:
      return VarBstrFromR8(value.dblVal, locale, 0, text.Out());
    case VT_CY:
      return VarBstrFromCy(value.cyVal, locale, 0, text.Out());
    case VT_DECIMAL:
      return VarBstrFromDec(&value.decVal, locale, 0, text.Out());
    default:
      return DISP_E_TYPEMISMATCH;
  }
}

Bstr WriteBool(bool value, LCID locale) {
  Bstr word = locale == kNoLocale ? Bstr() : LocalisedWord(value, locale);
  if (word.empty()) return Bstr(value ? L"1" : L"0");
  return word;
}

HRESULT WriteLocalDate(LCID locale, const SYSTEMTIME& time, DateMode mode, std::span<wchar_t> buffer) noexcept {
  int used = 0;  // Counts the terminator.
  const int size = static_cast<int>(buffer.size());
  if (mode != DateMode::kTimeOnly && (time.wYear || time.wMonth || time.wDay)) {
    used = GetDateFormatW(locale, 0, &time, nullptr, buffer.data(), size);
    if (!used) return HRESULT_FROM_WIN32(GetLastError());
  }
  if (mode != DateMode::kDateOnly && (time.wHour || time.wMinute || time.wSecond)) {
    if (used == size) return kBufferTooShort;
    if (!GetTimeFormatW(locale, 0, &time, nullptr, &buffer[used], size - used)) {
      return HRESULT_FROM_WIN32(GetLastError());
    }
    if (used) buffer[used - 1] = L' ';
  }
  return S_OK;
}

}  // namespace

void SetBoolWordIds(UINT true_id, UINT false_id) noexcept {
  true_word_id = true_id;
  false_word_id = false_id;
}

bool HasVastExponent(std::wstring_view text) noexcept {
  constexpr std::wstring_view kDigits = L"0123456789";
  const size_t mantissa = text.find_first_of(kDigits);
  if (text.find(L'&') < mantissa) return false;  // In "&H1E12345" the E is a digit.
  const size_t exponent = text.find_first_of(kDigits.substr(1), text.find_first_of(L"Ee", mantissa));
  const auto is_digit = [&](wchar_t c) { return kDigits.find(c) != kDigits.npos; };
  return exponent != text.npos && std::ranges::count_if(text.substr(exponent), is_digit) >= 5;
}

HRESULT FromText(VARTYPE type, const wchar_t* text, Variant& value, LCID locale) noexcept {
  return AtBoundary<Boundary::kQuiet>([&] {
    if (type == VT_EMPTY || type == VT_BSTR) {
      value = type == VT_BSTR ? Variant(Bstr(text)) : Variant();
      return S_OK;
    }
    if (!text) return E_POINTER;
    if (type != VT_DATE && HasVastExponent(text)) return DISP_E_OVERFLOW;
    VARIANT parsed{};
    parsed.vt = type;
    const HRESULT result = ReadValue(const_cast<wchar_t*>(text), locale, parsed);
    if (result == S_OK) *value.Out() = parsed;
    return FAILED(result) ? result : S_OK;
  });
}

HRESULT TextToBool(const wchar_t* text, VARIANT_BOOL& value, LCID locale) noexcept {
  Variant parsed;
  const HRESULT result = FromText(VT_BOOL, text, parsed, locale);
  if (SUCCEEDED(result)) value = parsed.boolVal;
  return result;
}

HRESULT TextToSystemTime(const wchar_t* text, SYSTEMTIME& time, LCID locale) noexcept {
  return AtBoundary<Boundary::kQuiet>([&] {
    Variant date;
    if (const HRESULT result = ConvertText(text, VT_DATE, locale, date); FAILED(result)) return result;
    return VariantTimeToSystemTime(date.date, &time) ? S_OK : DISP_E_TYPEMISMATCH;
  });
}

HRESULT ToText(const VARIANT& value, Bstr& text, LCID locale, DateMode mode) noexcept {
  return AtBoundary<Boundary::kQuiet>([&] {
    const VARIANT plain = ResolveByRef(value);
    if (plain.vt == VT_BSTR) {
      text = Bstr(std::wstring_view(plain.bstrVal, SysStringLen(plain.bstrVal)));
    } else if (plain.vt == VT_BOOL) {
      text = WriteBool(plain.boolVal != VARIANT_FALSE, locale);
    } else {
      wchar_t buffer[256];
      if (const HRESULT result = ToTextBuffer(plain, buffer, locale, mode); FAILED(result)) return result;
      text = Bstr(buffer);
    }
    return S_OK;
  });
}

HRESULT ToTextBuffer(const VARIANT& value, std::span<wchar_t> buffer, LCID locale, DateMode mode) noexcept {
  if (FAILED(CopyToBuffer({}, buffer))) return kBufferTooShort;
  const VARIANT plain = ResolveByRef(value);
  if (plain.vt == VT_DATE) {
    const std::optional<SYSTEMTIME> time = SplitDate(plain.date);
    return time ? DateToText(locale, *time, mode, buffer) : DISP_E_TYPEMISMATCH;
  }
  if (const std::optional<long long> integer = IntegerOf(plain)) {
    return AtBoundary<Boundary::kQuiet>([&] { return CopyToBuffer(std::to_wstring(*integer), buffer); });
  }
  Bstr text;
  const HRESULT result = WriteFraction(plain, NumberLocale(locale), text);
  return FAILED(result) ? result : CopyToBuffer(text.view(), buffer);
}

HRESULT DateToText(LCID locale, const SYSTEMTIME& time, DateMode mode, std::span<wchar_t> buffer) noexcept {
  if (FAILED(CopyToBuffer({}, buffer))) return kBufferTooShort;
  if (locale != kNoLocale) return WriteLocalDate(locale, time, mode, buffer);
  return AtBoundary<Boundary::kQuiet>([&] { return CopyToBuffer(FormatFixedDate(time), buffer); });
}

}  // namespace vellumar
