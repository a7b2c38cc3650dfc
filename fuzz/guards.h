#pragma once

// What ends a run in which a DLL crashes or never answers.

#include <atomic>
#include <stop_token>
#include <string_view>
#include <thread>

namespace vellumar::fuzz {

// Prints the finding and ends the process with 1, running no more code of the DLLs.
[[noreturn]] void Fail(std::string_view finding);

// Makes a fault, a trap or a failed library assertion a finding, even one that the system would have caught.
void FailOnCrashes();

// Fails the run when it is not fed for half a minute.
class Watchdog {
 public:
  void Feed() { fed_ = true; }

 private:
  void Watch(std::stop_token stop);

  std::atomic<bool> fed_ = true;
  std::jthread thread_{[this](std::stop_token stop) { Watch(stop); }};
};

}  // namespace vellumar::fuzz
