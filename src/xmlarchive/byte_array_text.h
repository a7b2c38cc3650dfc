#pragma once

// A printable form for bytes that should not be readable at a glance. It scrambles and does not encrypt: anyone with
// the table, or with a few samples, can undo it. Do not trust it with a secret.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vellumar {

// Keys the scramble by position. Text must be decoded with the table that encoded it.
using ScrambleTable = std::array<uint8_t, 128>;

extern const ScrambleTable kDefaultScrambleTable;

// The number of a scheme enters the scramble. The older one is only ever read.
enum class ByteArrayTextScheme : uint8_t { kOlder = 1, kCurrent = 2 };

// Scrambling a second time gives the bytes back.
std::string ScrambleBytes(std::string bytes, ByteArrayTextScheme scheme, const ScrambleTable& table);

// Four characters for the length, then four for every three bytes. A length beyond 24 bits raises E_INVALIDARG.
std::string PackBytesAsText(std::string_view bytes);

// The marker "z" and the scrambled bytes, packed. No bytes give no text.
std::string EncodeByteArrayText(std::string_view bytes, const ScrambleTable& table = kDefaultScrambleTable);

// Also reads the older scheme, which has no marker and may or may not be packed. Marked text that has been damaged
// raises ERROR_INVALID_DATA.
std::string DecodeByteArrayText(std::string_view text, const ScrambleTable& table = kDefaultScrambleTable);

}  // namespace vellumar
