#pragma once

// The lines and boxes drawn across a page.

#include "com/com_class.h"

namespace vellumar {

extern const ClassOf<IVQNLineObjectInstance> kLineObjectInstance;
extern const ClassOf<IVQNLineObjectInstances> kLineObjectInstances;
extern const ClassOf<IVQNBoxObjectInstance> kBoxObjectInstance;
extern const ClassOf<IVQNBoxObjectInstances> kBoxObjectInstances;

}  // namespace vellumar
