#pragma once

// The caller's serialisation context. It travels as a plain IUnknown that may be null, and one that does not answer
// IQNSerializationContext counts as none.

#include "shared/lib/com_ptr.h"
#include "vellumar_internal.h"

namespace vellumar {

ComPtr<IQNSerializationContext> AsContext(IUnknown* context);

// A context that cannot tell its options is a failure.
bool HasOption(IQNSerializationContext* context, long option);

bool ShouldLeaveOutEmpty(IUnknown* context);

}  // namespace vellumar
