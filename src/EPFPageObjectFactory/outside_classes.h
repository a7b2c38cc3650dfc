#pragma once

#include <memory>

#include "shared/lib/com_ptr.h"
#include "vellumar.h"

namespace vellumar {

// Makes the objects of a page that other servers provide. Finding a class costs a hundred times as much as making one
// of its objects, so each class object is fetched on first use and kept.
class OutsideClasses {
 public:
  ComPtr<IFieldFormat> NewFieldFormat();
  ComPtr<IStrings> NewStrings();
  ComPtr<IReportPartID> NewReportPartID();
  ComPtr<IReportPartBookmark> NewReportPartBookmark();

 private:
  std::shared_ptr<const ComPtr<IClassFactory>> field_format_, strings_;  // Shared by the whole process.
  ComPtr<IClassFactory> report_part_id_, report_part_bookmark_;
};

}  // namespace vellumar
