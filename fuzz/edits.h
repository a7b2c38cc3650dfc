#pragma once

// Changes that suit any list: bytes, characters, fields, records or elements.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "random.h"

namespace vellumar::fuzz {

using Bytes = std::vector<uint8_t>;

// Drops, repeats or moves a run of items, or splices in a run of the donor's.
template <class List>
void Rearrange(List& list, const List& donor, Random& random) {
  enum Edit { kDrop, kRepeat, kMove, kSplice };
  const auto edit = list.empty() ? kSplice : random.Pick(std::initializer_list<Edit>{kDrop, kRepeat, kMove, kSplice});
  const List& source = edit == kSplice ? donor : list;
  if (source.empty()) return;

  const auto first = source.begin() + random.Below(source.size());
  const auto last = first + random.Few(source.end() - first);
  const List run(first, last);
  if (edit == kRepeat) {
    const auto place = last - list.cbegin();
    for (size_t n = random.Few(1 + 200 / run.size()); n > 0; --n) {
      list.insert(list.begin() + place, run.begin(), run.end());
    }
    return;
  }
  if (edit != kSplice) list.erase(first, last);
  if (edit != kDrop) list.insert(list.begin() + random.Below(list.size() + 1), run.begin(), run.end());
}

// A change that knows nothing of what the bytes mean.
inline void Damage(Bytes& bytes, Random& random) {
  if (bytes.empty()) return;
  // clang-format off
  switch (random.Below(6)) {
    case 0:  bytes.resize(random.Below(bytes.size())); break;
    case 1:  Rearrange(bytes, Bytes(bytes), random); break;
    case 2:  random.Pick(bytes) ^= 1 << random.Below(8); break;
    case 3:  random.Pick(bytes) = random.OneIn(2) ? 0x00 : 0xFF; break;
    default: random.Pick(bytes) = static_cast<uint8_t>(random.Bits());
  }
  // clang-format on
}

}  // namespace vellumar::fuzz
