#include "shared/lib/satellite_search.h"

#include <cwchar>
#include <iterator>

#include "shared/lib/module_info.h"
#include "shared/lib/resource_strings.h"
#include "shared/lib/wide_tokenizer.h"

namespace vellumar {
namespace {

std::wstring SatelliteBase(HMODULE module, const std::wstring& path) {
  const size_t name_start = path.find_last_of(L"\\/") + 1;
  std::wstring name(ViewResourceString(module, IDS_SATELLITE_BASE_NAME));
  if (name.empty()) {
    name = path.substr(name_start);
    name = name.substr(0, name.rfind(L'.'));
  }
  return path.substr(0, name_start) + name + L"_RES";
}

bool HasVersion(HMODULE satellite, DWORD version) {
  const FARPROC get_version = GetProcAddress(satellite, "GetResDllVersion");
  return get_version && static_cast<DWORD>(get_version()) == version;
}

}  // namespace

DWORD ParseVersionText(std::wstring_view text) {
  constexpr int kBytes = sizeof(DWORD);
  WideTokenizer tokenizer(text, {L" ", L",", L"\t", L"\n"});
  std::wstring token;
  bool is_delimiter;
  DWORD version = 0;
  for (int count = 0; count <= kBytes && tokenizer.NextToken(token, is_delimiter);) {
    if (is_delimiter) continue;
    const long number = std::wcstol(token.c_str(), nullptr, 10);
    if (number < 0 || number > MAXBYTE) return 0;
    if (++count <= kBytes) version |= static_cast<DWORD>(number) << 8 * (kBytes - count);
  }
  return version;
}

DWORD ParseModuleVersion(HMODULE module) { return ParseVersionText(ViewResourceString(module, IDS_MODULE_VERSION)); }

Library LoadLanguageDll(const std::wstring& base, LANGID language) {
  const auto load = [&](const std::wstring& suffix) {
    return Library(LoadLibraryW((base + L"_" + suffix + L".DLL").c_str()));
  };
  if (Library library = load(L"xx")) return library;

  wchar_t name[20];
  if (!GetLocaleInfoW(MAKELCID(language, SORT_DEFAULT), LOCALE_SABBREVLANGNAME, name, std::size(name))) return nullptr;
  if (Library library = load(name)) return library;
  return std::wcslen(name) == 3 ? load({name, 2}) : nullptr;
}

Library LoadResDll(HMODULE module, LANGID language) {
  const std::wstring path = ModulePath(module);
  if (path.empty()) return nullptr;
  Library library = LoadLanguageDll(SatelliteBase(module, path), language);
  if (library && !HasVersion(library.get(), ParseModuleVersion(module))) library.reset();
  return library;
}

}  // namespace vellumar
