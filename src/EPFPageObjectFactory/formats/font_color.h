#pragma once

#include "EPFPageObjectFactory/record_reader.h"

namespace vellumar {

// A font with its colour. Everything that names it shares the one object made from it.
class EPFFontColor {
 public:
  bool Read(RecordReader& in);
  ComPtr<IVQNRuntimeFontColor> Create() const;

 private:
  ComPtr<Font> CreateFontObject() const;

  Bstr face_name_;
  BYTE charset_ = 0;
  long size_ = 0;  // In ten-thousandths of a point, as a currency value counts.
  ULONG style_ = 0, weight_ = 0;
  OLE_COLOR color_ = 0;
  ULONG overridden_ = 0;
};

}  // namespace vellumar
