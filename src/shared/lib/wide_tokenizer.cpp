#include "shared/lib/wide_tokenizer.h"

#include <algorithm>
#include <cwctype>
#include <utility>

namespace vellumar {

WideTokenizer::WideTokenizer(std::wstring_view input, std::vector<std::wstring> delimiters, std::wstring_view quote,
                             std::wstring_view escape)
    : input_(input), quote_(quote), escape_(escape), delimiters_(std::move(delimiters)) {}

bool WideTokenizer::NextToken(std::wstring& token, bool& is_delimiter) {
  is_delimiter = false;
  if (position_ == input_.size()) return false;
  Reserve(input_.size() - position_ + 1);
  token_.clear();

  const size_t start = position_;
  bool quoted = false;
  while (position_ < input_.size()) {
    if (quoted && Skip(escape_)) {
      token_ += quote_;
    } else if (Skip(quote_)) {
      quoted = !quoted;
    } else if (const std::wstring* delimiter = quoted ? nullptr : DelimiterHere()) {
      // After anything else, even a pair of quotes with nothing between them, the delimiter is left for the next call.
      is_delimiter = position_ == start && Skip(*delimiter);
      if (is_delimiter) token_ = *delimiter;
      break;
    } else {
      token_ += input_[position_++];
    }
  }
  token = token_;
  return true;
}

std::wstring WideTokenizer::QuoteText(const wchar_t* text) const {
  if (!text) return {};
  if (quote_.empty()) return text;
  std::wstring quoted = quote_;
  std::wstring_view rest = text;
  for (size_t found; (found = rest.find(quote_)) != rest.npos; rest.remove_prefix(found + quote_.size())) {
    quoted.append(rest, 0, found).append(escape_);
  }
  return quoted.append(rest).append(quote_);
}

void WideTokenizer::RemoveDelimiter(std::wstring_view delimiter) {
  if (const auto found = std::ranges::find(delimiters_, delimiter); found != delimiters_.end()) {
    delimiters_.erase(found);
  }
}

void WideTokenizer::Reserve(size_t length) {
  if (token_.capacity() < length) token_.reserve(std::max(length, token_.capacity() + 100));
}

std::wstring WideTokenizer::TrimText(std::wstring_view text) {
  while (!text.empty() && std::iswspace(text.front())) text.remove_prefix(1);
  while (!text.empty() && std::iswspace(text.back())) text.remove_suffix(1);
  return std::wstring(text);
}

bool WideTokenizer::ContinuesWith(std::wstring_view text) const noexcept {
  return !text.empty() && std::wstring_view(input_).substr(position_).starts_with(text);
}

bool WideTokenizer::Skip(std::wstring_view text) noexcept {
  if (!ContinuesWith(text)) return false;
  position_ += text.size();
  return true;
}

const std::wstring* WideTokenizer::DelimiterHere() const noexcept {
  const auto found = std::ranges::find_if(delimiters_, [this](const auto& text) { return ContinuesWith(text); });
  return found == delimiters_.end() ? nullptr : &*found;
}

}  // namespace vellumar
