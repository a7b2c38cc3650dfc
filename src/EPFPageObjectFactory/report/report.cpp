#include "EPFPageObjectFactory/report/report.h"

#include <utility>

namespace vellumar {

bool EPFReport::Read(RecordReader& in) {
  USHORT unused;
  return in.ReadIndex16(unused) && in.ReadIndex16(unused);
}

void EPFReport::AddImage(std::unique_ptr<EPFImage> image) {
  Images& table = image->format() == qnImageFormatEnhancedMetafile ? metafiles_ : bitmaps_;
  const USHORT id = image->id();
  table[id] = std::move(image);
}

const EPFImage* EPFReport::FindImage(USHORT id) const {
  for (const Images* table : {&metafiles_, &bitmaps_}) {
    if (const auto found = table->find(id); found != table->end()) return found->second.get();
  }
  return nullptr;
}

}  // namespace vellumar
