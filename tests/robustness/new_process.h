#pragma once

#include <cstdlib>

#include <gtest/gtest.h>

namespace vellumar::test {

// Runs the check in a process that has done nothing but what the calling test did before this call.
void ExpectInNewProcess(auto check) {
  constexpr int kPassed = 42;  // Not 0, which a crash can leave too.
  EXPECT_EXIT(std::exit(check() ? kPassed : EXIT_FAILURE), testing::ExitedWithCode(kPassed), "");
}

}  // namespace vellumar::test
