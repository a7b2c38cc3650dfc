#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vellumar {

// Padded, on one line.
std::wstring ToBase64(std::span<const BYTE> bytes);

// Passes over white space. Text that is otherwise not base64 raises ERROR_INVALID_DATA.
std::vector<BYTE> FromBase64(std::wstring_view text);

}  // namespace vellumar
