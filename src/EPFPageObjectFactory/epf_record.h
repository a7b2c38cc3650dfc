#pragma once

// What the records of page data share. A record's Read answers false when the record ends before a field, and raises
// any other reason to refuse it. Its Create makes a new model object and never changes the record.

#include <cstddef>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "EPFPageObjectFactory/read_budget.h"
#include "EPFPageObjectFactory/record_stream.h"
#include "shared/lib/ku_error.h"

namespace vellumar {

class PageAssembly;
class PageRecords;

// A record that objects are built from. It knows where it stood in the data, so that a failed build can name it.
class EPFRecord {
 public:
  virtual ~EPFRecord() = default;

  void SetSource(const RecordID& id, ULONG length) {
    id_ = id;
    length_ = length;
  }

  // About how many bytes its objects take, without those of the records that it owns or names.
  virtual size_t BuiltSize() const { return kModelObjectSize + length_; }

  // Fails the build with E_FAIL.
  [[noreturn]] void Refuse(const std::wstring& reason,
                           std::source_location where = std::source_location::current()) const;

 private:
  RecordID id_;
  ULONG length_ = 0;
};

// The record of a page, a section or a report object, which bring more properties and collections than the rest.
class EPFLargeRecord : public EPFRecord {
 public:
  size_t BuiltSize() const override { return EPFRecord::BuiltSize() + 2 * kModelObjectSize; }
};

// Records in stream order. They are held by pointer, so that a list may grow while others refer to its records.
template <class T>
using Records = std::vector<std::unique_ptr<T>>;

template <class T>
T* LastOf(const Records<T>& records) {
  return records.empty() ? nullptr : records.back().get();
}

// The owner of the record being read, which is refused when there is none.
template <class T>
T& Require(T* owner, const wchar_t* if_missing, std::source_location where = std::source_location::current()) {
  if (!owner) ThrowErrorMessageAt(E_FAIL, if_missing, where);
  return *owner;
}

// Refuses the record being read, which names something that the data has not given before it.
[[noreturn]] void ThrowUnknownIndex(const wchar_t* what, size_t index, std::source_location where);

template <class T>
T& Lookup(const Records<T>& table, size_t index, const wchar_t* what,
          std::source_location where = std::source_location::current()) {
  if (index >= table.size()) ThrowUnknownIndex(what, index, where);
  return *table[index];
}

// Reads `count` values. The list grows only as they arrive, so a count that the record cannot hold costs nothing.
template <class T>
bool ReadList(size_t count, std::vector<T>& list, auto read) {
  while (list.size() < count) {
    if (!read(list.emplace_back())) return false;
  }
  return true;
}

}  // namespace vellumar
