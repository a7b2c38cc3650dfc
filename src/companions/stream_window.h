#pragma once

#include <objidl.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "shared/lib/com_ptr.h"

namespace vellumar {

// Reads a stream at any offset through a small buffer, so that a run of small reads costs one call of the stream.
class StreamWindow {
 public:
  // A stream that cannot seek has no known size, and so is read to its end here.
  void Attach(IStream& stream);

  // Zero without a stream.
  uint64_t size() const { return size_; }

  // The bytes must lie within the size. Raises the stream's failure, or STG_E_READFAULT when it delivers fewer.
  void Read(uint64_t offset, void* target, size_t count) {
    if (offset < start_ || offset + count > start_ + filled_) [[unlikely]] {
      if (count > buffer_.size()) return ReadStream(offset, target, count);
      Fill(offset);
    }
    std::memcpy(target, buffer_.data() + (offset - start_), count);
  }

 private:
  void Fill(uint64_t offset);
  void ReadStream(uint64_t offset, void* target, size_t count);

  ComPtr<IStream> stream_;
  uint64_t size_ = 0;
  uint64_t start_ = 0;  // The offset of the buffer's first byte.
  size_t filled_ = 0;
  std::array<std::byte, 16 * 1024> buffer_;
};

}  // namespace vellumar
