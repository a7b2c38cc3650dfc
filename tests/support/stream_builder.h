#pragma once

// Writes records in the encoding of docs/wire-format.md:
//
//   StreamBuilder stream;
//   stream.Record(400).U16(2).U32(0xFFFFFFFF).I32(1);
//   stream.Record(401).U16(1).String(L"North").I32(0).I32(0);
//
// The examples, the benchmark and the fuzzer use it too, so it needs only Windows and the standard library.

#include <windows.h>
#include <comdef.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace vellumar::test {

// The bytes as a factory takes them.
inline _variant_t ToVariant(std::span<const uint8_t> bytes) {
  SAFEARRAYBOUND bound{static_cast<ULONG>(bytes.size()), 0};
  _variant_t data;
  data.parray = SafeArrayCreate(VT_UI1, 1, &bound);
  if (!data.parray) throw std::bad_alloc();
  data.vt = VT_ARRAY | VT_UI1;
  std::ranges::copy(bytes, static_cast<uint8_t*>(data.parray->pvData));
  return data;
}

// A field goes into the record that was begun last. The bytes are a whole stream after every call.
class StreamBuilder {
 public:
  // Where a record, header included, or a field lies in the bytes.
  struct Extent {
    size_t offset;
    size_t width;
  };

  StreamBuilder& Record(uint16_t tag) {
    open_.clear();
    return Nested(tag);
  }

  // Begins a record inside the current one. It lasts until the next Record.
  StreamBuilder& Nested(uint16_t tag) {
    const size_t offset = bytes_.size();
    U16(tag).U32(0);
    open_.push_back(records_.size());
    records_.push_back({offset, kHeaderWidth});
    return *this;
  }

  StreamBuilder& U8(uint8_t value) { return Field(&value, sizeof value); }
  StreamBuilder& I8(int8_t value) { return Field(&value, sizeof value); }
  StreamBuilder& U16(uint16_t value) { return Field(&value, sizeof value); }
  StreamBuilder& I16(int16_t value) { return Field(&value, sizeof value); }
  StreamBuilder& U32(uint32_t value) { return Field(&value, sizeof value); }
  StreamBuilder& I32(int32_t value) { return Field(&value, sizeof value); }
  StreamBuilder& Double(double value) { return Field(&value, sizeof value); }

  StreamBuilder& Point(int32_t x, int32_t y) { return I32(x).I32(y); }
  StreamBuilder& Size(int32_t width, int32_t height) { return I32(width).I32(height); }
  StreamBuilder& Rect(int32_t top, int32_t bottom, int32_t left, int32_t right) {
    return I32(top).I32(bottom).I32(left).I32(right);
  }

  StreamBuilder& String(std::wstring_view text) {
    return U32(static_cast<uint32_t>(text.size())).Field(text.data(), text.size() * sizeof(wchar_t));
  }
  StreamBuilder& Bytes(std::span<const uint8_t> bytes) { return Field(bytes.data(), bytes.size()); }

  const std::vector<uint8_t>& bytes() const { return bytes_; }
  _variant_t ToVariant() const { return test::ToVariant(bytes_); }

  // In stream order, nested records included.
  const std::vector<Extent>& records() const { return records_; }
  // In stream order. A record's tag and length, and a string's count and text, are fields of their own.
  const std::vector<Extent>& fields() const { return fields_; }

  static constexpr size_t kHeaderWidth = sizeof(uint16_t) + sizeof(uint32_t);

 private:
  StreamBuilder& Field(const void* value, size_t width) {
    if (width == 0) return *this;
    fields_.push_back({bytes_.size(), width});
    bytes_.resize(bytes_.size() + width);
    std::memcpy(&bytes_[fields_.back().offset], value, width);
    for (const size_t index : open_) {
      Extent& record = records_[index];
      record.width += width;
      const auto length = static_cast<uint32_t>(record.width - kHeaderWidth);
      std::memcpy(&bytes_[record.offset + sizeof(uint16_t)], &length, sizeof length);
    }
    return *this;
  }

  std::vector<uint8_t> bytes_;
  std::vector<Extent> records_, fields_;
  std::vector<size_t> open_;  // Indexes into records_, outermost first.
};

}  // namespace vellumar::test
