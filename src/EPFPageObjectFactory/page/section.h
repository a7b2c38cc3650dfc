#pragma once

#include "EPFPageObjectFactory/epf_record.h"
#include "EPFPageObjectFactory/formats/object_format.h"
#include "EPFPageObjectFactory/page/object_instance.h"
#include "EPFPageObjectFactory/report/report.h"

namespace vellumar {

// One printing of a section, which owns the records of its report objects.
class EPFSectionInstance : public EPFLargeRecord {
 public:
  bool Read(const PageRecords& records, RecordReader& in);
  ComPtr<IVQNSectionInstance> Create(PageAssembly& assembly) const;

  Records<EPFReportObjectInstance> objects;

 private:
  bool ReadGroup(const EPFReport* report, RecordReader& in);
  bool ReadDefinition(const EPFReport* report, RecordReader& in);
  bool ReadOptions(const PageRecords& records, RecordReader& in);
  void AddObjects(PageAssembly& assembly, IVQNSectionInstance* section) const;

  POINT position_{};
  SIZE size_{};
  OLE_COLOR background_ = 0;
  BYTE flags_ = 0;
  const EPFTotallerNodeID* group_ = nullptr;
  const EPFSectionObject* definition_ = nullptr;
  const EPFSectionOptionsInstance* options_ = nullptr;
};

}  // namespace vellumar
