/*
 * Finds the interface of a context and tests the bits of its option mask.
 */
#include "xmlarchive/context.h"

#include "xmlarchive/archive_error.h"

namespace vellumar {

ComPtr<IQNSerializationContext> AsContext(IUnknown* context) {
  return QueryOptional<IQNSerializationContext>(context, __uuidof(IQNSerializationContext));
}

bool HasOption(IQNSerializationContext* context, long option) {
  long options = 0;
  CheckArchiveCall(context->GetOptions(&options), context, __uuidof(IQNSerializationContext));
  // One shared bit is enough when `option` has several.
  return options & option;
}

bool ShouldLeaveOutEmpty(IUnknown* context) {
  const auto answer = AsContext(context);
  // Without a context the answer is false.
  return answer && HasOption(answer.Get(), qnSerializationLeaveOutEmpty);
}

}  // namespace vellumar
