/*
 * Declares the constants through which other code reaches the classes of report objects and their
 * collection, without seeing the classes themselves.
 */
#pragma once

// What a section prints: fields, texts, pictures and subreports. The placeholder is in no class table.

#include "com/com_class.h"

namespace vellumar {

extern const ClassOf<IVQNReportObjectInstances> kReportObjectInstances;
// The field and picture constants are defined with constinit, so they are ready before any dynamic
// initializer runs, whatever the order of the source files.
extern const ClassOf<IVQNFieldObjectInstance> kFieldObjectInstance;
// An object in a grid has an interface of its own, which adds the row and the column of its cell.
extern const ClassOf<IVQNFieldObjectInstanceInGrid> kFieldObjectInstanceInGrid;
extern const ClassOf<IVQNNumericFieldObjectInstance> kNumericFieldObjectInstance;
extern const ClassOf<IVQNNumericFieldObjectInstanceInGrid> kNumericFieldObjectInstanceInGrid;
extern const ClassOf<IVQNTextObjectInstance> kTextObjectInstance;
extern const ClassOf<IVQNTextObjectInstanceInGrid> kTextObjectInstanceInGrid;
extern const ClassOf<IVQNStringFieldObjectInstance> kStringFieldObjectInstance;
extern const ClassOf<IVQNStringFieldObjectInstanceInGrid> kStringFieldObjectInstanceInGrid;
extern const ClassOf<IVQNBlobFieldObjectInstance> kBlobFieldObjectInstance;
extern const ClassOf<IVQNOleObjectInstance> kOleObjectInstance;
extern const ClassOf<IVQNChartObjectInstance> kChartObjectInstance;
extern const ClassOf<IVQNMapObjectInstance> kMapObjectInstance;
extern const ClassOf<IVQNSubreportObjectInstance> kSubreportObjectInstance;
extern const ClassOf<IVQNOnDemandSubreportObjectInstance> kOnDemandSubreportObjectInstance;
extern const ClassOf<IVQNPlaceHolderObjectInstance> kPlaceHolderObjectInstance;

}  // namespace vellumar
