#pragma once

#include "EPFPageObjectFactory/drawing/drawing.h"
#include "EPFPageObjectFactory/epf_record.h"
#include "EPFPageObjectFactory/page/section.h"

namespace vellumar {

// Room that the engine has reserved on a page. A page has no place for its object, so building a page leaves it out.
struct EPFPlaceHolderObjectInstance {
  bool Read(RecordReader& in) {
    return in.ReadPoint(position) && in.ReadSize(size) && (in.AtEnd() || in.ReadString(tool_tip));
  }
  ComPtr<IVQNPlaceHolderObjectInstance> Create() const;

  POINT position{};
  SIZE size{};
  Bstr tool_tip;
};

// The main page or that of a subreport.
class EPFPageObjectInstance : public EPFLargeRecord {
 public:
  explicit EPFPageObjectInstance(bool has_body) : has_body_(has_body) {}

  bool Read(RecordReader& in);
  ComPtr<IVQNPageObjectInstance> Create(PageAssembly& assembly) const;

  Records<EPFSectionInstance> sections;
  Records<EPFLineObjectInstance> lines;
  Records<EPFBoxObjectInstance> boxes;
  Records<EPFPlaceHolderObjectInstance> placeholders;

 private:
  const bool has_body_;
  SIZE size_{};
  RecordRect margins_{};
  long number_ = 0, last_number_ = 0;
  BYTE flags_ = 0;
};

}  // namespace vellumar
