#pragma once

// A satellite is a library beside a module that holds the module's resources in one language.

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace vellumar {

struct LibraryDeleter {
  void operator()(HMODULE module) const noexcept { FreeLibrary(module); }
};

// Owns one load of a library.
using Library = std::unique_ptr<std::remove_pointer_t<HMODULE>, LibraryDeleter>;

// "4,0,3,17" as 0x04000311. Missing numbers count as 0; one outside 0 to 255 among the first five makes it all 0.
DWORD ParseVersionText(std::wstring_view text);

// The version that the module gives in its string table; 0 when it gives none.
DWORD ParseModuleVersion(HMODULE module);

// The first that loads of <base>_xx.DLL and, taking German as the example, <base>_DEU.DLL and <base>_DE.DLL.
Library LoadLanguageDll(const std::wstring& base, LANGID language);

// The module's satellite for the language; null unless its GetResDllVersion answers the module's version.
Library LoadResDll(HMODULE module, LANGID language = LANG_USER_DEFAULT);

}  // namespace vellumar
