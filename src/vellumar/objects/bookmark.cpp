/*
 * Decides whether a bookmark can lead to a report part, from the two strings of its part ID and
 * its own bookmark string.
 */
#include "vellumar/objects/bookmark.h"

#include "shared/lib/bstr.h"
#include "shared/lib/com_ptr.h"
#include "shared/lib/ku_error.h"

namespace vellumar {

bool LeadsToReportPart(IReportPartBookmark* bookmark) {
  if (!bookmark) return false;
  ComPtr<IReportPartID> id;
  CheckHResultAt(bookmark->get_ReportPartID(&id));
  if (!id) return false;
  Bstr first, second, own;
  CheckHResultAt(id->get_FirstString(first.Out()));
  CheckHResultAt(id->get_SecondString(second.Out()));
  CheckHResultAt(bookmark->get_Bookmark(own.Out()));
  // The first string is required, while either of the other two is enough to complete it.
  return !first.empty() && (!second.empty() || !own.empty());
}

}  // namespace vellumar
