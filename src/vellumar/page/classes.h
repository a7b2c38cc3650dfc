#pragma once

// The page, its sections and the context of a subreport's page.

#include "com/com_class.h"

namespace vellumar {

extern const ClassOf<IVQNPageObjectInstance> kPageObjectInstance;
extern const ClassOf<IVQNSectionInstance> kSectionInstance;
extern const ClassOf<IVQNSectionInstances> kSectionInstances;
extern const ClassOf<IVQNSubreportContext> kSubreportContext;

}  // namespace vellumar
