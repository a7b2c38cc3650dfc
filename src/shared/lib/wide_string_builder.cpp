#include "shared/lib/wide_string_builder.h"

#include <algorithm>
#include <climits>
#include <new>
#include <utility>

namespace vellumar {
namespace {

// No BSTR holds more, and below it the sums in Grow cannot overflow.
constexpr size_t kMaxLength = INT_MAX / sizeof(wchar_t);

}  // namespace

void WideStringBuilder::Append(const wchar_t* characters, size_t count) {
  if (count > capacity_ - length_) Grow(count);
  std::copy_n(characters, count, data_ + length_);
  length_ += count;
}

void WideStringBuilder::Grow(size_t count) {
  if (count > kMaxLength || capacity_ > kMaxLength) throw std::bad_alloc();
  const bool leaves_inline = !heap_;
  const size_t kept = leaves_inline ? 0 : capacity_;
  const size_t needed = leaves_inline ? capacity_ + count : count;
  const size_t capacity = kept + (needed / step_ + 1) * step_;

  auto block = std::make_unique_for_overwrite<wchar_t[]>(capacity + 1);
  std::copy_n(data_, length_, block.get());
  heap_ = std::move(block);
  data_ = heap_.get();
  capacity_ = capacity;
  if (!leaves_inline) step_ *= 2;
}

}  // namespace vellumar
