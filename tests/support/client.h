#pragma once

// Short ways for a test to be a client of the registered DLLs. A call that was expected to succeed throws when it
// fails.

#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <type_traits>

#include <gmock/gmock.h>

#include "shared/lib/bstr.h"
#include "shared/lib/com_ptr.h"
#include "shared/lib/variant.h"
#include "vellumar.h"
#include "vellumar_internal.h"

namespace vellumar::test {

void Ok(HRESULT result, std::source_location where = std::source_location::current());

// The description of the thread's error information, which this clears; empty when there is none.
std::wstring TakeErrorDescription();

// The 32-bit lane may run under an emulator that cannot run several threads.
bool IsEmulated();

// Gives a variable of this process's environment, which the DLLs read too, a value for as long as it lives. Null
// removes it.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const wchar_t* name, const wchar_t* value);
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment();

 private:
  const wchar_t* name_;
  std::optional<std::wstring> old_value_;
};

template <class I>
ComPtr<I> Create(REFCLSID clsid, std::source_location where = std::source_location::current()) {
  ComPtr<I> object;
  Ok(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(object.GetAddressOf())), where);
  return object;
}

// What a getter, or a method with one out argument, answers: a number as it is, a BSTR as a std::wstring, an object
// as a ComPtr and a VARIANT as a Variant.
template <class I, class Owner, class T>
auto Get(const ComPtr<I>& object, HRESULT (STDMETHODCALLTYPE Owner::*getter)(T*),
         std::source_location where = std::source_location::current()) {
  if (!object) Ok(E_POINTER, where);
  T value{};
  Ok((object.Get()->*getter)(&value), where);
  if constexpr (std::is_same_v<T, BSTR>) {
    return std::wstring(Bstr::Adopt(value).view());
  } else if constexpr (std::is_same_v<T, VARIANT>) {
    Variant owner;
    *owner.Out() = value;
    return owner;
  } else if constexpr (std::is_pointer_v<T>) {
    return Adopt(value);
  } else {
    return value;
  }
}

namespace detail {

template <class Owner, class Item>
Item* ItemOf(HRESULT (STDMETHODCALLTYPE Owner::*)(long, Item**));

}  // namespace detail

template <class I>
auto ItemAt(const ComPtr<I>& collection, long index, std::source_location where = std::source_location::current()) {
  ComPtr<std::remove_pointer_t<decltype(detail::ItemOf(&I::get_Item))>> item;
  Ok(collection->get_Item(index, &item), where);
  return item;
}

template <class I>
long CountOf(const ComPtr<I>& collection, std::source_location where = std::source_location::current()) {
  return Get(collection, &I::get_Count, where);
}

template <class I>
ComPtr<I> CloneOf(const ComPtr<I>& object, bool deep = true,
                  std::source_location where = std::source_location::current()) {
  ComPtr<IUnknown> clone;
  Ok(As<IQNCloneable>(object)->Clone(ToVariantBool(deep), &clone), where);
  return As<I>(clone);
}

template <class A, class B>
bool Equal(const ComPtr<A>& a, const ComPtr<B>& b, std::source_location where = std::source_location::current()) {
  VARIANT_BOOL equal = VARIANT_FALSE;
  Ok(As<IQNCloneable>(a)->Equals(b.Get(), &equal), where);
  return equal != VARIANT_FALSE;
}

}  // namespace vellumar::test
