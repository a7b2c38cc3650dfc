#include "shared/lib/module_info.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace vellumar {

HMODULE ThisModule() noexcept { return reinterpret_cast<HMODULE>(&__ImageBase); }

std::wstring ModulePath(HMODULE module) {
  for (std::wstring path(MAX_PATH, L'\0');; path.resize(2 * path.size())) {
    const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) return path.substr(0, length);
  }
}

std::wstring GetModuleFileTitle() {
  const std::wstring path = ModulePath(ThisModule());
  return path.substr(path.find_last_of(L"\\/") + 1);
}

}  // namespace vellumar
