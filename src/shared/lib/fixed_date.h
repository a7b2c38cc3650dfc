#pragma once

// Dates as text in the one form that no locale changes: 2002-3-5T14:7:9.250.

#include <windows.h>
#include <wtypes.h>

#include <optional>
#include <string>
#include <string_view>

namespace vellumar {

// The date's calendar fields; nothing for a number that is no date.
std::optional<SYSTEMTIME> SplitDate(DATE date) noexcept;

std::wstring FormatFixedDate(const SYSTEMTIME& time);

// Reads as many fields as the text has, taking the others as 0. The fraction of a second and whatever follows the
// fields, such as a time zone, are ignored. Nothing unless they make a day of the years 100 to 9999 and a time of day.
std::optional<DATE> ParseFixedDate(std::wstring_view text) noexcept;

}  // namespace vellumar
