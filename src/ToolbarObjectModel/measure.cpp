#include "ToolbarObjectModel/measure.h"

#include <charconv>
#include <iterator>
#include <limits>
#include <string>

#include "shared/lib/wide_string_builder.h"

namespace vellumar {
namespace {

// Unlike printf, to_chars ignores the locale that the host may have set.
std::wstring WithOneDecimal(double number) {
  char digits[std::numeric_limits<double>::max_exponent10 + sizeof("-0.0")];
  return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed, 1).ptr};
}

}  // namespace

HRESULT Measure::GetText(BSTR* out) const {
  if (!out) return E_POINTER;
  *out = nullptr;
  return AtBoundary([&] {
    WideStringBuilder text;
    text.Append(WithOneDecimal(number.value()));
    text.Append(unit.value().view());
    return HandOut(text.view(), out);
  });
}

}  // namespace vellumar
