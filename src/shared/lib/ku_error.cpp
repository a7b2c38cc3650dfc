/*
 * Builds, raises and reports failures as _com_error values that carry error objects. The throwing
 * functions get a new object from NewErrorObject and detach it into the exception, which then owns
 * the reference. Raising a caught error again wraps the earlier one as its inner error, so a chain
 * records the places it passed. At the other end, ReportCurrentException turns whatever is in
 * flight into an HRESULT and, unless asked to be quiet, leaves an error object on the thread. The
 * thread holds only one such object, and reading it removes it.
 */
#include "shared/lib/ku_error.h"

#include <cwchar>
#include <iterator>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>

#include "kucommonmodel.h"
#include "shared/lib/com_ptr.h"
#include "shared/lib/error_object.h"
#include "shared/lib/kubstrformat.h"
#include "shared/lib/module_info.h"

namespace vellumar {
namespace {

struct LocalMemoryDeleter {
  void operator()(void* memory) const noexcept { LocalFree(memory); }
};

// Null when the system has no text in that language.
Bstr SystemText(LANGID language, HRESULT result) noexcept {
  constexpr DWORD kFlags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS;
  wchar_t* buffer = nullptr;
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system stores a pointer to its own buffer through this
  // argument, hence the cast. That buffer must go back through LocalFree.
  if (!FormatMessageW(kFlags, nullptr, result, language, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr)) return {};
  const std::unique_ptr<wchar_t, LocalMemoryDeleter> owner(buffer);
  std::wstring_view text = buffer;
  // System messages usually end in a line break, which is cut off: "Failed.\r\n" becomes "Failed."
  // A text of one character is left as it is.
  if (text.size() >= 2 && text.ends_with(L'\n')) text.remove_suffix(text.ends_with(L"\r\n") ? 2 : 1);
  return Bstr::TryCopy(text);
}

Bstr FallbackText(const wchar_t* format, auto number) noexcept {
  // Wide enough for both formats: "Unknown error 0x" with 8 digits and the NUL takes 25
  // characters, "IDispatch error #" with 5 digits 23. The number's type must match the format
  // passed with it.
  wchar_t text[32];
  std::swprintf(text, std::size(text), format, number);
  return Bstr::TryCopy(text);
}

Bstr UnknownErrorText(HRESULT result) noexcept { return FallbackText(L"Unknown error 0x%0lX", result); }

// The description of a failure that came without an error object.
Bstr MessageText(HRESULT result) noexcept {
  if (Bstr text = SystemText(LANG_USER_DEFAULT, result); text.Get()) return text;
  // The codes start above 0x80040200, so 0x80040205 gives 5 and "IDispatch error #5". Results
  // outside that range give 0 and are shown in hexadecimal.
  const int code = _com_error::HRESULTToWCode(result);
  return code ? FallbackText(L"IDispatch error #%d", code) : UnknownErrorText(result);
}

Bstr Source() noexcept {
  try {
    return Bstr::TryCopy(GetModuleFileTitle());
  } catch (const std::bad_alloc&) {
    return {};
  }
}

ComPtr<IErrorInfo> NewErrorObject(LANGID language, HRESULT result, const wchar_t* message, const _com_error* inner,
                                  std::source_location where) noexcept {
  return BuildErrorObject({.result = result,
                           .description = message ? Bstr::TryCopy(message) : GetSystemErrorMessage(language, result),
                           .source = Source(),
                           .where = where,
                           .inner = inner});
}

// Null when memory has run out, which must not take the place of the failure being reported.
Bstr ComponentMessage(HRESULT result, const wchar_t* component) noexcept {
  try {
    return (BstrFormatter(L"%1 - %2") << MessageText(result).Get() << component).Format();
  } catch (...) {
    return {};
  }
}

}  // namespace

_com_error MakeComError(HRESULT result) noexcept {
  ComPtr<IErrorInfo> object;
  // Takes the object off the thread, so a second call for the same failure would find none. A
  // success leaves the thread's information alone.
  if (FAILED(result)) GetErrorInfo(0, object.GetAddressOf());
  // This constructor takes over the detached reference without adding one.
  return _com_error(result, object.Detach());
}

_com_error MakeComErrorOf(HRESULT result, IUnknown* object, REFIID called) noexcept {
  const ComPtr<ISupportErrorInfo> support = As<ISupportErrorInfo>(object);
  // Without this assurance the thread's object may stem from an earlier, unrelated failure, so the
  // error then goes without one.
  const bool vouches = support.Get() && support->InterfaceSupportsErrorInfo(called) == S_OK;
  return vouches ? MakeComError(result) : _com_error(result);
}

void ThrowComErrorAt(const _com_error& error, std::source_location where) {
  if (!*where.file_name()) throw error;
  ThrowComErrorAt(error, DescriptionOf(error).Get(), where);
}

void ThrowComErrorAt(const _com_error& error, const wchar_t* description, std::source_location where) {
  ComPtr<IErrorInfo> object = NewErrorObject(LANG_USER_DEFAULT, error.Error(), description, &error, where);
  // When no object can be built, the original error still carries the right HRESULT.
  if (!object) throw error;
  throw _com_error(error.Error(), object.Detach());
}

// The bare _com_error has no error object, so the new object gets the system's text and no inner
// error.
void ThrowErrorAt(HRESULT result, std::source_location where) { ThrowComErrorAt(_com_error(result), where); }

void ThrowErrorMessageAt(HRESULT result, const wchar_t* message, std::source_location where) {
  ThrowErrorMessageAt(LANG_USER_DEFAULT, result, message, nullptr, where);
}

void ThrowErrorMessageAt(LANGID language, HRESULT result, const wchar_t* message, IQNErrorInfo* inner,
                         std::source_location where) {
  HRESULT inner_result = E_FAIL;
  if (inner) inner->get_ErrorCode(&inner_result);
  // For a null inner, the detached pointer is null too, and an error without an object adds
  // nothing to the chain.
  const _com_error inner_error(inner_result, As<IErrorInfo>(inner).Detach());
  throw _com_error(result, NewErrorObject(language, result, message, &inner_error, where).Detach());
}

void ThrowComponentErrorAt(HRESULT result, const wchar_t* component, std::source_location where) {
  if (SUCCEEDED(result)) return;
  SetErrorInfo(0, nullptr);  // What the failed creation left must not describe a later failure.
  ThrowErrorMessageAt(result, ComponentMessage(result, component).Get(), where);
}

Bstr DescriptionOf(const _com_error& error) noexcept {
  Bstr description;
  if (const ComPtr<IErrorInfo> object = ErrorObjectOf(error)) object->GetDescription(description.Out());
  // An object with an empty description counts as having none.
  if (description.empty()) return MessageText(error.Error());
  return description;
}

Bstr GetSystemErrorMessage(LANGID language, HRESULT result) noexcept {
  for (const LANGID attempt : {language, LANGID{LANG_USER_DEFAULT}}) {
    if (Bstr text = SystemText(attempt, result); text.Get()) return text;
  }
  return UnknownErrorText(result);
}

HRESULT SetErrorInfoFromComError(const _com_error& error) noexcept {
  // An error without an object clears the thread's information, so that an older failure cannot
  // pass for this one.
  SetErrorInfo(0, ErrorObjectOf(error).Get());
  return error.Error();
}

HRESULT SetErrorInfoAt(LANGID language, HRESULT result, const wchar_t* message, const _com_error* inner,
                       std::source_location where) noexcept {
  SetErrorInfo(0, NewErrorObject(language, result, message, inner, where).Get());
  return result;
}

HRESULT ReportSystemErrorAt(LANGID language, HRESULT result, std::source_location where) noexcept {
  return SetErrorInfoAt(language, result, nullptr, nullptr, where);
}

HRESULT ReportCurrentException(Boundary form, std::source_location where) noexcept {
  const HRESULT failed_allocation = form == Boundary::kGuarded ? E_UNEXPECTED : E_OUTOFMEMORY;
  HRESULT result;
  try {
    // Raises the current exception again to sort it by type, so this may only be called while a
    // handler is active; otherwise the process ends.
    throw;
  } catch (const _com_error& error) {
    // A raised error already holds its own object, so `where` serves only the other exceptions.
    return form == Boundary::kQuiet ? error.Error() : SetErrorInfoFromComError(error);
  } catch (const std::bad_alloc&) {
    result = failed_allocation;
  } catch (const std::length_error&) {
    // A string or container asked to grow past its limit counts as a failed allocation.
    result = failed_allocation;
  } catch (...) {
    result = E_UNEXPECTED;
  }
  return form == Boundary::kQuiet ? result : ReportSystemErrorAt(LANG_USER_DEFAULT, result, where);
}

}  // namespace vellumar
