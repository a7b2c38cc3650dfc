#pragma once

#include <ocidl.h>
#include <ole2.h>

#include <vector>

#include "shared/lib/com_ptr.h"
#include "shared/lib/ku_error.h"

namespace vellumar {

// Enumerators over a snapshot, which their clones share.

// Each object, null or not, comes as VT_DISPATCH.
ComPtr<IEnumVARIANT> EnumerateObjects(std::vector<ComPtr<IDispatch>> objects);

ComPtr<IEnumConnectionPoints> EnumerateConnectionPoints(std::vector<ComPtr<IConnectionPoint>> points);

}  // namespace vellumar
