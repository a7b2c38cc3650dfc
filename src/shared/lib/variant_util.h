#pragma once

// Reading and comparing VARIANTs. Every operation here follows a value that is passed by reference.

#include <windows.h>
#include <oleauto.h>

#include <cstddef>
#include <optional>
#include <source_location>
#include <span>
#include <type_traits>

#include "shared/lib/variant.h"

namespace vellumar {

// The value itself, borrowed: it owns nothing and must not be cleared. A reference that cannot be followed is empty.
VARIANT ResolveByRef(const VARIANT& value) noexcept;

// Integers of up to 32 bits but VT_INT and VT_UINT, floating-point numbers and decimals.
bool IsNumericType(VARTYPE type) noexcept;

inline bool IsComparableType(VARTYPE a, VARTYPE b) noexcept { return a == b || (IsNumericType(a) && IsNumericType(b)); }

// Numbers compare across types, model objects by their properties, other objects by identity, arrays by their
// elements. A null string differs from an empty one. Raises only kNestedTooDeeply and E_OUTOFMEMORY, which leave the
// answer unknown.
bool VariantEquals(const VARIANT& a, const VARIANT& b);

// Whether the value is missing, an empty string, zero or no object. An object is asked for the interface, and then the
// answer is whether it has it.
bool IsEmptyValue(const VARIANT& value, REFIID iid, void** object) noexcept;

// The value of an integer of up to 32 bits or of a boolean; nothing for any other type.
std::optional<long long> IntegerOf(const VARIANT& value) noexcept;

// These read numbers, booleans and text, and take an empty or null value as 0. Any other type leaves the result
// unchanged. Fractions are cut off.
HRESULT ToDouble(const VARIANT& value, double& result) noexcept;
HRESULT ToLong(const VARIANT& value, long& result) noexcept;
HRESULT ToBool(const VARIANT& value, VARIANT_BOOL& result) noexcept;

// The value's array if it has one dimension and elements of that type, else null. Borrowed.
const SAFEARRAY* VectorOf(const VARIANT& value, VARTYPE element_type) noexcept;

// The elements of such an array, whatever its lower bound; valid while the value keeps it.
template <class T>
std::optional<std::span<const T>> ViewArray(const VARIANT& value, VARTYPE element_type) noexcept {
  const SAFEARRAY* const array = VectorOf(value, element_type);
  if (!array || array->cbElements != sizeof(T)) return std::nullopt;
  return std::span(static_cast<const T*>(array->pvData), array->rgsabound[0].cElements);
}

// A new one-dimensional array with lower bound 0, from the bytes of elements that own nothing.
Variant MakeArrayFromBytes(VARTYPE element_type, std::span<const std::byte> bytes,
                           std::source_location where = std::source_location::current());

template <class T>
requires std::is_arithmetic_v<T> Variant MakeArray(VARTYPE element_type, std::span<const T> elements,
                                                   std::source_location where = std::source_location::current()) {
  return MakeArrayFromBytes(element_type, std::as_bytes(elements), where);
}

}  // namespace vellumar
