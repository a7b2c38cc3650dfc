#pragma once

#include <source_location>

#include "kudatadefmodel.h"

namespace vellumar {

// The same object, or lists that the first one calls equal. Either may be null. A failing comparison is raised.
bool StringListsEqual(IStrings* a, IStrings* b, std::source_location where = std::source_location::current());

}  // namespace vellumar
