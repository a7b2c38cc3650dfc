#pragma once

// How an object treats the objects that it holds, as a property or as an item.

#include <type_traits>

#include "shared/lib/com_ptr.h"
#include "shared/lib/ku_error.h"

namespace vellumar {

namespace detail {

template <class Owner, class Family>
Family* CloneResult(HRESULT (STDMETHODCALLTYPE Owner::*)(VARIANT_BOOL, Family**));

}  // namespace detail

// The interface on which I's Clone, CopyTo and Equals are typed: I itself, or one that it derives from.
template <class I>
using FamilyOf = std::remove_pointer_t<decltype(detail::CloneResult(&I::Clone))>;

// What the target of a copy receives: the object's clone when the copy is deep, else the object itself.
template <class I>
ComPtr<I> CloneOrShare(ComPtr<I> object, VARIANT_BOOL deep) {
  if (!object || !deep) return object;
  ComPtr<FamilyOf<I>> clone;
  CheckHResultAt(object->Clone(deep, &clone));
  if constexpr (std::is_same_v<FamilyOf<I>, I>) {
    return clone;
  } else {
    ComPtr<I> typed = As<I>(clone);
    if (!typed) ThrowErrorAt(E_NOINTERFACE);
    return typed;
  }
}

// The same object, both null, or equal by a's own Equals, whose failure is raised.
template <class I>
bool AreEqual(I* a, I* b) {
  if (IsSameObject(a, b)) return true;
  if (!a || !b) return false;
  VARIANT_BOOL equal = VARIANT_FALSE;
  const HRESULT result = a->Equals(b, &equal);
  if (FAILED(result)) ThrowComErrorAt(MakeComErrorOf(result, a, __uuidof(I)));
  return equal != VARIANT_FALSE;
}

}  // namespace vellumar
