#pragma once

#include <windows.h>

#include <string>

namespace vellumar {

// The module that this code is linked into.
HMODULE ThisModule() noexcept;

// The full path of a module's file, however long; empty when the system does not tell.
std::wstring ModulePath(HMODULE module);

// This module's file name with its extension and without its directory.
std::wstring GetModuleFileTitle();

}  // namespace vellumar
