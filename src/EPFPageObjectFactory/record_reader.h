#pragma once

#include <optional>
#include <source_location>
#include <span>
#include <type_traits>

#include "shared/lib/bstr.h"
#include "shared/lib/com_ptr.h"
#include "vellumar_internal.h"

namespace vellumar {

// The fields of the current record. A read answers false, and leaves its value alone, when the record ends before the
// field. A failure of the reader is raised from the caller's place.
class RecordReader {
 public:
  using Place = std::source_location;

  struct NestedHeader {
    USHORT tag = 0;
    ULONG length = 0;
  };

  explicit RecordReader(IRecordReader& reader) : reader_(reader) {}

  // The next record's tag; nothing at the end of the stream.
  std::optional<USHORT> NextRecord(Place at = Place::current());

  ULONG GetRemainingLength(Place at = Place::current());
  bool AtEnd(Place at = Place::current()) { return GetRemainingLength(at) == 0; }
  void SkipRest(Place at = Place::current());

  // The reads that follow keep to the nested record. False when the reader knows no nested records; E_FAIL is raised
  // when the record is too short to hold the nested one.
  bool ReadNestedRecordHeader(NestedHeader& header, Place at = Place::current());

  bool ReadBytes(std::span<BYTE> buffer, Place at = Place::current());
  bool ReadString(Bstr& value, Place at = Place::current());

  bool ReadFlagByte(BYTE& value, Place at = Place::current()) { return Read(&I::ReadFlagByte, value, at); }
  bool ReadUInt8(BYTE& value, Place at = Place::current()) { return Read(&I::ReadUInt8, value, at); }
  bool ReadInt8(signed char& value, Place at = Place::current()) { return Read(&I::ReadInt8, value, at); }
  bool ReadInt16(short& value, Place at = Place::current()) { return Read(&I::ReadInt16, value, at); }
  bool ReadUInt16(USHORT& value, Place at = Place::current()) { return Read(&I::ReadUInt16, value, at); }
  bool ReadIndex16(USHORT& value, Place at = Place::current()) { return Read(&I::ReadIndex16, value, at); }
  bool ReadInt32(long& value, Place at = Place::current()) { return Read(&I::ReadInt32, value, at); }
  bool ReadUInt32(ULONG& value, Place at = Place::current()) { return Read(&I::ReadUInt32, value, at); }
  bool ReadLong(long& value, Place at = Place::current()) { return Read(&I::ReadLong, value, at); }
  bool ReadCoordinate(long& value, Place at = Place::current()) { return Read(&I::ReadCoordinate, value, at); }
  bool ReadPoint(POINT& value, Place at = Place::current()) { return Read(&I::ReadPoint, value, at); }
  bool ReadSize(SIZE& value, Place at = Place::current()) { return Read(&I::ReadSize, value, at); }
  bool ReadRect(RecordRect& value, Place at = Place::current()) { return Read(&I::ReadRect, value, at); }
  bool ReadDouble(double& value, Place at = Place::current()) { return Read(&I::ReadDouble, value, at); }
  bool ReadDateValue(DATE& value, Place at = Place::current()) { return Read(&I::ReadDateValue, value, at); }
  bool ReadTimeValue(DATE& value, Place at = Place::current()) { return Read(&I::ReadTimeValue, value, at); }
  bool ReadDateTimeValue(DATE& value, Place at = Place::current()) { return Read(&I::ReadDateTimeValue, value, at); }

  template <class Enum>
  requires std::is_enum_v<Enum> || std::is_same_v<Enum, long>
  bool ReadEnum(Enum& value, Place at = Place::current()) { return Read(&I::ReadEnum, value, at); }

 private:
  using I = IRecordReader;

  template <class Field, class Value>
  bool Read(HRESULT (STDMETHODCALLTYPE I::*read)(Field*, USHORT*), Value& value, Place at) {
    Field field{};
    USHORT end_of_record = 0;
    Check((reader_.*read)(&field, &end_of_record), at);
    if (!end_of_record) value = static_cast<Value>(field);
    return !end_of_record;
  }

  void Check(HRESULT result, Place at) const {
    if (FAILED(result)) [[unlikely]]
      Raise(result, at);
  }
  [[noreturn]] void Raise(HRESULT result, Place at) const;

  IRecordReader& reader_;
};

}  // namespace vellumar
