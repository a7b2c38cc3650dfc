#pragma once

// The archive raises a plain _com_error, which records no source place.

#include <comdef.h>

#include "shared/lib/com_ptr.h"
#include "shared/lib/ku_error.h"

namespace vellumar {

[[noreturn]] inline void RaiseArchiveError(HRESULT result) { throw _com_error(result); }

// Raises a failure that comes with no error object.
inline void CheckArchiveResult(HRESULT result) {
  if (FAILED(result)) [[unlikely]]
    RaiseArchiveError(result);
}

// Raises the failure of a call on an interface of `object`, with the error object that it left for that interface.
inline void CheckArchiveCall(HRESULT result, IUnknown* object, REFIID called) {
  if (FAILED(result)) [[unlikely]]
    throw MakeComErrorOf(result, object, called);
}

// The object's interface; null when there is no object or it answers E_NOINTERFACE. Any other failure is raised.
template <class I>
ComPtr<I> QueryOptional(IUnknown* object, REFIID iid) {
  ComPtr<I> answer;
  if (!object) return answer;
  const HRESULT result = object->QueryInterface(iid, reinterpret_cast<void**>(answer.GetAddressOf()));
  if (result != E_NOINTERFACE) CheckArchiveResult(result);
  return answer;
}

}  // namespace vellumar
