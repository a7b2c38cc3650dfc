#pragma once

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "EPFPageObjectFactory/record_stream.h"
#include "shared/lib/nesting.h"

namespace vellumar {

// How far below the root a group may lie. Each level is a node and its collection. The tree and its root take three
// more objects, and a subtree that holds the whole tree another two.
inline constexpr int kMaxGroupDepth = (kMaxNesting - 5) / 2;

// Works out which node lies below which. The nodes are only linked at the end, so that a position that no group takes
// costs nothing and moving a group does not shift its siblings.
class GroupPlacement {
 public:
  struct Group {
    ComPtr<IVQNGroupTreeNode> node;
    RecordID record;
    USHORT level_in_hierarchy = 0;
    int64_t position = 0;  // Among the parent's entries, the empty ones counted.
    std::vector<Group*> subgroups = {};
  };

  GroupPlacement(ComPtr<IVQNGroupTreeNode> root, const RecordID& header);

  // The group that the positions lead to from the root. Raises DISP_E_BADINDEX for a position beyond a group's entries,
  // and E_FAIL for an empty entry.
  Group& Find(std::span<const long> positions);

  // The group comes at its position if the parent's entries end before that, else after the last of them.
  void Place(Group& parent, Group group);

  // Rebuilds the hierarchies, links the nodes and answers the root. Raises E_FAIL for groups that make no tree.
  ComPtr<IVQNGroupTreeNode> FinishTree();

 private:
  std::deque<Group> groups_;  // The root first.
};

}  // namespace vellumar
