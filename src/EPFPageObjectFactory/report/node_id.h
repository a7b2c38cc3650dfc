#pragma once

#include <vector>

#include "EPFPageObjectFactory/epf_record.h"

namespace vellumar {

// The group that a group header or footer belongs to.
class EPFTotallerNodeID : public EPFRecord {
 public:
  bool Read(RecordReader& in);
  ComPtr<IVQNGroupTreeNodeID> Create(PageAssembly&) const;

  const Bstr& name() const { return name_; }
  const Bstr& name_path() const { return name_path_; }
  // The path as text, such as "0-2-5".
  const Bstr& GetPathString() const { return path_string_; }

 private:
  bool ReadPathAndName(RecordReader& in, USHORT level);

  std::vector<long> path_;
  Bstr name_, name_path_, path_string_;
};

}  // namespace vellumar
