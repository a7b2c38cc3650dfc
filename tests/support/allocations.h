#pragma once

#include <cstddef>
#include <memory>

namespace vellumar::test {

// While it lives, sees every block that the two registered DLLs take from their heap (operator new), and every block
// of task memory in the process (BSTRs and SAFEARRAYs too), and can refuse them. Older blocks are not counted.
// There may be one at a time. It turns the cache of BSTRs off for the rest of the process.
class AllocationWatcher {
 public:
  enum class Shortage { kOnce, kLasting };

  AllocationWatcher();
  ~AllocationWatcher();

  size_t live_blocks() const;
  size_t live_bytes() const;
  size_t peak_bytes() const;

  // Refuses the request that follows the next `granted` ones, and in a lasting shortage all after it.
  // The strings that MSXML makes are always granted.
  void FailAfter(size_t granted, Shortage shortage);
  // Grants everything again, and answers whether anything was refused since FailAfter.
  bool StopFailing();

 private:
  class Hooks;
  std::unique_ptr<Hooks> hooks_;
};

}  // namespace vellumar::test
