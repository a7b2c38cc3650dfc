#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <random>

namespace vellumar::fuzz {

// Every choice of a run. The same seed makes the same choices.
class Random {
 public:
  explicit Random(uint64_t seed) : engine_(seed) {}

  uint64_t Bits() { return engine_(); }
  size_t Below(size_t limit) { return limit == 0 ? 0 : static_cast<size_t>(Bits() % limit); }
  bool OneIn(size_t chances) { return Below(chances) == 0; }

  // Below the limit, and the lower the likelier.
  size_t Low(size_t limit) { return Below(1 + Below(limit)); }
  // From 1 to `most`, and seldom large.
  size_t Few(size_t most) { return 1 + Low(OneIn(8) ? most : std::min<size_t>(most, 3)); }

  auto& Pick(auto&& choices) { return std::data(choices)[Below(std::size(choices))]; }

 private:
  std::mt19937_64 engine_;
};

}  // namespace vellumar::fuzz
