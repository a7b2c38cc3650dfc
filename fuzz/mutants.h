#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "edits.h"
#include "random.h"

namespace vellumar::fuzz {

// An endless supply of inputs from valid ones, each a Stream or a Document. A mutant that is accepted becomes the
// parent of the next few, so that changes pile up behind the checks which refuse most of them.
template <class Structure>
class Mutants {
 public:
  Mutants(std::vector<Structure> seeds, uint64_t seed) : seeds_(std::move(seeds)), random_(seed) {
    std::ranges::stable_sort(seeds_, {}, [](const Structure& seed) { return seed.ToBytes().size(); });
  }

  // Gives one input to `accepts`.
  void Try(auto accepts) {
    if (!parent_ || random_.OneIn(kFamilySize)) parent_ = PickSeed();
    Structure mutant = *parent_;
    Bytes input;
    for (size_t n = random_.Few(8); n > 0 && input.size() <= kMaxGrowth; --n) {
      mutant.Mutate(random_.Pick(seeds_), random_);
      input = mutant.ToBytes();
    }
    const bool damaged = random_.OneIn(8);
    for (size_t n = damaged ? random_.Few(8) : 0; n > 0; --n) Damage(input, random_);
    if (accepts(input) && !damaged && input.size() <= kMaxGrowth) parent_ = std::move(mutant);
  }

 private:
  static constexpr size_t kFamilySize = 16;
  static constexpr size_t kMaxGrowth = 32 << 10;  // A mutant of more bytes is changed no further.

  // The smaller a seed is, the more often.
  const Structure& PickSeed() { return seeds_[random_.Low(seeds_.size())]; }

  std::vector<Structure> seeds_;
  std::optional<Structure> parent_;
  Random random_;
};

}  // namespace vellumar::fuzz
