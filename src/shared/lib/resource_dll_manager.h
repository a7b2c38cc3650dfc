#pragma once

#include <windows.h>

#include <map>
#include <mutex>
#include <span>

#include "shared/lib/bstr.h"
#include "shared/lib/satellite_search.h"

namespace vellumar {

// Finds resources by language, searching once for each language's satellite library and keeping it loaded.
// Safe on several threads.
class ResourceDllManager {
 public:
  static ResourceDllManager& OfProcess() noexcept;

  // The main module, null for the host's executable, is the one whose satellites are sought and the last fallback.
  // The default module, if there is one, serves LANG_USER_DEFAULT and is the first fallback.
  bool SetResourceModules(HMODULE main_module, HMODULE default_module);

  HMODULE GetResourceModule(LANGID language);

  // Copies as much of the string as fits, with a terminator, and returns the length copied.
  size_t LoadResString(LANGID language, UINT id, std::span<wchar_t> buffer);
  // Null when the string is missing.
  Bstr LoadResStringBstr(LANGID language, UINT id);
  // The resource's bytes; empty when it is missing.
  std::span<const BYTE> FindResourceInLanguage(LANGID language, const wchar_t* name, const wchar_t* type);

 private:
  std::mutex lock_;
  std::map<LANGID, Library> satellites_;  // Null records a search that found nothing.
  HMODULE main_module_ = nullptr;
  HMODULE default_module_ = nullptr;
};

inline bool SetResourceModules(HMODULE main_module, HMODULE default_module) {
  return ResourceDllManager::OfProcess().SetResourceModules(main_module, default_module);
}

}  // namespace vellumar
