#pragma once

// The error convention. Inside, a failure is a thrown _com_error whose error object records where it was raised;
// AtBoundary turns it into an HRESULT and the thread's error information.

#include <comdef.h>

#include <source_location>
#include <type_traits>

#include "shared/lib/bstr.h"

struct IQNErrorInfo;

namespace vellumar {

// The HRESULT with the error object that a failed callee left on the thread.
_com_error MakeComError(HRESULT result) noexcept;

// Raises the error again from this place; its error object becomes the inner error of the new one. From an empty
// place it is raised unchanged.
[[noreturn]] void ThrowComErrorAt(const _com_error& error,
                                  std::source_location where = std::source_location::current());

// The same with another description, for a level that knows more about the failure.
[[noreturn]] void ThrowComErrorAt(const _com_error& error, const wchar_t* description,
                                  std::source_location where = std::source_location::current());

// Raises a failure that starts here, described by the system's text for it.
[[noreturn]] void ThrowErrorAt(HRESULT result, std::source_location where = std::source_location::current());

// Raises a failure that starts here, with its own description.
[[noreturn]] void ThrowErrorMessageAt(HRESULT result, const wchar_t* message,
                                      std::source_location where = std::source_location::current());

// The same with an inner error, which may be null. A null message stands for the system's in that language.
[[noreturn]] void ThrowErrorMessageAt(LANGID language, HRESULT result, const wchar_t* message, IQNErrorInfo* inner,
                                      std::source_location where = std::source_location::current());

// Raises a callee's failure.
inline void CheckHResultAt(HRESULT result, std::source_location where = std::source_location::current()) {
  if (FAILED(result)) [[unlikely]]
    ThrowComErrorAt(MakeComError(result), where);
}

// Raises a failure to create an outside component, naming it. Returns when the result is a success.
void ThrowComponentErrorAt(HRESULT result, const wchar_t* component,
                           std::source_location where = std::source_location::current());

// The failure of a call on `object`, with the thread's error object if the object vouches for it on that interface.
_com_error MakeComErrorOf(HRESULT result, IUnknown* object, REFIID called) noexcept;

// What the error's object says, or else the system's text for its HRESULT. Null only when memory has run out.
Bstr DescriptionOf(const _com_error& error) noexcept;

// The system's text for the HRESULT in that language, or else in the user's. Null only when memory has run out.
Bstr GetSystemErrorMessage(LANGID language, HRESULT result) noexcept;

// Hands the error object to the thread and returns the HRESULT.
HRESULT SetErrorInfoFromComError(const _com_error& error) noexcept;

// Hands the thread a new error object and returns the HRESULT. A null message stands for the system's.
HRESULT SetErrorInfoAt(LANGID language, HRESULT result, const wchar_t* message, const _com_error* inner = nullptr,
                       std::source_location where = std::source_location::current()) noexcept;

// The same, always with the system's message.
HRESULT ReportSystemErrorAt(LANGID language, HRESULT result,
                            std::source_location where = std::source_location::current()) noexcept;

// How a COM method reports what was thrown inside it.
enum class Boundary {
  kReport,   // With error information; a failed allocation is E_OUTOFMEMORY.
  kGuarded,  // With error information; whatever is not a raised error is E_UNEXPECTED.
  kQuiet,    // As kReport, but the HRESULT alone.
};

// The result for the exception being handled.
HRESULT ReportCurrentException(Boundary form, std::source_location where) noexcept;

// Runs the body of a COM method, which returns an HRESULT or nothing. No exception gets past it.
template <Boundary kForm = Boundary::kReport, class Body>
HRESULT AtBoundary(Body&& body, std::source_location where = std::source_location::current()) noexcept {
  try {
    if constexpr (std::is_void_v<decltype(body())>) {
      body();
      return S_OK;
    } else {
      return body();
    }
  } catch (...) {
    return ReportCurrentException(kForm, where);
  }
}

}  // namespace vellumar
