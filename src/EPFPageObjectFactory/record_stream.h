#pragma once

// The way from a caller's bytes to their records, which page data and group-tree data share.

#include <cstddef>
#include <functional>
#include <source_location>
#include <string>

#include "EPFPageObjectFactory/record_reader.h"

namespace vellumar {

// Which record of the data. The first has the ordinal 1.
struct RecordID {
  USHORT tag = 0;
  size_t ordinal = 0;

  // "Record 3 (tag 401): " and the reason.
  std::wstring Describe(const wchar_t* reason) const;
};

// Raises E_FAIL for a record whose Read answered false.
void RequireComplete(bool complete, std::source_location where = std::source_location::current());

// What the loop does with the part of a record that was not read.
enum class Unread { kLeave, kSkip };

// A factory's record loop, with the outside reader that it keeps from call to call.
class RecordStream {
 public:
  // Reads one record. It refuses the record by raising an error that says why; the loop adds which record it was.
  using Dispatcher = std::function<Unread(const RecordID& record, RecordReader& in)>;

  // Dispatches each record up to tag 0 or the end of the data, which must be a one-dimensional array of bytes.
  // Nothing of the data is kept afterwards.
  void ReadRecordStream(const VARIANT& data, const Dispatcher& dispatch);

 private:
  ComPtr<IRecordReader> reader_;
};

}  // namespace vellumar
