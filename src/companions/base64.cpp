/*
 * Converts bytes to base64 text and back. Encoding packs three bytes into a 24-bit group and cuts
 * it into four digits. Decoding shifts digits into one accumulator, and checks the count of digits
 * and padding once the text has been read.
 */
#include "companions/base64.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "shared/lib/ku_error.h"

namespace vellumar {
namespace {

constexpr std::wstring_view kDigits = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::wstring_view kWhiteSpace = L" \t\r\n";
constexpr wchar_t kPadding = L'=';

// The value of each ASCII character as a digit, or -1.
constexpr auto kValues = [] {
  std::array<int8_t, 128> values;
  values.fill(-1);
  for (size_t value = 0; value < kDigits.size(); ++value) values[kDigits[value]] = static_cast<int8_t>(value);
  return values;
}();

[[noreturn]] void RaiseDamaged(std::source_location where = std::source_location::current()) {
  ThrowErrorMessageAt(HRESULT_FROM_WIN32(ERROR_INVALID_DATA), L"The text is not base64.", where);
}

}  // namespace

std::wstring ToBase64(std::span<const BYTE> bytes) {
  std::wstring text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t start = 0; start < bytes.size(); start += 3) {
    const size_t count = std::min<size_t>(3, bytes.size() - start);
    uint32_t group = 0;
    for (size_t i = 0; i < 3; ++i) group = group << 8 | (i < count ? bytes[start + i] : 0);
    // A group of n bytes gives n + 1 digits, the rest being padding: the single byte 0x4D makes
    // the group 0x4D0000, so digits 19 and 16, and "TQ==".
    for (size_t i = 0; i < 4; ++i) text += i <= count ? kDigits[(group >> (18 - 6 * i)) & 63] : kPadding;
  }
  return text;
}

std::vector<BYTE> FromBase64(std::wstring_view text) {
  std::vector<BYTE> bytes;
  bytes.reserve(text.size() / 4 * 3);
  uint32_t bits = 0;
  size_t digits = 0, padding = 0;
  for (const wchar_t character : text) {
    // The size test must come first, as it guards the index. A digit after padding falls through
    // to the error.
    if (character < kValues.size() && kValues[character] >= 0 && padding == 0) {
      bits = bits << 6 | kValues[character];
      // Each digit of a group but the first completes a byte.
      if (const size_t place = digits++ % 4) bytes.push_back(static_cast<BYTE>(bits >> (6 - 2 * place)));
    } else if (character == kPadding) {
      ++padding;
    } else if (kWhiteSpace.find(character) == kWhiteSpace.npos) {
      RaiseDamaged();
    }
  }
  // Three padding characters could complete a group of one digit, which holds no whole byte.
  if (padding > 2 || (digits + padding) % 4 != 0) RaiseDamaged();
  return bytes;
}

}  // namespace vellumar
