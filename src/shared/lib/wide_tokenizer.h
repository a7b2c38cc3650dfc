#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vellumar {

// Splits a text at delimiter strings, which are tokens too. Between quotes delimiters do not count, and the escape
// string stands for a quote. White space is kept. An empty delimiter, quote or escape matches nothing.
class WideTokenizer {
 public:
  WideTokenizer(std::wstring_view input, std::vector<std::wstring> delimiters, std::wstring_view quote = {},
                std::wstring_view escape = {});
  virtual ~WideTokenizer() = default;

  // False at the end of the input.
  bool NextToken(std::wstring& token, bool& is_delimiter);

  // The text written so that it reads back as one token. Null gives nothing, not even the quotes.
  std::wstring QuoteText(const wchar_t* text) const;

  // Removes the first delimiter that equals the string.
  void RemoveDelimiter(std::wstring_view delimiter);

  // Makes room for a token of that length.
  void Reserve(size_t length);

  // The text without white space at either end.
  static std::wstring TrimText(std::wstring_view text);

 private:
  bool ContinuesWith(std::wstring_view text) const noexcept;
  // Moves past the text if the input continues with it.
  bool Skip(std::wstring_view text) noexcept;
  // The first delimiter in the list that the input continues with, or null.
  const std::wstring* DelimiterHere() const noexcept;

  std::wstring input_;
  size_t position_ = 0;
  std::wstring token_;
  std::wstring quote_;
  std::wstring escape_;
  std::vector<std::wstring> delimiters_;
};

}  // namespace vellumar
