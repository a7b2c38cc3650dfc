/*
 * Reads the three strings of a link to a report part, then builds the part's identifier and a
 * bookmark that refers to it.
 */
#include "EPFPageObjectFactory/page/bookmark.h"

#include "shared/lib/ku_error.h"

namespace vellumar {

// An empty body counts as read, but once there is data all three strings must be present.
bool EPFReportPartBookmark::Read(RecordReader& in) {
  return in.AtEnd() || (in.ReadString(bookmark_) && in.ReadString(first_part_) && in.ReadString(second_part_));
}

ComPtr<IReportPartBookmark> EPFReportPartBookmark::Create(OutsideClasses& outside) const {
  const ComPtr<IReportPartID> part = outside.NewReportPartID();
  CheckHResultAt(part->put_FirstString(first_part_.Get()));
  CheckHResultAt(part->put_SecondString(second_part_.Get()));
  ComPtr<IReportPartBookmark> bookmark = outside.NewReportPartBookmark();
  CheckHResultAt(bookmark->put_Bookmark(bookmark_.Get()));
  CheckHResultAt(bookmark->put_ReportPartID(part.Get()));
  return bookmark;
}

}  // namespace vellumar
