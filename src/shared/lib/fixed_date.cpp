/*
 * Converts between DATE values and a fixed text form. FormatFixedDate writes calendar fields as
 * plain numbers, while ParseFixedDate walks kFields in order, storing each number in the
 * SYSTEMTIME member that its entry points to. The day is checked before the system converts it.
 */
#include "shared/lib/fixed_date.h"

#include <oleauto.h>

#include <chrono>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <iterator>

#include "shared/lib/kubstr.h"

namespace vellumar {
namespace {

// A field of the form, with the character that follows it.
struct Field {
  WORD SYSTEMTIME::*member;
  unsigned max;
  wchar_t separator;
};

constexpr Field kFields[] = {{&SYSTEMTIME::wYear, 9999, L'-'}, {&SYSTEMTIME::wMonth, 12, L'-'},
                             {&SYSTEMTIME::wDay, 31, L'T'},    {&SYSTEMTIME::wHour, 23, L':'},
                             {&SYSTEMTIME::wMinute, 59, L':'}, {&SYSTEMTIME::wSecond, 59, L'.'}};

// The system would carry 31 June over into July, and move the first hundred years into another century.
bool IsCalendarDay(const SYSTEMTIME& time) noexcept {
  // A month or day that was not read is still 0 and fails ok(), so "2002-3" is no date.
  return time.wYear >= 100 && (std::chrono::year(time.wYear) / time.wMonth / time.wDay).ok();
}

}  // namespace

std::optional<SYSTEMTIME> SplitDate(DATE date) noexcept {
  SYSTEMTIME time{};
  // Infinities and NaN are turned away before they reach the system's conversion.
  if (!std::isfinite(date) || !VariantTimeToSystemTime(date, &time)) return std::nullopt;
  return time;
}

std::wstring FormatFixedDate(const SYSTEMTIME& time) {
  wchar_t text[64];
  std::swprintf(text, std::size(text), L"%d-%u-%uT%u:%u:%u.%u", time.wYear, time.wMonth, time.wDay, time.wHour,
                time.wMinute, time.wSecond, time.wMilliseconds);
  return text;
}

std::optional<DATE> ParseFixedDate(std::wstring_view text) noexcept {
  SYSTEMTIME time{};
  for (const Field& field : kFields) {
    while (!text.empty() && std::iswspace(text.front())) text.remove_prefix(1);
    if (text.empty()) break;
    const std::optional<unsigned> number = TakeDecimal(text);
    // The limit is tested before the cast to WORD, which would otherwise cut a large number down
    // to a plausible one.
    if (!number || *number > field.max) return std::nullopt;
    time.*field.member = static_cast<WORD>(*number);
    // Another character ends the reading without an error: "2002-3-5 14:7" has a space where T is
    // due, so it gives midnight.
    if (!text.starts_with(field.separator)) break;
    text.remove_prefix(1);
  }
  DATE date;
  if (!IsCalendarDay(time) || !SystemTimeToVariantTime(&time, &date)) return std::nullopt;
  return date;
}

}  // namespace vellumar
