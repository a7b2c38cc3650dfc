#pragma once

// VARIANTs to and from text. Without a locale, numbers are those of kFixedLocale, dates have the fixed form, and
// booleans are written 1 and 0. A buffer that is too short gives HRESULT_FROM_WIN32(ERROR_INSUFFICIENT_BUFFER).

#include <windows.h>
#include <oleauto.h>

#include <span>
#include <string_view>

#include "shared/lib/bstr.h"
#include "shared/lib/variant.h"

namespace vellumar {

inline constexpr LCID kNoLocale = 0;
inline constexpr LCID kFixedLocale = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK), SORT_DEFAULT);

// What is written of a date under a locale.
enum class DateMode { kDateAndTime = 1, kDateOnly = 2, kTimeOnly = 3 };

// Names the string resources, of the process's ResourceDllManager, that hold the localised words for booleans.
void SetBoolWordIds(UINT true_id, UINT false_id) noexcept;

// Whether the text, as a number, has an exponent of five digits or more, which is beyond every type. The system must
// not be given such a number: Wine lets the exponent wrap, and then reads outside its buffer.
bool HasVastExponent(std::wstring_view text) noexcept;

// Reads a number, date, boolean or string. Any other type but VT_EMPTY leaves the value as it is, as does a failure.
HRESULT FromText(VARTYPE type, const wchar_t* text, Variant& value, LCID locale = kNoLocale) noexcept;
HRESULT TextToBool(const wchar_t* text, VARIANT_BOOL& value, LCID locale = kNoLocale) noexcept;
HRESULT TextToSystemTime(const wchar_t* text, SYSTEMTIME& time, LCID locale) noexcept;

// Writes a string, a boolean, or whatever ToTextBuffer writes.
HRESULT ToText(const VARIANT& value, Bstr& text, LCID locale = kNoLocale,
               DateMode mode = DateMode::kDateAndTime) noexcept;
// Writes a number or a date, and nothing for an empty or null value. Any other type is DISP_E_TYPEMISMATCH.
HRESULT ToTextBuffer(const VARIANT& value, std::span<wchar_t> buffer, LCID locale = kNoLocale,
                     DateMode mode = DateMode::kDateAndTime) noexcept;
// Under a locale, a date or a time that is all zeros is left out.
HRESULT DateToText(LCID locale, const SYSTEMTIME& time, DateMode mode, std::span<wchar_t> buffer) noexcept;

}  // namespace vellumar
