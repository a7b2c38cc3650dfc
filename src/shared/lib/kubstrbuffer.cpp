#include "shared/lib/kubstrbuffer.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <utility>

#include "shared/lib/ku_error.h"

namespace vellumar {
namespace {

// Even when doubled, the size in bytes fits the 32 bits that a BSTR counts in.
constexpr size_t kMaxLength = INT_MAX / 4;

}  // namespace

void BstrBuffer::Clear() noexcept {
  block_ = Bstr();
  length_ = 0;
}

void BstrBuffer::Reserve(size_t length) {
  if (length > length_) MakeRoom(length - length_);
}

void BstrBuffer::Append(const wchar_t* text) {
  if (text) AppendChars(text, std::wcslen(text));
}

void BstrBuffer::AppendChars(const wchar_t* text, size_t count) {
  if (count == 0) return;
  const Bstr outgrown = MakeRoom(count);
  *std::copy_n(text, count, block_.Get() + length_) = L'\0';
  length_ += count;
}

void BstrBuffer::Insert(size_t position, const wchar_t* text) {
  const size_t old_length = length_;
  if (old_length > 0 && position > old_length) ThrowErrorAt(E_INVALIDARG);
  Append(text);
  if (position < old_length) std::rotate(block_.Get() + position, block_.Get() + old_length, block_.Get() + length_);
}

Bstr BstrBuffer::Detach() {
  Bstr text(block_.Get());
  Clear();
  return text;
}

Bstr BstrBuffer::MakeRoom(size_t count) {
  if (count <= capacity() - length_) return {};
  if (count > kMaxLength || length_ + count > kMaxLength) ThrowErrorAt(E_OUTOFMEMORY);
  const size_t new_capacity = std::max(2 * capacity(), length_ + count) + 1;
  Bstr block = Bstr::Adopt(SysAllocStringLen(nullptr, static_cast<UINT>(new_capacity)));
  if (!block.Get()) ThrowErrorAt(E_OUTOFMEMORY);
  std::copy_n(c_str(), length_ + 1, block.Get());
  return std::exchange(block_, std::move(block));
}

}  // namespace vellumar
