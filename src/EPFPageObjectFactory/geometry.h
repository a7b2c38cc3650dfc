#pragma once

// The positions and sizes of records, as their objects take them.

#include <windows.h>

#include "shared/lib/ku_error.h"

namespace vellumar {

// A coordinate may be any 32-bit value, so a difference wraps.
constexpr long Difference(long a, long b) { return static_cast<long>(static_cast<ULONG>(a) - static_cast<ULONG>(b)); }

constexpr POINT RelativeTo(POINT origin, POINT point) {
  return {Difference(point.x, origin.x), Difference(point.y, origin.y)};
}

// Many classes have these properties alike, but no interface in common.
void PutOffset(auto* object, POINT offset) {
  CheckHResultAt(object->put_OffsetX(offset.x));
  CheckHResultAt(object->put_OffsetY(offset.y));
}

void PutSize(auto* object, SIZE size) {
  CheckHResultAt(object->put_Width(size.cx));
  CheckHResultAt(object->put_Height(size.cy));
}

}  // namespace vellumar
