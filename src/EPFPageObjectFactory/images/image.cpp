#include "EPFPageObjectFactory/images/image.h"

#include <memory>
#include <new>

#include "shared/lib/ku_error.h"

namespace vellumar {

bool EPFImage::Read(RecordReader& in) { return in.ReadIndex16(id_) && ReadPicture(in, in.GetRemainingLength()); }

// The bytes go straight into the memory block behind the stream.
bool EPFImage::ReadPicture(RecordReader& in, ULONG size) {
  HGLOBAL block = nullptr;
  if (FAILED(CreateStreamOnHGlobal(nullptr, /*fDeleteOnRelease=*/TRUE, &stream_)) ||
      FAILED(stream_->SetSize(ULARGE_INTEGER{.QuadPart = size})) ||
      FAILED(GetHGlobalFromStream(stream_.Get(), &block))) {
    throw std::bad_alloc();
  }
  if (size == 0) return true;  // An empty block cannot be locked.
  BYTE* const bytes = static_cast<BYTE*>(GlobalLock(block));
  if (!bytes) throw std::bad_alloc();
  const std::unique_ptr<void, decltype(&GlobalUnlock)> lock(block, &GlobalUnlock);
  return in.ReadBytes({bytes, size});
}

}  // namespace vellumar
