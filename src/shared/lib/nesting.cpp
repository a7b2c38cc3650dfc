#include "shared/lib/nesting.h"

#include "shared/lib/ku_error.h"
#include "shared/lib/thread_slot.h"

namespace vellumar {
namespace {

const ThreadSlot<NestingGuard> innermost;

}  // namespace

NestingGuard::NestingGuard(std::source_location where)
    : outer_(innermost.Get()), depth_(outer_ ? outer_->depth_ + 1 : 1) {
  if (depth_ > kMaxNesting) {
    ThrowErrorMessageAt(kNestedTooDeeply, L"The objects form a cycle or are nested too deeply.", where);
  }
  innermost.Set(this);
}

NestingGuard::~NestingGuard() { innermost.Set(outer_); }

}  // namespace vellumar
