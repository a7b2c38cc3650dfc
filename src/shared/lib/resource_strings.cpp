#include "shared/lib/resource_strings.h"

#include <algorithm>

#include "shared/lib/module_info.h"

namespace vellumar {
namespace {

constexpr UINT kStringsInBlock = 16;

// FindResourceEx alone would settle for a related language.
bool HasBlockInLanguage(HMODULE module, const wchar_t* block, LANGID language) noexcept {
  struct Search {
    static BOOL CALLBACK Visit(HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR context) {
      Search& search = *reinterpret_cast<Search*>(context);
      search.found = language == search.wanted;
      return !search.found;
    }

    LANGID wanted;
    bool found;
  } search{language, false};
  EnumResourceLanguagesW(module, RT_STRING, block, Search::Visit, reinterpret_cast<LONG_PTR>(&search));
  return search.found;
}

// Empty when the string is missing. A block holds its strings one after another, each behind its length.
std::wstring_view ViewStringInLanguage(HMODULE module, LANGID language, UINT id) noexcept {
  if (id > MAXWORD) return {};
  const wchar_t* const block = MAKEINTRESOURCEW(id / kStringsInBlock + 1);
  if (!HasBlockInLanguage(module, block, language)) return {};
  const std::span<const BYTE> bytes = ViewResource(module, FindResourceExW(module, RT_STRING, block, language));
  std::wstring_view rest(reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t));
  for (UINT index = 0; !rest.empty(); ++index) {
    const std::wstring_view text = rest.substr(1, rest.front());
    if (index == id % kStringsInBlock) return text;
    rest.remove_prefix(1 + text.size());
  }
  return {};
}

}  // namespace

std::wstring LoadModuleString(StringId id) {
  return std::wstring(ViewResourceString(ThisModule(), static_cast<UINT>(id)));
}

std::wstring_view ViewResourceString(HMODULE module, UINT id) noexcept {
  const wchar_t* text = nullptr;
  const int length = LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), 0);
  return length > 0 ? std::wstring_view(text, length) : std::wstring_view();
}

std::span<const BYTE> ViewResource(HMODULE module, HRSRC resource) noexcept {
  const HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
  const void* const bytes = loaded ? LockResource(loaded) : nullptr;
  if (!bytes) return {};
  return {static_cast<const BYTE*>(bytes), SizeofResource(module, resource)};
}

bool LoadStringInLanguage(HMODULE module, LANGID language, UINT id, std::span<wchar_t> buffer,
                          size_t& length) noexcept {
  const std::wstring_view text = ViewStringInLanguage(module, language, id);
  length = text.size();
  if (text.empty()) return false;
  if (!buffer.empty()) {
    length = text.copy(buffer.data(), buffer.size() - 1);
    buffer[length] = L'\0';
  }
  return true;
}

size_t LoadStringWithFallbacks(HMODULE module, LANGID language, UINT id, std::span<wchar_t> buffer) noexcept {
  const LANGID attempts[] = {language, static_cast<LANGID>(PRIMARYLANGID(language)), LANG_ENGLISH,
                             MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_CAN),
                             MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)};
  for (const LANGID attempt : attempts) {
    if (size_t length; LoadStringInLanguage(module, attempt, id, buffer, length)) return length;
  }
  return 0;
}

std::unique_ptr<wchar_t[]> LoadStringAlloc(HMODULE module, LANGID language, UINT id) {
  const std::wstring_view text = ViewStringInLanguage(module, language, id);
  if (text.empty()) return nullptr;
  auto copy = std::make_unique<wchar_t[]>(text.size() + 1);
  std::ranges::copy(text, copy.get());
  return copy;
}

UINT AnsiCodePageOfLanguage(LANGID language) noexcept {
  if (language == LANG_USER_DEFAULT) language = GetUserDefaultLangID();
  if (language == LANG_SYSTEM_DEFAULT) language = GetSystemDefaultLangID();
  const int sublanguage = SUBLANGID(language);
  switch (PRIMARYLANGID(language)) {
    case LANG_ARABIC:
      return 1256;
    case LANG_BULGARIAN:
    case LANG_RUSSIAN:
      return 1251;
    case LANG_CHINESE:
      return sublanguage == SUBLANG_CHINESE_SIMPLIFIED || sublanguage == SUBLANG_CHINESE_SINGAPORE ? 936 : 950;
    case LANG_ALBANIAN:
    case LANG_CROATIAN:  // Serbian has the same number.
    case LANG_CZECH:
    case LANG_HUNGARIAN:
    case LANG_POLISH:
    case LANG_ROMANIAN:
    case LANG_SLOVAK:
      return 1250;
    case LANG_GREEK:
      return 1253;
    case LANG_HEBREW:
      return 1255;
    case LANG_JAPANESE:
      return 932;
    case LANG_KOREAN:
      return sublanguage == 2 ? 1361 : 949;  // 2 is Johab.
    case LANG_THAI:
      return 874;
    case LANG_TURKISH:
      return 1254;
    default:
      return 1252;
  }
}

}  // namespace vellumar
