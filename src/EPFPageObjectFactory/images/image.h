#pragma once

#include "EPFPageObjectFactory/record_reader.h"

namespace vellumar {

// The bytes of a picture, in the one stream that all the objects which show it share.
class EPFImage {
 public:
  explicit EPFImage(QnImageFormatEnum format) : format_(format) {}

  bool Read(RecordReader& in);

  USHORT id() const { return id_; }
  QnImageFormatEnum format() const { return format_; }
  IStream* stream() const { return stream_.Get(); }

 private:
  bool ReadPicture(RecordReader& in, ULONG size);

  const QnImageFormatEnum format_;
  USHORT id_ = 0;
  ComPtr<IStream> stream_;
};

}  // namespace vellumar
