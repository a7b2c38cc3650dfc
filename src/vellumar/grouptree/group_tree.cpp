/*
 * Searches a tree of groups and hands a found node back as the single group of a new tree. The
 * searches by ID and by array path both end in FindSubtreeByArrayPathEx, which walks all levels,
 * while the search by names goes down one level for each name. When nothing is found no error is
 * raised and the out pointer stays null, so callers have to test the pointer as well as the
 * result. Helpers throw on failure, and AtBoundary stands between them and the COM caller.
 */
#include <optional>
#include <ranges>
#include <string_view>

#include "vellumar/common/model.h"
#include "vellumar/grouptree/classes.h"
#include "vellumar/grouptree/context_holder.h"

namespace vellumar {
namespace {

using Node = ComPtr<IVQNGroupTreeNode>;

// The subgroups of a node on the way of a search. Nodes may be a caller's own, so nothing is taken for granted.
class Subgroups {
 public:
  // The count is read once, so the walk takes no more steps than that even if the collection grows
  // meanwhile.
  explicit Subgroups(const Node& parent) {
    if (!parent) ThrowErrorMessageAt(E_POINTER, L"The tree has no root.");
    CheckHResultAt(parent->get_SubGroupNodes(&nodes_));
    if (!nodes_) ThrowErrorMessageAt(E_FAIL, L"A node has no collection of subgroups.");
    CheckHResultAt(nodes_->get_Count(&count_));
  }

  // Null after the last.
  Node Next() {
    // Indexes start at 0: with a count of 2, items 0 and 1 are fetched and the third call answers
    // null. An empty collection answers null at once.
    if (index_ >= count_) return nullptr;
    Node node;
    CheckHResultAt(nodes_->get_Item(index_++, &node));
    if (!node) ThrowErrorMessageAt(E_FAIL, L"A collection of subgroups has an empty entry.");
    return node;
  }

 private:
  ComPtr<IVQNGroupTreeNodes> nodes_;
  long count_ = 0;
  long index_ = 0;
};

// For a group on the top level, parent is the root of the searched tree.
struct Match {
  Node node, parent;
};

// Every node is asked, because a path does not lead to its node once gaps are closed and hierarchies are rebuilt.
std::optional<Match> FindByPath(const Node& parent, const VARIANT& path) {
  // One guard lives for each level of the recursion. The nodes may be a caller's own, so nothing
  // else here bounds the depth.
  const NestingGuard level;
  Subgroups subgroups(parent);
  while (const Node node = subgroups.Next()) {
    VARIANT_BOOL equal = VARIANT_FALSE;
    // A failed comparison ends the whole search instead of passing over the node. GroupTreeNode
    // fails when either path is not a non-empty array of 32-bit integers.
    CheckHResultAt(node->IsEqualByPath(path, &equal));
    if (equal) return Match{node, parent};
    // A node is tested before its subgroups, and those before its next sibling, so among
    // duplicates the first in this order wins.
    if (std::optional<Match> match = FindByPath(node, path)) return match;
  }
  return std::nullopt;
}

// Looks at direct subgroups and goes no deeper; the first of several equal names wins.
Node FindByName(const Node& parent, const Bstr& name) {
  Subgroups subgroups(parent);
  while (Node node = subgroups.Next()) {
    VARIANT_BOOL equal = VARIANT_FALSE;
    CheckHResultAt(node->IsEqualByName(name.Get(), &equal));
    if (equal) return node;
  }
  return nullptr;
}

// Each name is looked up below the node found for the one before. Empty parts are skipped, so
// \Europe\\France means Europe and then France, and a path without any name answers the starting
// node.
Node FindByNames(Node node, std::wstring_view names) {
  for (const auto name : std::views::split(names, L'\\')) {
    if (name.empty()) continue;
    node = FindByName(node, Bstr(std::wstring_view(name.begin(), name.end())));
    // Going on with a null node would make Subgroups raise E_POINTER, where a missing name should
    // just find nothing.
    if (!node) break;
  }
  return node;
}

// The groups of a report below an artificial root. A search answers a new tree that shares the node it found.
class GroupTree final : public ContextHolder<Model<GroupTree, IVQNGroupTree, IQNContextHolder>> {
 public:
  STDMETHODIMP get_TreeRoot(IVQNGroupTreeNode** value) override { return root_.Get(value); }
  STDMETHODIMP put_TreeRoot(IVQNGroupTreeNode* value) override { return root_.Put(value); }
  STDMETHODIMP get_IsHierarchicalTree(VARIANT_BOOL* value) override { return hierarchical_.Get(value); }
  STDMETHODIMP put_IsHierarchicalTree(VARIANT_BOOL value) override { return hierarchical_.Put(value); }

