#pragma once

// The factories, which turn a report engine's data into objects.

#include "com/com_class.h"

namespace vellumar {

extern const ClassOf<IVQNEPFFactory> kEPFFactory;
extern const ClassOf<IVQNETFFactory> kETFFactory;

}  // namespace vellumar
