#include "stream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace vellumar::fuzz {
namespace {

using namespace std::literals;
using Field = Stream::Field;
using Record = Stream::Record;
using Limits = std::numeric_limits<double>;

constexpr double kOddDoubles[] = {Limits::quiet_NaN(),
                                  Limits::infinity(),
                                  Limits::lowest(),
                                  Limits::denorm_min(),
                                  -0.0,
                                  -657435,
                                  2958465.99999999,
                                  45000.75};

constexpr std::wstring_view kOddStrings[] = {L"",     L" ",  L"\0"sv,  L"a\0b"sv, L"\xD800", L"\xFFFF\x01",
                                             L"\r\n", L"\\", L"]]><&", L"%s%n",   L"{値}"};

uint64_t NumberIn(std::span<const uint8_t> bytes) {
  uint64_t number = 0;
  std::memcpy(&number, bytes.data(), std::min(bytes.size(), sizeof number));
  return number;
}

void PutNumber(std::span<uint8_t> bytes, uint64_t number) {
  std::memcpy(bytes.data(), &number, std::min(bytes.size(), sizeof number));
}

// Counts, indexes and enumerations are small, so most new values are too.
uint64_t AnotherNumber(uint64_t number, size_t width, Random& random) {
  const size_t bits = 8 * std::min(width, sizeof number);
  if (width == sizeof(double)) return std::bit_cast<uint64_t>(random.Pick(kOddDoubles));
  // clang-format off
  switch (random.Below(8)) {
    case 0:  return number + random.Few(40);
    case 1:  return number - random.Few(40);
    case 2:  return number ^ uint64_t{1} << random.Below(bits);
    case 3:  return (uint64_t{1} << (bits - 1)) - random.Below(2);
    case 4:  return ~uint64_t{0} - random.Below(2);
    case 5:  return random.Bits();
    default: return random.Low(20);
  }
  // clang-format on
}

Field OddString(Random& random) {
  std::wstring text;
  for (size_t n = random.Few(600); n > 0; --n) text += random.Pick(kOddStrings);
  return {Field::Kind::kString, test::StreamBuilder().String(text).bytes()};
}

void Change(Field& field, Random& random) {
  if (field.kind == Field::Kind::kString && !random.OneIn(4)) {
    field = OddString(random);
    return;
  }
  const size_t width = field.kind == Field::Kind::kString ? sizeof(uint32_t) : field.bytes.size();
  const std::span number = std::span(field.bytes).first(width);
  PutNumber(number, AnotherNumber(NumberIn(number), width, random));
  if (field.kind == Field::Kind::kNestedLength) field.kind = Field::Kind::kPlain;
}

void Change(Record& record, const Record& donor, Random& random) {
  std::vector<Field>& fields = record.fields;
  // clang-format off
  switch (fields.empty() ? random.Below(3) : random.Below(16)) {
    case 0:  record.tag = donor.tag; break;
    case 1:  record.tag = static_cast<uint16_t>(AnotherNumber(record.tag, sizeof record.tag, random)); break;
    case 2:  Rearrange(fields, donor.fields, random); break;
    case 3:  fields.resize(fields.size() - random.Few(fields.size())); break;  // The last fields are optional.
    case 4:  random.Pick(fields) = OddString(random); break;                  // An empty string looks like a number.
    case 5:  Change(fields.back(), random); break;
    default: Change(random.Pick(fields), random);
  }
  // clang-format on
}

// Adds the next field that the builder wrote. Text joins the count before it.
void Append(std::vector<Field>& fields, std::span<const uint8_t> bytes) {
  Field* const count = fields.empty() ? nullptr : &fields.back();
  const bool is_text = count && count->kind == Field::Kind::kPlain && count->bytes.size() == sizeof(uint32_t) &&
                       bytes.size() > sizeof(uint32_t) && NumberIn(count->bytes) * sizeof(wchar_t) == bytes.size();
  Field& field = is_text ? *count : fields.emplace_back();
  if (is_text) field.kind = Field::Kind::kString;
  field.bytes.insert(field.bytes.end(), bytes.begin(), bytes.end());
}

}  // namespace

Stream::Stream(const test::StreamBuilder& written) {
  const auto bytes_of = [&](auto extent) { return std::span(written.bytes()).subspan(extent.offset, extent.width); };
  auto next_record = written.records().begin();
  size_t record_end = 0;
  for (auto field = written.fields().begin(); field != written.fields().end(); ++field) {
    if (next_record == written.records().end() || field->offset != next_record->offset) {
      Append(records_.back().fields, bytes_of(*field));
      continue;
    }
    const auto tag = bytes_of(*field++);
    if (next_record->offset < record_end) {
      Append(records_.back().fields, tag);
      records_.back().fields.push_back({Field::Kind::kNestedLength, Bytes(field->width)});
    } else {
      records_.push_back({static_cast<uint16_t>(NumberIn(tag)), {}});
      record_end = next_record->offset + next_record->width;
    }
    ++next_record;
  }
}

void Stream::Mutate(const Stream& donor, Random& random) {
  if (records_.empty() || random.OneIn(3)) {
    Rearrange(records_, donor.records_, random);
  } else {
    // Tables come first in a stream, and the objects, in which more can go wrong, last.
    Record& record = random.OneIn(2) ? random.Pick(records_) : records_.rbegin()[random.Low(records_.size())];
    Change(record, random.Pick(donor.records_), random);
  }
}

Bytes Stream::ToBytes() const {
  test::StreamBuilder stream;
  for (const Record& record : records_) {
    size_t rest = 0;
    for (const Field& field : record.fields) rest += field.bytes.size();
    stream.Record(record.tag);
    for (const Field& field : record.fields) {
      rest -= field.bytes.size();
      field.kind == Field::Kind::kNestedLength ? stream.U32(static_cast<uint32_t>(rest)) : stream.Bytes(field.bytes);
    }
  }
  return stream.bytes();
}

}  // namespace vellumar::fuzz
