#include "EPFPageObjectFactory/record_reader.h"

#include <utility>

#include "shared/lib/ku_error.h"

namespace vellumar {

std::optional<USHORT> RecordReader::NextRecord(Place at) {
  USHORT tag = 0, end_of_stream = 0;
  Check(reader_.NextRecord(&tag, &end_of_stream), at);
  return end_of_stream ? std::nullopt : std::optional(tag);
}

ULONG RecordReader::GetRemainingLength(Place at) {
  ULONG length = 0;
  Check(reader_.GetRemainingLength(&length), at);
  return length;
}

void RecordReader::SkipRest(Place at) { Check(reader_.Skip(GetRemainingLength(at)), at); }

bool RecordReader::ReadNestedRecordHeader(NestedHeader& header, Place at) {
  const ComPtr<INestedRecordReader> nested = As<INestedRecordReader>(&reader_);
  if (!nested) return false;
  const HRESULT result = nested->ReadNestedRecordHeader(&header.tag, &header.length);
  // The reader answers a nested record that the record cannot hold with a read fault. That is a record cut short, as
  // when a field does not fit, so it is refused as incomplete, in the reader's words.
  if (result == STG_E_READFAULT) {
    const _com_error fault = MakeComErrorOf(result, &reader_, __uuidof(INestedRecordReader));
    ThrowErrorMessageAt(E_FAIL, DescriptionOf(fault).Get(), at);
  }
  Check(result, at);
  return true;
}

bool RecordReader::ReadBytes(std::span<BYTE> buffer, Place at) {
  USHORT end_of_record = 0;
  Check(reader_.ReadBytes(buffer.data(), static_cast<ULONG>(buffer.size()), &end_of_record), at);
  return !end_of_record;
}

bool RecordReader::ReadString(Bstr& value, Place at) {
  Bstr text;
  USHORT end_of_record = 0;
  Check(reader_.ReadString(text.Out(), &end_of_record), at);
  if (!end_of_record) value = std::move(text);
  return !end_of_record;
}

void RecordReader::Raise(HRESULT result, Place at) const {
  ThrowComErrorAt(MakeComErrorOf(result, &reader_, __uuidof(IRecordReader)), at);
}

}  // namespace vellumar
