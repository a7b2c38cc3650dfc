#pragma once

#include <ole2.h>

#include <memory>
#include <source_location>
#include <utility>

#include "shared/lib/bstr.h"
#include "shared/lib/ku_error.h"

namespace vellumar {

struct SafeArrayDeleter {
  void operator()(SAFEARRAY* array) const noexcept { SafeArrayDestroy(array); }
};

using SafeArray = std::unique_ptr<SAFEARRAY, SafeArrayDeleter>;

// Owns one VARIANT. It can be passed wherever a VARIANT is read.
class Variant : public VARIANT {
 public:
  Variant() noexcept : VARIANT{} {}
  explicit Variant(long number) noexcept : Variant() {
    vt = VT_I4;
    lVal = number;
  }
  explicit Variant(Bstr text) noexcept : Variant() {
    vt = VT_BSTR;
    bstrVal = text.Detach();
  }
  Variant(SafeArray array, VARTYPE element_type) noexcept : Variant() {
    vt = VT_ARRAY | element_type;
    parray = array.release();
  }
  Variant(Variant&& other) noexcept : VARIANT(other.Detach()) {}
  Variant& operator=(Variant other) noexcept {
    std::swap<VARIANT>(*this, other);
    return *this;
  }
  ~Variant() {
    if (vt != VT_EMPTY) VariantClear(this);
  }

  // A full copy that refers to nothing of the caller's: a value passed by reference is followed.
  static Variant CopyOf(const VARIANT& value, std::source_location where = std::source_location::current()) {
    Variant copy;
    if (value.vt == VT_EMPTY) return copy;
    if ((value.vt & VT_BYREF) && !value.byref) ThrowErrorAt(E_INVALIDARG, where);
    const HRESULT result = VariantCopyInd(&copy, const_cast<VARIANT*>(&value));
    if (FAILED(result)) {
      copy.vt = VT_EMPTY;  // A failed copy may leave the source's pointer behind.
      ThrowErrorAt(result, where);
    }
    return copy;
  }

  VARIANT Detach() noexcept { return std::exchange<VARIANT>(*this, VARIANT{}); }
  // Clears the value and gives its place to a callee's out argument.
  VARIANT* Out() noexcept { return &(*this = Variant()); }
};

constexpr VARIANT_BOOL ToVariantBool(bool value) noexcept { return value ? VARIANT_TRUE : VARIANT_FALSE; }

}  // namespace vellumar
