#pragma once

#include <cstdint>
#include <vector>

#include "edits.h"
#include "random.h"
#include "support/stream_builder.h"

namespace vellumar::fuzz {

// Page data or group-tree data as records and fields, so that after a change the lengths still fit.
class Stream {
 public:
  struct Field {
    enum class Kind { kPlain, kString, kNestedLength };

    Kind kind;
    Bytes bytes;  // Those of a string begin with its count.
  };

  struct Record {
    uint16_t tag;
    std::vector<Field> fields;
  };

  explicit Stream(const test::StreamBuilder& written);

  void Mutate(const Stream& donor, Random& random);
  Bytes ToBytes() const;

 private:
  std::vector<Record> records_;
};

std::vector<Stream> PageSeeds();
std::vector<Stream> TreeSeeds();

}  // namespace vellumar::fuzz
