#pragma once

// The group tree, and the context objects that travel with a tree or a page.

#include "com/com_class.h"

namespace vellumar {

extern const ClassOf<IVQNGroupTree> kGroupTree;
extern const ClassOf<IVQNGroupTreeNode> kGroupTreeNode;
extern const ClassOf<IVQNGroupTreeNodes> kGroupTreeNodes;
extern const ClassOf<IVQNGroupTreeNodeID> kGroupTreeNodeID;
extern const ClassOf<IQNViewContext> kViewContext;
extern const ClassOf<IQNDebugInformation> kDebugInformation;

// A view context with any containing page number. The data of a view that no page contains says 0, which the setter
// refuses.
ComPtr<IQNViewContext> NewViewContext(long containing_page_number);

// The node that stands above the groups of a tree and is no group itself.
ComPtr<IVQNGroupTreeNode> NewRootNode(const wchar_t* name);

}  // namespace vellumar
