#pragma once

#include "vellumar/common/properties.h"

namespace vellumar {

// A position or size with its unit, which is free text.
struct Measure {
  // The number with one decimal, then the unit, as a style sheet takes them: "12.3pt".
  HRESULT GetText(BSTR* out) const;

  Double number;
  Text unit;
};

}  // namespace vellumar
