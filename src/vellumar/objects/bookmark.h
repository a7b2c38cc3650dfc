#pragma once

#include "kucommonmodel.h"

namespace vellumar {

// Whether the bookmark, which may be null, says enough to lead to a report part. A failing getter is raised.
bool LeadsToReportPart(IReportPartBookmark* bookmark);

}  // namespace vellumar
