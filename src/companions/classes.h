#pragma once

// The components that the product creates through COM but does not own. A host may register its own in their place.

#include "com/com_class.h"
#include "vellumar_internal.h"

namespace vellumar {

extern const ClassOf<IQNErrorInfo> kQNErrorInfo;
extern const ClassOf<IByteArray> kByteArray;
extern const ClassOf<INestedRecordReader> kRecordReader;
extern const ClassOf<IStrings> kStrings;
extern const ClassOf<IFieldFormat> kFieldFormat;
extern const ClassOf<IReportPartID> kReportPartID;
extern const ClassOf<IReportPartBookmark> kReportPartBookmark;

}  // namespace vellumar
