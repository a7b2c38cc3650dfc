#include "shared/lib/variant_util.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <cwchar>

#include "shared/lib/com_ptr.h"
#include "shared/lib/nesting.h"
#include "shared/lib/variant_text.h"
#include "vellumar_internal.h"

namespace vellumar {
namespace {

// How many bytes a value of the type takes behind a reference or in an array; 0 for a type that is not known.
size_t SizeOfType(VARTYPE type) noexcept {
  if (type & VT_ARRAY) return sizeof(SAFEARRAY*);
  switch (type) {
    case VT_I1:
    case VT_UI1:
      return 1;
    case VT_I2:
    case VT_UI2:
    case VT_BOOL:
      return 2;
    case VT_I4:
    case VT_UI4:
    case VT_INT:
    case VT_UINT:
    case VT_ERROR:
    case VT_R4:
      return 4;
    case VT_I8:
    case VT_UI8:
    case VT_R8:
    case VT_CY:
    case VT_DATE:
      return 8;
    case VT_BSTR:
    case VT_UNKNOWN:
    case VT_DISPATCH:
      return sizeof(void*);
    case VT_DECIMAL:
      return sizeof(DECIMAL);
    case VT_VARIANT:
      return sizeof(VARIANT);
    default:
      return 0;
  }
}

bool IsObject(const VARIANT& value) noexcept { return value.vt == VT_UNKNOWN || value.vt == VT_DISPATCH; }

double NumberOrZero(const VARIANT& value) noexcept {
  double number = 0;
  return SUCCEEDED(ToDouble(value, number)) ? number : 0;
}

// Reads the text as that type, of which `member` is the VARIANT's member.
template <class T>
HRESULT ParseAs(VARTYPE type, const wchar_t* text, T VARIANT::*member, T& result) noexcept {
  Variant parsed;
  const HRESULT outcome = FromText(type, text, parsed);
  if (SUCCEEDED(outcome)) result = parsed.*member;
  return outcome;
}

size_t ElementCount(const SAFEARRAY& array) noexcept {
  size_t count = array.cDims ? 1 : 0;
  for (const SAFEARRAYBOUND& bound : std::span(&array.rgsabound[0], array.cDims)) count *= bound.cElements;
  return count;
}

// Whether the array really holds what its VARIANT claims.
bool HoldsElementsOf(const SAFEARRAY* array, VARTYPE type) noexcept {
  return array && array->cbElements == SizeOfType(type) && (array->pvData || ElementCount(*array) == 0);
}

// A 2 by 3 array and a 3 by 2 one are different values, even with the same elements in the same order.
bool HaveSameShape(const SAFEARRAY& a, const SAFEARRAY& b) noexcept {
  return std::ranges::equal(std::span(&a.rgsabound[0], a.cDims), std::span(&b.rgsabound[0], b.cDims), {},
                            &SAFEARRAYBOUND::cElements, &SAFEARRAYBOUND::cElements);
}

VARIANT ReferenceToElement(const SAFEARRAY& array, VARTYPE type, size_t index) noexcept {
  VARIANT reference{};
  reference.vt = VT_BYREF | type;
  reference.byref = static_cast<BYTE*>(array.pvData) + index * array.cbElements;
  return reference;
}

bool ArraysEqual(const SAFEARRAY* a, const SAFEARRAY* b, VARTYPE type) {
  if (a == b) return true;
  if (!HoldsElementsOf(a, type) || !HoldsElementsOf(b, type) || !HaveSameShape(*a, *b)) return false;
  const NestingGuard guard;
  for (size_t index = 0, count = ElementCount(*a); index < count; ++index) {
    if (!VariantEquals(ReferenceToElement(*a, type, index), ReferenceToElement(*b, type, index))) return false;
  }
  return true;
}

bool ObjectsEqual(IUnknown* a, IUnknown* b) {
  const ComPtr<IQNCloneable> model_a = As<IQNCloneable>(a);
  const ComPtr<IQNCloneable> model_b = As<IQNCloneable>(b);
  if (!model_a || !model_b) return IsSameObject(a, b);

  VARIANT_BOOL equal = VARIANT_FALSE;
  const _com_error outcome = MakeComError(model_a->Equals(model_b.Get(), &equal));
  if (outcome.Error() == kNestedTooDeeply || outcome.Error() == E_OUTOFMEMORY) ThrowComErrorAt(outcome);
  return SUCCEEDED(outcome.Error()) && equal != VARIANT_FALSE;
}

bool ValuesOfOneTypeEqual(const VARIANT& a, const VARIANT& b) {
  if (a.vt & VT_ARRAY) return ArraysEqual(a.parray, b.parray, a.vt & VT_TYPEMASK);
  switch (a.vt) {
    case VT_EMPTY:
    case VT_NULL:
      return true;
    case VT_R4:
      return a.fltVal == b.fltVal;
    case VT_R8:
    case VT_DATE:
      return a.dblVal == b.dblVal;
    case VT_DECIMAL:
      return std::memcmp(&a.decVal, &b.decVal, sizeof(DECIMAL)) == 0;
    case VT_BSTR:
      return a.bstrVal == b.bstrVal || (a.bstrVal && b.bstrVal && std::wcscmp(a.bstrVal, b.bstrVal) == 0);
    case VT_I8:
    case VT_UI8:
    case VT_VARIANT:
      return false;
    default:
      return SizeOfType(a.vt) != 0 && std::memcmp(&a.llVal, &b.llVal, SizeOfType(a.vt)) == 0;
  }
}

}  // namespace

// What a reference points at is copied byte for byte: a script engine may hand over a VARIANT that is not aligned.
VARIANT ResolveByRef(const VARIANT& value) noexcept {
  VARIANT outer = value;
  if (value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal) std::memcpy(&outer, value.pvarVal, sizeof outer);
  if (!(outer.vt & VT_BYREF)) return outer;

  const VARTYPE type = outer.vt & ~VT_BYREF;
  VARIANT resolved{};
  if (!outer.byref || type == VT_VARIANT || SizeOfType(type) == 0) return resolved;
  if (type == VT_DECIMAL) {
    std::memcpy(&resolved.decVal, outer.byref, sizeof resolved.decVal);
  } else {
    std::memcpy(&resolved.llVal, outer.byref, std::min(SizeOfType(type), sizeof resolved.llVal));
  }
  resolved.vt = type;  // Last, because a decimal covers the place of the type.
  return resolved;
}

bool IsNumericType(VARTYPE type) noexcept {
  constexpr VARTYPE kNumeric[] = {VT_I1, VT_UI1, VT_I2, VT_UI2, VT_I4, VT_UI4, VT_R4, VT_R8, VT_DECIMAL};
  return std::ranges::count(kNumeric, type) != 0;
}

bool VariantEquals(const VARIANT& a, const VARIANT& b) {
  const VARIANT left = ResolveByRef(a);
  const VARIANT right = ResolveByRef(b);
  if (IsObject(left) && IsObject(right)) return ObjectsEqual(left.punkVal, right.punkVal);
  if (left.vt == right.vt) return ValuesOfOneTypeEqual(left, right);
  return IsComparableType(left.vt, right.vt) && NumberOrZero(left) == NumberOrZero(right);
}

bool IsEmptyValue(const VARIANT& value, REFIID iid, void** object) noexcept {
  if (object) *object = nullptr;
  const VARIANT plain = ResolveByRef(value);
  if (IsObject(plain)) return !plain.punkVal || (object && SUCCEEDED(plain.punkVal->QueryInterface(iid, object)));
  if (plain.vt == VT_BSTR) return BstrEquals(plain.bstrVal, nullptr);
  if (IsNumericType(plain.vt)) return NumberOrZero(plain) == 0;
  return plain.vt == VT_EMPTY || plain.vt == VT_NULL || plain.vt == VT_ERROR;
}

std::optional<long long> IntegerOf(const VARIANT& value) noexcept {
  switch (const VARIANT plain = ResolveByRef(value); plain.vt) {
    case VT_I1:
      return static_cast<signed char>(plain.cVal);
    case VT_UI1:
      return plain.bVal;
    case VT_I2:
    case VT_BOOL:
      return plain.iVal;
    case VT_UI2:
      return plain.uiVal;
    case VT_I4:
    case VT_INT:
      return plain.lVal;
    case VT_UI4:
    case VT_UINT:
      return plain.ulVal;
    default:
      return std::nullopt;
  }
}

HRESULT ToDouble(const VARIANT& value, double& result) noexcept {
  switch (VARIANT plain = ResolveByRef(value); plain.vt) {
    case VT_EMPTY:
    case VT_NULL:
      result = 0;
      return S_OK;
    case VT_R4:
      result = plain.fltVal;
      return S_OK;
    case VT_R8:
      result = plain.dblVal;
      return S_OK;
    case VT_DECIMAL:
      return VarR8FromDec(&plain.decVal, &result);
    case VT_BSTR:
      return ParseAs(VT_R8, plain.bstrVal, &VARIANT::dblVal, result);
    default:
      if (const std::optional<long long> integer = IntegerOf(plain)) result = static_cast<double>(*integer);
      return S_OK;
  }
}

HRESULT ToLong(const VARIANT& value, long& result) noexcept {
  const VARIANT plain = ResolveByRef(value);
  if (plain.vt == VT_BSTR) return ParseAs(VT_I4, plain.bstrVal, &VARIANT::lVal, result);
  if (const std::optional<long long> integer = IntegerOf(plain)) {
    result = static_cast<long>(*integer);
    return S_OK;
  }
  double number = result;
  if (const HRESULT converted = ToDouble(plain, number); FAILED(converted)) return converted;
  if (!(number > LONG_MIN - 1.0 && number < LONG_MAX + 1.0)) return DISP_E_OVERFLOW;
  result = static_cast<long>(number);
  return S_OK;
}

HRESULT ToBool(const VARIANT& value, VARIANT_BOOL& result) noexcept {
  const VARIANT plain = ResolveByRef(value);
  if (plain.vt == VT_BSTR) return TextToBool(plain.bstrVal, result);
  double number = result;
  if (const HRESULT converted = ToDouble(plain, number); FAILED(converted)) return converted;
  result = ToVariantBool(std::trunc(number) != 0);
  return S_OK;
}

const SAFEARRAY* VectorOf(const VARIANT& value, VARTYPE element_type) noexcept {
  const VARIANT plain = ResolveByRef(value);
  if (plain.vt != (VT_ARRAY | element_type) || !HoldsElementsOf(plain.parray, element_type)) return nullptr;
  return plain.parray->cDims == 1 ? plain.parray : nullptr;
}

Variant MakeArrayFromBytes(VARTYPE element_type, std::span<const std::byte> bytes, std::source_location where) {
  const size_t element_size = SizeOfType(element_type);
  if (element_size == 0 || bytes.size() % element_size != 0) ThrowErrorAt(E_INVALIDARG, where);
  SAFEARRAYBOUND bound{static_cast<ULONG>(bytes.size() / element_size), 0};
  SafeArray array(bytes.size() <= LONG_MAX ? SafeArrayCreate(element_type, 1, &bound) : nullptr);
  if (!array) ThrowErrorAt(E_OUTOFMEMORY, where);
  std::ranges::copy(bytes, static_cast<std::byte*>(array->pvData));
  return Variant(std::move(array), element_type);
}

}  // namespace vellumar
