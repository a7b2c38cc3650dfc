/*
 * Declares the class descriptors through which the program creates grid objects. Each is defined
 * once in a source file of this directory, so a user of the header sees the interface and not the
 * implementing class.
 */
#pragma once

// Cross-tabs and OLAP grids, with their areas and grid lines.

#include "com/com_class.h"

namespace vellumar {

extern const ClassOf<IVQNCrossTabObjectInstance> kCrossTabObjectInstance;
extern const ClassOf<IVQNOlapObjectInstance> kOlapObjectInstance;
extern const ClassOf<IVQNOlapSectHeadObjectInstance> kOlapSectHeadObjectInstance;
extern const ClassOf<IVQNGridRowInstance> kGridRowInstance;
extern const ClassOf<IVQNGridColumnInstance> kGridColumnInstance;
extern const ClassOf<IVQNGridLabelInstance> kGridLabelInstance;
extern const ClassOf<IVQNGridAreaInstances> kGridAreaInstances;
extern const ClassOf<IVQNGridLineInstance> kGridLineInstance;
extern const ClassOf<IVQNGridLineInstances> kGridLineInstances;

}  // namespace vellumar
