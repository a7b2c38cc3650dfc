#pragma once

#include <source_location>
#include <span>

#include "shared/lib/ku_error.h"
#include "shared/lib/variant_util.h"

namespace vellumar {

// A group's position among its siblings on each level, valid while the VARIANT keeps its array. Raises E_FAIL for
// anything but a path with at least one position.
inline std::span<const long> PositionsOf(const VARIANT& path,
                                         std::source_location where = std::source_location::current()) {
  const auto positions = ViewArray<long>(path, VT_I4);
  if (!positions || positions->empty()) {
    ThrowErrorMessageAt(E_FAIL, L"A group path must be a one-dimensional array of one or more 32-bit integers.", where);
  }
  return *positions;
}

}  // namespace vellumar
