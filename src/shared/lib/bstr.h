#pragma once

#include <ole2.h>

#include <source_location>
#include <string_view>
#include <utility>

namespace vellumar {

// Owns one BSTR, which may be null. A copy that cannot be made raises E_OUTOFMEMORY.
class Bstr {
 public:
  Bstr() = default;
  // Copies up to the first NUL; null stays null.
  explicit Bstr(const wchar_t* text, std::source_location where = std::source_location::current());
  // Copies every character; the result is never null.
  explicit Bstr(std::wstring_view text, std::source_location where = std::source_location::current());
  Bstr(Bstr&& other) noexcept : text_(other.Detach()) {}
  Bstr& operator=(Bstr other) noexcept {
    std::swap(text_, other.text_);
    return *this;
  }
  ~Bstr() {
    if (text_) SysFreeString(text_);
  }

  static Bstr Adopt(BSTR text) noexcept {
    Bstr owner;
    owner.text_ = text;
    return owner;
  }

  // A copy for code that must not raise; null when it cannot be made.
  static Bstr TryCopy(std::wstring_view text) noexcept;

  BSTR Get() const noexcept { return text_; }
  BSTR Detach() noexcept { return std::exchange(text_, nullptr); }
  // Frees the text and gives its place to a callee's out argument.
  BSTR* Out() noexcept { return &(*this = Bstr()).text_; }

  bool empty() const noexcept { return !text_ || !*text_; }
  const wchar_t* c_str() const noexcept { return text_ ? text_ : L""; }
  std::wstring_view view() const noexcept { return {c_str(), SysStringLen(text_)}; }

 private:
  BSTR text_ = nullptr;
};

// Equality up to the first NUL, where null equals empty.
bool BstrEquals(const wchar_t* a, const wchar_t* b, bool ignore_case = false) noexcept;

// Answers a string getter with a new copy of the text.
HRESULT HandOut(std::wstring_view text, BSTR* out) noexcept;

}  // namespace vellumar
