#include "companions/stream_window.h"

#include <shlwapi.h>

#include <algorithm>
#include <span>
#include <utility>

#include "shared/lib/ku_error.h"

namespace vellumar {
namespace {

// Streams leave no error information, so whatever the thread holds is not about them.
void Check(HRESULT result, std::source_location where = std::source_location::current()) {
  if (FAILED(result)) ThrowErrorAt(result, where);
}

// A stream may deliver less than it is asked for without being at its end, where it delivers nothing.
ULONG ReadSome(IStream& stream, std::span<std::byte> target) {
  ULONG count = 0;
  Check(stream.Read(target.data(), static_cast<ULONG>(target.size()), &count));
  return count;
}

ComPtr<IStream> CopyToMemory(IStream& stream, std::span<std::byte> buffer) {
  ComPtr<IStream> copy = Adopt(SHCreateMemStream(nullptr, 0));
  if (!copy) ThrowErrorAt(E_OUTOFMEMORY);
  while (const ULONG count = ReadSome(stream, buffer)) Check(copy->Write(buffer.data(), count, nullptr));
  return copy;
}

}  // namespace

void StreamWindow::Attach(IStream& stream) {
  ComPtr<IStream> source = &stream;
  stream_.Reset();
  size_ = start_ = filled_ = 0;
  ULARGE_INTEGER end{};
  if (FAILED(source->Seek({}, STREAM_SEEK_END, &end))) {
    source->Seek({}, STREAM_SEEK_SET, nullptr);  // It may still be able to go back to its start.
    source = CopyToMemory(stream, buffer_);
    Check(source->Seek({}, STREAM_SEEK_END, &end));
  }
  stream_ = std::move(source);
  size_ = end.QuadPart;
}

void StreamWindow::Fill(uint64_t offset) {
  const auto count = static_cast<size_t>(std::min<uint64_t>(buffer_.size(), size_ - offset));
  filled_ = 0;
  ReadStream(offset, buffer_.data(), count);
  start_ = offset;
  filled_ = count;
}

void StreamWindow::ReadStream(uint64_t offset, void* target, size_t count) {
  Check(stream_->Seek({.QuadPart = static_cast<LONGLONG>(offset)}, STREAM_SEEK_SET, nullptr));
  for (std::span rest(static_cast<std::byte*>(target), count); !rest.empty();) {
    const ULONG delivered = ReadSome(*stream_.Get(), rest);
    if (delivered == 0 || delivered > rest.size()) ThrowErrorAt(STG_E_READFAULT);
    rest = rest.subspan(delivered);
  }
}

}  // namespace vellumar
