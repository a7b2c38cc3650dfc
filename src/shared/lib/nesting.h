#pragma once

#include <windows.h>

#include <source_location>

namespace vellumar {

// How many objects may lie one inside another while they are cloned, copied, compared, saved, loaded or searched.
// A group level takes two (node and collection), a subreport five (page, sections, section, objects, subreport).
inline constexpr int kMaxNesting = 256;

// The failure of an operation that met a cycle or deeper nesting.
inline constexpr HRESULT kNestedTooDeeply = __HRESULT_FROM_WIN32(ERROR_STACK_OVERFLOW);

// Counts one level of this thread's descent into the model, and raises kNestedTooDeeply beyond the limit.
class NestingGuard {
 public:
  explicit NestingGuard(std::source_location where = std::source_location::current());
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
  ~NestingGuard();

 private:
  NestingGuard* const outer_;
  const int depth_;
};

}  // namespace vellumar
