#pragma once

#include "EPFPageObjectFactory/record_reader.h"

namespace vellumar {

// The definition of a report object: what is the same wherever it is printed. A kind's own fields stand between the
// geometry and the two optional strings.
class EPFReportObject {
 public:
  virtual ~EPFReportObject() = default;

  bool Read(RecordReader& in) {
    return ReadGeometry(in) && ReadOwnFields(in) && ReadOptionalText(in) && ReadObjectName(in);
  }

  POINT position() const { return position_; }
  SIZE size() const { return size_; }
  const Bstr& name() const { return name_; }

 protected:
  virtual bool ReadOwnFields(RecordReader&) { return true; }

  virtual bool ReadOptionalText(RecordReader& in) {
    Bstr unused;
    return in.AtEnd() || in.ReadString(unused);
  }

 private:
  bool ReadGeometry(RecordReader& in) {
    RecordRect unused;
    return in.ReadPoint(position_) && in.ReadSize(size_) && in.ReadRect(unused);
  }

  bool ReadObjectName(RecordReader& in) { return in.AtEnd() || in.ReadString(name_); }

  POINT position_{};
  SIZE size_{};
  Bstr name_;
};

}  // namespace vellumar
