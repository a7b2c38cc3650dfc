#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <string_view>

namespace vellumar {

// Composes a text, without allocating while it is short. Growth that cannot be had throws std::bad_alloc.
class WideStringBuilder {
 public:
  WideStringBuilder() = default;
  WideStringBuilder(const WideStringBuilder&) = delete;
  WideStringBuilder& operator=(const WideStringBuilder&) = delete;

  // The characters must not be the builder's own.
  void Append(const wchar_t* characters, size_t count);
  void Append(std::wstring_view text) { Append(text.data(), text.size()); }
  // Appends up to the first NUL; null appends nothing.
  void AppendString(const wchar_t* text) {
    if (text) Append(text);
  }

  // Makes room for at least that many more characters.
  void Grow(size_t count);

  std::wstring_view view() const noexcept { return {data_, length_}; }
  const wchar_t* c_str() noexcept {
    data_[length_] = L'\0';
    return data_;
  }
  size_t capacity() const noexcept { return capacity_; }

 private:
  wchar_t inline_[256];
  std::unique_ptr<wchar_t[]> heap_;
  wchar_t* data_ = inline_;
  size_t capacity_ = std::size(inline_) - 1;  // One more place is always there for the terminator.
  size_t step_ = 40960;
  size_t length_ = 0;
};

}  // namespace vellumar
