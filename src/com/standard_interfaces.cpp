#include "com/standard_interfaces.h"

#include <olectl.h>

#include "com/enumerator.h"

namespace vellumar {

STDMETHODIMP NoConnectionPoints::EnumConnectionPoints(IEnumConnectionPoints** points) {
  if (!points) return E_POINTER;
  *points = nullptr;
  return AtBoundary([&] { *points = EnumerateConnectionPoints({}).Detach(); });
}

STDMETHODIMP NoConnectionPoints::FindConnectionPoint(REFIID, IConnectionPoint** point) {
  if (!point) return E_POINTER;
  *point = nullptr;
  return CONNECT_E_NOCONNECTION;
}

}  // namespace vellumar
