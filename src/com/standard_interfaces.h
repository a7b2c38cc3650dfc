#pragma once

// The platform's interfaces that the classes have in common.

#include <ocidl.h>
#include <ole2.h>

#include "com/type_library.h"

namespace vellumar {

// The most arguments of a call in which a script's null can stand for no string or no object.
inline constexpr UINT kMostNullArguments = 8;

// Copies the arguments of a call of the member id into copies, each of a script's nulls as a null string or object
// where the member takes one in its place. Answers false when there is no such null.
bool NullsAsNone(ITypeInfo& info, DISPID id, WORD flags, const DISPPARAMS& arguments,
                 VARIANT (&copies)[kMostNullArguments]) noexcept;

// IDispatch of the dual interface I, answered from its type library.
template <class I>
class Dispatch : public I {
 public:
  STDMETHODIMP GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 1;
    return S_OK;
  }

  STDMETHODIMP GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    if (!info) return E_POINTER;
    *info = nullptr;
    if (index != 0) return DISP_E_BADINDEX;
    const HRESULT result = type_info_.Get(locale, info);
    if (SUCCEEDED(result)) (*info)->AddRef();
    return result;
  }

  STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
    ITypeInfo* info;
    const HRESULT result = type_info_.Get(locale, &info);
    return FAILED(result) ? result : info->GetIDsOfNames(names, count, ids);
  }

  STDMETHODIMP Invoke(DISPID id, REFIID, LCID locale, WORD flags, DISPPARAMS* arguments, VARIANT* value,
                      EXCEPINFO* exception, UINT* bad_argument) override {
    ITypeInfo* info;
    const HRESULT result = type_info_.Get(locale, &info);
    if (FAILED(result)) return result;
    // Script engines differ in whether they ask for an enumerator as a property or as a method.
    if (id == DISPID_NEWENUM && flags == DISPATCH_METHOD) flags |= DISPATCH_PROPERTYGET;
    // VBScript's Set puts by reference. No member is put by reference, so an object property takes it as a put.
    if (flags & DISPATCH_PROPERTYPUTREF) flags = (flags & ~DISPATCH_PROPERTYPUTREF) | DISPATCH_PROPERTYPUT;
    // JScript has no Nothing: it empties a property, or passes no object, with null, which type-library dispatch
    // would refuse for a string or an object. So the null goes as no string or no object.
    VARIANT copies[kMostNullArguments];
    if (arguments && NullsAsNone(*info, id, flags, *arguments, copies)) {
      DISPPARAMS changed = *arguments;
      changed.rgvarg = copies;
      return info->Invoke(static_cast<I*>(this), id, flags, &changed, value, exception, bad_argument);
    }
    return info->Invoke(static_cast<I*>(this), id, flags, arguments, value, exception, bad_argument);
  }

 private:
  static constinit inline TypeInfoCache type_info_{LibraryOf<I>(), __uuidof(I)};
};

// Vouches for the error information of the interface I alone.
template <class I>
class SupportErrorInfo : public ISupportErrorInfo {
 public:
  STDMETHODIMP InterfaceSupportsErrorInfo(REFIID iid) override { return iid == __uuidof(I) ? S_OK : S_FALSE; }
};

// The container of a class whose event interface has no members and is never fired.
class NoConnectionPoints : public IConnectionPointContainer {
 public:
  STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override;
  STDMETHODIMP FindConnectionPoint(REFIID events, IConnectionPoint** point) override;
};

}  // namespace vellumar
