#pragma once

// The group tree, and the context objects that travel with a tree or a page.

#include "com/com_class.h"

namespace vellumar {

extern const ClassOf<IQNViewContext> kViewContext;
extern const ClassOf<IQNDebugInformation> kDebugInformation;

// A view context with any containing page number. The data of a view that no page contains says 0, which the setter
// refuses.
ComPtr<IQNViewContext> NewViewContext(long containing_page_number);

}  // namespace vellumar
