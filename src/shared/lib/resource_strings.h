#pragma once

#include <windows.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "shared/lib/string_ids.h"

namespace vellumar {

// The module's localised texts: its name, the value types, the object kinds.
enum class StringId : UINT {
  kModuleName = IDS_MODULE_NAME,

  kNumber = IDS_NUMBER,
  kCurrency = IDS_CURRENCY,
  kDate = IDS_DATE,
  kTime = IDS_TIME,
  kBoolean = IDS_BOOLEAN,
  kDateTime = IDS_DATE_TIME,
  kMemo = IDS_MEMO,
  kString = IDS_STRING,

  kMap = IDS_MAP,
  kTextObject = IDS_TEXT_OBJECT,
  kCrossTab = IDS_CROSS_TAB,
  kChart = IDS_CHART,
  kBlob = IDS_BLOB,
  kSubreport = IDS_SUBREPORT,
  kOleObject = IDS_OLE_OBJECT,
  kOlapGrid = IDS_OLAP_GRID,
  kOlapSectionHead = IDS_OLAP_SECTION_HEAD,
};

// This module's text in the language that the system chooses for the thread; empty when it is missing.
std::wstring LoadModuleString(StringId id);

// The same for any module and string, read in place: valid while the module stays loaded, and not terminated.
std::wstring_view ViewResourceString(HMODULE module, UINT id) noexcept;

// The bytes of a resource that was found in the module; empty when it was not, or cannot be loaded.
std::span<const BYTE> ViewResource(HMODULE module, HRSRC resource) noexcept;

// Copies as much of the string in exactly that language as fits, with a terminator, and gives the length copied; with
// an empty buffer, the string's whole length. False when the string is missing.
bool LoadStringInLanguage(HMODULE module, LANGID language, UINT id, std::span<wchar_t> buffer, size_t& length) noexcept;

// The same, trying the language, its primary language and then English. Returns the length; 0 when all are missing.
size_t LoadStringWithFallbacks(HMODULE module, LANGID language, UINT id, std::span<wchar_t> buffer) noexcept;

// A terminated copy of the string in exactly that language; null when it is missing.
std::unique_ptr<wchar_t[]> LoadStringAlloc(HMODULE module, LANGID language, UINT id);

// The ANSI code page that texts of the language are written in.
UINT AnsiCodePageOfLanguage(LANGID language) noexcept;

}  // namespace vellumar
