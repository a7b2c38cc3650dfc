#pragma once

// Errors whose message is a string resource, and whole error chains as text.

#include <comdef.h>

#include <source_location>

#include "kucommonmodel.h"
#include "shared/lib/bstr.h"
#include "shared/lib/com_ptr.h"

namespace vellumar {

// The string of the process's ResourceDllManager, or "Unknown Error" when it has none.
Bstr LoadResourceMessage(LANGID language, UINT id);

// SetErrorInfoAt and ThrowErrorMessageAt with a resource's message. Id 0 stands for the system's message.
HRESULT SetErrorInfoByIdAt(LANGID language, HRESULT result, UINT id, const _com_error* inner = nullptr,
                           std::source_location where = std::source_location::current()) noexcept;
[[noreturn]] void ThrowErrorByIdAt(LANGID language, HRESULT result, UINT id, IQNErrorInfo* inner = nullptr,
                                   std::source_location where = std::source_location::current());

// The first failure in an error that is also a collection of errors; otherwise the error itself.
ComPtr<IQNErrorInfo> FindFailingError(IQNErrorInfo* error) noexcept;

// What ComposeErrorMessage adds to each description.
inline constexpr unsigned kWithResult = 1;
inline constexpr unsigned kWithSourcePlace = 2;

// The chain from the outermost error inwards: "description 0x80004005 file(line): description ...".
Bstr ComposeErrorMessage(const _com_error& error, unsigned flags);

// The error's own extended object, or a new one that says the same; null when QNErrorInfo cannot be created.
ComPtr<IQNErrorInfo> ToExtendedErrorInfo(const _com_error& error);

// Raises the error object with the HRESULT that it holds; null raises E_FAIL.
[[noreturn]] void RaiseErrorObject(IQNErrorInfo* error);

}  // namespace vellumar
