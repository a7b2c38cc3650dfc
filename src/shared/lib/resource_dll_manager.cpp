#include "shared/lib/resource_dll_manager.h"

#include <string_view>

#include "shared/lib/resource_strings.h"

namespace vellumar {

ResourceDllManager& ResourceDllManager::OfProcess() noexcept {
  static ResourceDllManager manager;
  return manager;
}

bool ResourceDllManager::SetResourceModules(HMODULE main_module, HMODULE default_module) {
  const std::lock_guard locked(lock_);
  main_module_ = main_module;
  default_module_ = default_module;
  return true;
}

HMODULE ResourceDllManager::GetResourceModule(LANGID language) {
  const std::lock_guard locked(lock_);
  if (language == LANG_USER_DEFAULT && default_module_) return default_module_;
  if (!satellites_.contains(language)) satellites_.emplace(language, LoadResDll(main_module_, language));
  if (const Library& satellite = satellites_.at(language)) return satellite.get();
  return default_module_ ? default_module_ : main_module_;
}

size_t ResourceDllManager::LoadResString(LANGID language, UINT id, std::span<wchar_t> buffer) {
  // Given no room, LoadStringW would store a pointer there.
  if (buffer.empty()) return 0;
  return LoadStringW(GetResourceModule(language), id, buffer.data(), static_cast<int>(buffer.size()));
}

Bstr ResourceDllManager::LoadResStringBstr(LANGID language, UINT id) {
  const std::wstring_view text = ViewResourceString(GetResourceModule(language), id);
  return text.empty() ? Bstr() : Bstr(text);
}

std::span<const BYTE> ResourceDllManager::FindResourceInLanguage(LANGID language, const wchar_t* name,
                                                                 const wchar_t* type) {
  const HMODULE module = GetResourceModule(language);
  return ViewResource(module, FindResourceW(module, name, type));
}

}  // namespace vellumar
