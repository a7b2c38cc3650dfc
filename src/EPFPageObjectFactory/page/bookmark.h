#pragma once

#include "EPFPageObjectFactory/outside_classes.h"
#include "EPFPageObjectFactory/record_reader.h"

namespace vellumar {

// A link to a part of a report. It occurs only nested in the record of a report object.
class EPFReportPartBookmark {
 public:
  bool Read(RecordReader& in);
  ComPtr<IReportPartBookmark> Create(OutsideClasses& outside) const;

 private:
  Bstr bookmark_, first_part_, second_part_;
};

}  // namespace vellumar
