#include "vellumar/common/properties.h"

namespace vellumar {

HRESULT Text::Put(const wchar_t* text, std::source_location where) {
  return AtBoundary([&] { value_ = Bstr(text, where); });
}

HRESULT NullableText::Get(BSTR* out) const {
  if (value().Get() || !out) return Text::Get(out);
  *out = nullptr;
  return S_OK;
}

HRESULT AnyValue::Get(VARIANT* out) const {
  if (!out) return E_POINTER;
  VariantInit(out);
  return AtBoundary([&] { *out = Variant::CopyOf(value_).Detach(); });
}

HRESULT AnyValue::GetClearing(VARIANT* out) const {
  const HRESULT result = out ? VariantClear(out) : E_POINTER;
  return FAILED(result) ? result : Get(out);
}

HRESULT AnyValue::Put(const VARIANT& value) {
  return AtBoundary([&] { value_ = Variant::CopyOf(value); });
}

}  // namespace vellumar
