/*
 * Turns bytes into printable text and back. Encoding scrambles the bytes by XOR with a key that
 * depends on their position, packs them behind a length group and puts the marker in front.
 * Decoding picks the scheme by that marker and undoes the steps in reverse. Marked text has to
 * unpack or the call raises, while unmarked text that does not unpack is taken as the scrambled
 * bytes themselves.
 */
#include "xmlarchive/byte_array_text.h"

#include <optional>
#include <utility>

#include "xmlarchive/archive_error.h"

namespace vellumar {
namespace {

constexpr char kMarker = 'z';

// Six bits each. The marker is not among them, so packed text never looks marked.
constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxy0123456789+/_";

// A group is 24 bits: three bytes, four characters, or the length.
constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupCharacters = 4;
constexpr size_t kMaxLength = (1 << 24) - 1;

// Highest six bits first, the order in which GroupAt reads them back: the length 5 becomes "AAAF".
void AppendGroup(std::string& text, uint32_t group) {
  for (const int shift : {18, 12, 6, 0}) text += kDigits[(group >> shift) & 63];
}

uint32_t GroupAt(std::string_view text, size_t start) {
  uint32_t group = 0;
  // The search cannot fail here, because Unpack has already turned away text with other
  // characters.
  for (const char digit : text.substr(start, kGroupCharacters)) group = group << 6 | kDigits.find(digit);
  return group;
}

// Nothing when the text is not in the packed form.
std::optional<std::string> Unpack(std::string_view text) {
  if (text.find_first_not_of(kDigits) != text.npos) return std::nullopt;
  const size_t length = GroupAt(text, 0);
  // Five bytes need 1 + (5 + 2) / 3 = 3 groups, so 12 characters. Empty text fails here too, as
  // even a length of 0 takes four.
  if (text.size() != (1 + (length + kGroupBytes - 1) / kGroupBytes) * kGroupCharacters) return std::nullopt;
  std::string bytes;
  for (size_t start = kGroupCharacters; start < text.size(); start += kGroupCharacters) {
    const uint32_t group = GroupAt(text, start);
    for (const int shift : {16, 8, 0}) bytes += static_cast<char>(group >> shift);
  }
  // Cuts off the zeros that filled the last group: for a length of 5, two groups gave six bytes.
  bytes.resize(length);
  return bytes;
}

}  // namespace

// Any values would do, but saved texts depend on these.
constexpr ScrambleTable kDefaultScrambleTable = [] {
  ScrambleTable table;
  uint32_t state = 0x56454C4C;
  for (uint8_t& entry : table) {
    state = state * 1664525 + 1013904223;
    entry = static_cast<uint8_t>(state >> 24);
  }
  return table;
}();

std::string ScrambleBytes(std::string bytes, ByteArrayTextScheme scheme, const ScrambleTable& table) {
  for (size_t position = 0; position < bytes.size(); ++position) {
    // The sum wraps at 256, so an entry of 255 under scheme 2 gives the key 1.
    bytes[position] ^= static_cast<char>(table[position % table.size()] + static_cast<uint8_t>(scheme));
  }
  return bytes;
}

std::string PackBytesAsText(std::string_view bytes) {
  if (bytes.size() > kMaxLength) RaiseArchiveError(E_INVALIDARG);
  std::string text;
  AppendGroup(text, static_cast<uint32_t>(bytes.size()));
  for (size_t start = 0; start < bytes.size(); start += kGroupBytes) {
    uint32_t group = 0;
    for (size_t at = start; at < start + kGroupBytes; ++at) {
      group = group << 8 | (at < bytes.size() ? static_cast<uint8_t>(bytes[at]) : 0);
    }
    AppendGroup(text, group);
  }
  return text;
}

std::string EncodeByteArrayText(std::string_view bytes, const ScrambleTable& table) {
  // Without this, no bytes would become "zAAAA".
  if (bytes.empty()) return {};
  return kMarker + PackBytesAsText(ScrambleBytes(std::string(bytes), ByteArrayTextScheme::kCurrent, table));
}

std::string DecodeByteArrayText(std::string_view text, const ScrambleTable& table) {
  if (!text.starts_with(kMarker)) {
    return ScrambleBytes(Unpack(text).value_or(std::string(text)), ByteArrayTextScheme::kOlder, table);
  }
  std::optional<std::string> bytes = Unpack(text.substr(1));
  if (!bytes) RaiseArchiveError(HRESULT_FROM_WIN32(ERROR_INVALID_DATA));
  return ScrambleBytes(std::move(*bytes), ByteArrayTextScheme::kCurrent, table);
}

}  // namespace vellumar
