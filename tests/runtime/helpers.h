#pragma once

#include <windows.h>
#include <comdef.h>

#include <gmock/gmock.h>

#include "com/implements.h"
#include "shared/lib/ku_error.h"

namespace vellumar::test {

inline constexpr LANGID kGerman = MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN);
inline constexpr LANGID kFrench = MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH);

// The error that the body raises; S_OK when it raises none.
_com_error Raised(auto body) {
  try {
    body();
    return _com_error(S_OK);
  } catch (const _com_error& error) {
    return error;
  }
}

}  // namespace vellumar::test
