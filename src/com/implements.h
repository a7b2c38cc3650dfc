#pragma once

#include <array>
#include <new>
#include <type_traits>
#include <utility>

#include "com/com_object.h"
#include "com/standard_interfaces.h"
#include "shared/lib/com_ptr.h"
#include "shared/lib/ku_error.h"

namespace vellumar {

// In an interface map: I has no members of its own and is answered with the main interface.
template <class I>
struct AliasOfMain {};

namespace detail {

template <class>
struct NothingMore {};

// One entry of an interface map: the base class that it brings, and the table that answers for it.
template <class Main, class I>
struct MapEntry {
  using Base = std::conditional_t<std::is_base_of_v<I, Main>, NothingMore<I>, I>;
  using Table = std::conditional_t<std::is_base_of_v<I, Main>, Main, I>;
  static constexpr const IID* kId = &__uuidof(I);
};

template <class Main>
struct MapEntry<Main, ISupportErrorInfo> {
  using Base = SupportErrorInfo<Main>;
  using Table = ISupportErrorInfo;
  static constexpr const IID* kId = &__uuidof(ISupportErrorInfo);
};

template <class Main>
struct MapEntry<Main, IConnectionPointContainer> {
  using Base = NoConnectionPoints;
  using Table = IConnectionPointContainer;
  static constexpr const IID* kId = &__uuidof(IConnectionPointContainer);
};

template <class Main, class I>
struct MapEntry<Main, AliasOfMain<I>> {
  using Base = NothingMore<I>;
  using Table = Main;
  static constexpr const IID* kId = &__uuidof(I);
};

}  // namespace detail

// The base of a COM class. Its arguments are the interface map, in QueryInterface order, the main interface first.
// IUnknown, IDispatch, ISupportErrorInfo and IConnectionPointContainer come implemented.
template <class Main, class... Others>
class Implements : public ComObject,
                   public std::conditional_t<std::is_base_of_v<IDispatch, Main>, Dispatch<Main>, Main>,
                   public detail::MapEntry<Main, Others>::Base... {
 public:
  using Interface = Main;

  static constexpr std::array<const IID*, 1 + sizeof...(Others)> kInterfaceMap{&__uuidof(Main),
                                                                               detail::MapEntry<Main, Others>::kId...};

  STDMETHODIMP QueryInterface(REFIID iid, void** out) final { return Controller().QueryInterface(iid, out); }
  STDMETHODIMP_(ULONG) AddRef() final { return Controller().AddRef(); }
  STDMETHODIMP_(ULONG) Release() final { return Controller().Release(); }

  IUnknown* FindInterface(REFIID iid) noexcept override {
    IUnknown* const tables[] = {GetThis(), static_cast<typename detail::MapEntry<Main, Others>::Table*>(this)...};
    for (size_t i = 0; i < kInterfaceMap.size(); ++i) {
      if (iid == *kInterfaceMap[i]) return tables[i];
    }
    return nullptr;
  }

  // The main interface without a new reference.
  Main* GetThis() noexcept { return this; }
};

// A new object of a class that only this module makes, such as an enumerator.
template <class T, class... Arguments>
ComPtr<T> Make(Arguments&&... arguments) {
  ComPtr<T> object = Adopt(new (std::nothrow) T(std::forward<Arguments>(arguments)...));
  if (!object) ThrowErrorAt(E_OUTOFMEMORY);
  return object;
}

}  // namespace vellumar
