/*
 * Wraps the COM calls that the group tree tests share: ReadTree turns a stream into a tree with a
 * new factory, RootOf and SubgroupOf step down through it, and Outline renders it as text for
 * comparison.
 */
#pragma once

// Short ways to read a tree and to look at it.

#include <string>
#include <vector>

#include "shared/lib/variant_util.h"
#include "support/client.h"
#include "support/sample_tree.h"

namespace vellumar::test {

using INode = IVQNGroupTreeNode;
using Node = ComPtr<INode>;
using Tree = ComPtr<IVQNGroupTree>;

inline ComPtr<IVQNETFFactory> NewFactory() { return Create<IVQNETFFactory>(CLSID_ETFFactory); }

inline Tree ReadTree(const StreamBuilder& data) {
  Tree tree;
  Ok(NewFactory()->GetGroupTree(data.ToVariant(), &tree));
  return tree;
}

inline Node RootOf(const Tree& tree) { return Get(tree, &IVQNGroupTree::get_TreeRoot); }
inline std::wstring NameOf(const Node& node) { return Get(node, &INode::get_GroupName); }
// The index is the place in the collection, not the position in the group's path; the two differ
// once groups have moved or left gaps.
inline Node SubgroupOf(const Node& node, long index) { return ItemAt(Get(node, &INode::get_SubGroupNodes), index); }

inline Variant Path(const std::vector<long>& positions) { return MakeArray<long>(VT_I4, positions); }

// The names below the node, as in "a(b c) d".
inline std::wstring Outline(const Node& node) {
  std::wstring text;
  // Goes by the loaded subgroups, since the stated number of children may differ. A node that lies
  // below itself would recurse without end.
  for (long i = 0; i < Get(node, &INode::GetNumberOfLoadedSubgroups); ++i) {
    const Node subgroup = SubgroupOf(node, i);
    const std::wstring below = Outline(subgroup);
    text += (i ? L" " : L"") + NameOf(subgroup) + (below.empty() ? L"" : L"(" + below + L")");
  }
  return text;
}

inline std::wstring Outline(const Tree& tree) { return tree ? Outline(RootOf(tree)) : L"no tree"; }

}  // namespace vellumar::test
