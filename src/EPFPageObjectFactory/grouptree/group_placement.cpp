#include "EPFPageObjectFactory/grouptree/group_placement.h"

#include <algorithm>
#include <utility>

#include "shared/lib/ku_error.h"

namespace vellumar {
namespace {

using Group = GroupPlacement::Group;

int64_t EntryCount(const Group& group) { return group.subgroups.empty() ? 0 : group.subgroups.back()->position + 1; }

[[noreturn]] void Refuse(const Group& group, const wchar_t* reason,
                         std::source_location where = std::source_location::current()) {
  ThrowErrorMessageAt(E_FAIL, group.record.Describe(reason).c_str(), where);
}

// The group that takes a hierarchical record as its subgroup.
struct Anchor {
  Group* group;
  int depth;
  const Group* branch;  // The entry of the group being regrouped that this is or lies below; null for that group.
};

// A record n steps below the head of its hierarchy belongs n - 1 last subgroups below the anchor.
Anchor DescendFor(const Group& child, Anchor anchor) {
  for (int step = 1; step < child.level_in_hierarchy; ++step) {
    if (anchor.group->subgroups.empty()) Refuse(child, L"The group has no parent in its hierarchy.");
    Group* const last = anchor.group->subgroups.back();
    anchor = {last, anchor.depth + 1, anchor.branch ? anchor.branch : last};
  }
  if (anchor.branch == &child) Refuse(child, L"The group would lie below itself in its hierarchy.");
  return anchor;
}

// Moves each record of a flat hierarchical run below the one it belongs to. A run without a head starts from the parent
// itself, and its anchor carries over from record to record. A group is visited again only after it has moved deeper,
// so the limit on depth also limits the work.
void RegroupChildren(Group& parent, int depth) {
  if (depth > kMaxGroupDepth) Refuse(parent, L"The groups are nested too deeply.");
  Anchor anchor{&parent, depth, nullptr};
  Group* head = nullptr;
  for (size_t i = 0, count = parent.subgroups.size(); i < count; ++i) {
    Group& child = *parent.subgroups[i];
    if (child.level_in_hierarchy == 0) {
      head = &child;
      RegroupChildren(child, depth + 1);
      continue;
    }
    anchor = DescendFor(child, head ? Anchor{head, depth + 1, head} : anchor);
    anchor.group->subgroups.push_back(&child);
    parent.subgroups[i] = nullptr;
    RegroupChildren(child, anchor.depth + 1);
  }
  std::erase(parent.subgroups, nullptr);
}

void LinkSubgroups(const Group& group) {
  if (group.subgroups.empty()) return;
  ComPtr<IVQNGroupTreeNodes> nodes;
  CheckHResultAt(group.node->get_SubGroupNodes(&nodes));
  CheckHResultAt(nodes->EnsureCapacity(static_cast<long>(group.subgroups.size())));
  for (const Group* subgroup : group.subgroups) CheckHResultAt(nodes->Add(subgroup->node.Get()));
}

}  // namespace

GroupPlacement::GroupPlacement(ComPtr<IVQNGroupTreeNode> root, const RecordID& header) {
  groups_.push_back({.node = std::move(root), .record = header});
}

Group& GroupPlacement::Find(std::span<const long> positions) {
  Group* group = &groups_.front();
  for (const long position : positions) {
    if (position < 0 || position >= EntryCount(*group)) {
      ThrowErrorMessageAt(DISP_E_BADINDEX, L"The group's path leads outside the groups read so far.");
    }
    group = *std::ranges::lower_bound(group->subgroups, int64_t{position}, {}, &Group::position);
    if (group->position != position) ThrowErrorMessageAt(E_FAIL, L"The group's path leads to an empty position.");
  }
  return *group;
}

void GroupPlacement::Place(Group& parent, Group group) {
  group.position = std::max(group.position, EntryCount(parent));
  parent.subgroups.push_back(&groups_.emplace_back(std::move(group)));
}

ComPtr<IVQNGroupTreeNode> GroupPlacement::FinishTree() {
  RegroupChildren(groups_.front(), 0);
  for (const Group& group : groups_) LinkSubgroups(group);
  return groups_.front().node;
}

}  // namespace vellumar
