#pragma once

// Making and reading error objects. Nothing here raises: a text that cannot be copied is left out.

#include <comdef.h>

#include <source_location>

#include "shared/lib/bstr.h"
#include "shared/lib/com_ptr.h"

namespace vellumar {

// What an error object says. A standard error object keeps neither the result, the place nor the inner error.
struct ErrorDetails {
  HRESULT result = E_FAIL;
  Bstr description{};
  Bstr source{};
  GUID guid{};
  Bstr help_file{};
  DWORD help_context = 0;
  std::source_location where{};  // When empty, recorded as no file and line -1.
  const _com_error* inner = nullptr;
};

// The error's object; null when it has none.
ComPtr<IErrorInfo> ErrorObjectOf(const _com_error& error) noexcept;

// The error's HRESULT and whatever its object tells through IErrorInfo.
ErrorDetails ReadErrorDetails(const _com_error& error) noexcept;

// A new QNErrorInfo; failing that, a standard error object; failing that, null.
ComPtr<IErrorInfo> BuildErrorObject(const ErrorDetails& details) noexcept;

}  // namespace vellumar