  STDMETHODIMP FindSubtreeByNodeID(IVQNGroupTreeNodeID* id, IVQNGroupTree** subtree) override {
    // Cleared before the checks, so the caller never keeps a stale pointer after a failure.
    if (subtree) *subtree = nullptr;
    if (!id || !subtree) return E_FAIL;
    return AtBoundary<Boundary::kGuarded>([&] {
      Variant path;
      CheckHResultAt(id->get_GroupPath(path.Out()));
      CheckHResultAt(FindSubtreeByArrayPath(path, subtree));
    });
  }

  STDMETHODIMP FindSubtreeByArrayPath(VARIANT path, IVQNGroupTree** subtree) override {
    if (!subtree) return E_FAIL;
    // The extended search insists on a place for the parent; this one is released on return.
    Node parent;
    return AtBoundary<Boundary::kGuarded>([&] { CheckHResultAt(FindSubtreeByArrayPathEx(path, subtree, &parent)); });
  }

  // The parent handed out is the node's parent in this tree, not the artificial root of the new
  // one.
  STDMETHODIMP FindSubtreeByArrayPathEx(VARIANT path, IVQNGroupTree** subtree, IVQNGroupTreeNode** parent) override {
    if (subtree) *subtree = nullptr;
    if (parent) *parent = nullptr;
    if (!subtree || !parent) return E_FAIL;
    return AtBoundary<Boundary::kGuarded>([&] {
      // A plain VARIANT that owns nothing: it borrows the caller's array and must not be cleared.
      const VARIANT array = ResolveByRef(path);
      // The flag is tested first because parray has a meaning only when VT_ARRAY is set. The
      // element type is left to the nodes' comparison.
      if (!(array.vt & VT_ARRAY) || SafeArrayGetDim(array.parray) != 1) {
        ThrowErrorMessageAt(E_FAIL, L"A group path must be a one-dimensional array.");
      }
      // An empty path finds nothing. Passed on, it would make GroupTreeNode raise an error.
      if (array.parray->rgsabound[0].cElements == 0) return;
      if (std::optional<Match> match = FindByPath(root_.value(), array)) {
        *subtree = MakeSubtree(match->node).Detach();
        *parent = match->parent.Detach();
      }
    });
  }

  STDMETHODIMP FindSubtreeByBSTRPath(BSTR names, IVQNGroupTree** subtree) override {
    if (subtree) *subtree = nullptr;
    if (!names || !subtree) return E_FAIL;
    return AtBoundary<Boundary::kGuarded>([&] {
      if (const Node found = FindByNames(root_.value(), names)) *subtree = MakeSubtree(found).Detach();
    });
  }

  void Properties(auto& visit) {
    using I = IVQNGroupTree;
    visit(L"IsHierarchicalTree", hierarchical_, &I::get_IsHierarchicalTree, &I::put_IsHierarchicalTree);
    visit(L"TreeRoot", root_, &I::get_TreeRoot, &I::put_TreeRoot);
  }

 private:
  // The found node goes under the new root but also stays in its old collection, so a change to it
  // shows in both trees.
  ComPtr<IVQNGroupTree> MakeSubtree(const Node& found) const {
    const Node root = NewRootNode(L"Quillon Report SubGroup Root");
    CheckHResultAt(root->AddSubgroup(found.Get()));
    VARIANT_BOOL hierarchical = VARIANT_FALSE;
    hierarchical_.Get(&hierarchical);

    ComPtr<IVQNGroupTree> subtree = kGroupTree.New();
    CheckHResultAt(subtree->put_TreeRoot(root.Get()));
    CheckHResultAt(subtree->put_IsHierarchicalTree(hierarchical));
    // The context methods belong to another interface, hence the cast. Both trees then refer to
    // the same context objects.
    ShareContextWith(*As<IQNContextHolder>(subtree).Get());
    return subtree;
  }

  RawFlag hierarchical_;
  Child<IVQNGroupTreeNode> root_;
};

}  // namespace

constinit const ClassOf<IVQNGroupTree> kGroupTree = Define<GroupTree>(CLSID_GroupTree, L"GroupTree");

}  // namespace vellumar
