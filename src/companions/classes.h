#pragma once

// The components that the product creates through COM but does not own. A host may register its own in their place.

#include "com/com_class.h"

namespace vellumar {

extern const ClassOf<IQNErrorInfo> kQNErrorInfo;

}  // namespace vellumar
