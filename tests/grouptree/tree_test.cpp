/*
 * Exercises the group tree, its nodes and their identifiers through their COM interfaces. The
 * searches share a fixture whose tree is read from a stream, with one group moved by the hierarchy
 * and one at a position after a gap, so that a path, a name and a place in the collection can be
 * told apart. The other tests build nodes by hand to check saving, cloning, comparing and
 * matching. Several tests change nodes in place, and within such a test the order of the steps
 * matters, because later expectations build on earlier changes.
 */
#include "grouptree/trees.h"
#include "shared/lib/nesting.h"
#include "support/xml.h"

namespace vellumar::test {
namespace {

using testing::ElementsAre;
using NodeID = ComPtr<IVQNGroupTreeNodeID>;

// With the default path the node holds an empty variant, which a search by path treats as an error
// and not as a mismatch.
Node NewNode(const wchar_t* name = nullptr, const Variant& path = {}) {
  Node node = Create<INode>(CLSID_GroupTreeNode);
  Ok(node->put_GroupName(Bstr(name).Get()));
  Ok(node->put_GroupPath(path));
  return node;
}

// Level and path are put independently and need not agree, which lets a test pair level 9 with a
// path of two positions.
NodeID NewID(long level, const Variant& path) {
  NodeID id = Create<IVQNGroupTreeNodeID>(CLSID_GroupTreeNodeID);
  Ok(id->put_GroupLevel(level));
  Ok(id->put_GroupPath(path));
  return id;
}

// Only the lower bound changes: the two elements of Path({0, 5}) stay where they are but are now
// indexed 1 and 2. The argument must hold an array, as parray is dereferenced.
Variant FromOne(Variant path) {
  path.parray->rgsabound[0].lLbound = 1;
  return path;
}

// GoogleTest constructs the fixture anew for each test, so a test may damage the tree without
// affecting the others.
class GroupTreeSearch : public testing::Test {
 protected:
  // A search that finds nothing still succeeds and gives a null tree, so Ok passes and the caller
  // checks the result.
  Tree ByPath(const Variant& path) {
    Tree subtree = tree_;
    Ok(tree_->FindSubtreeByArrayPath(path, &subtree));
    return subtree;
  }

  Tree ByNames(const wchar_t* names) {
    Tree subtree;
    Ok(tree_->FindSubtreeByBSTRPath(Bstr(names).Get(), &subtree));
    return subtree;
  }

  // a(b(c) d) A(e), with d at position 5 and c moved below b.
  const Tree tree_ = ReadTree(TreeBuilder()
                                  .Header(2)
                                  .ViewContext(L"report")
                                  .DebugInformation(1, 2, L"", 3)
                                  .Flags(1, TreeBuilder::kHierarchical)
                                  .Group(L"a", {0})
                                  .Member(L"b", {0, 0}, 0)
                                  .Member(L"c", {0, 1}, 1)
                                  .Group(L"d", {0, 5})
                                  .Group(L"A", {1})
                                  .Group(L"e", {1, 0}));
  // Has to be declared after tree_, since members are initialised in the order of their
  // declaration.
  const Node a_ = SubgroupOf(RootOf(tree_), 0);
};

TEST_F(GroupTreeSearch, FindsByPathWhereverTheGroupEndedUp) {
  EXPECT_EQ(Outline(ByPath(Path({0}))), L"a(b(c) d)");
  // d is the second entry in its parent's collection, yet it is found by 5, its position in the
  // data; the lower bound of the path makes no difference.
  EXPECT_EQ(Outline(ByPath(FromOne(Path({0, 5})))), L"d");
  EXPECT_FALSE(ByPath(Path({0, 2})));
  EXPECT_FALSE(ByPath(Path({})));

  Tree subtree;
  Node parent;
  Ok(tree_->FindSubtreeByArrayPathEx(Path({0, 1}), &subtree, &parent));
  EXPECT_EQ(Outline(subtree), L"c");
  // The path {0, 1} suggests a as the parent, but the result is b, below which c really hangs.
  EXPECT_EQ(parent.Get(), SubgroupOf(a_, 0).Get());
  Ok(tree_->FindSubtreeByArrayPathEx(Path({1}), &subtree, &parent));
  EXPECT_EQ(parent.Get(), RootOf(tree_).Get());

  // The level of 9 fits no group here, so the identifier is looked up by its path alone.
  Ok(tree_->FindSubtreeByNodeID(NewID(9, Path({1, 0})).Get(), &subtree));
  EXPECT_EQ(Outline(subtree), L"e");
}

TEST_F(GroupTreeSearch, FindsByNamesTheFirstThatFits) {
  EXPECT_EQ(Outline(ByNames(L"a\\b\\c")), L"c");
  // Empty parts between backslashes are skipped and case is ignored, so this reads as a, then b.
  EXPECT_EQ(Outline(ByNames(L"\\A\\\\B\\")), L"b(c)");
  // A fits the first group, a, which has no e. The search does not go back to try the second
  // group, A, although that one has it.
  EXPECT_FALSE(ByNames(L"A\\e"));
  EXPECT_FALSE(ByNames(L"x\\b"));
  for (const wchar_t* no_name : {L"", L"\\\\"}) {
    // Without any name the result is the whole tree, its old root hanging below a new one.
    EXPECT_EQ(SubgroupOf(RootOf(ByNames(no_name)), 0).Get(), RootOf(tree_).Get());
  }
}

TEST_F(GroupTreeSearch, ASubtreeSharesItsNodeAndContextButACloneHasNoContext) {
  const Tree subtree = ByNames(L"a");
  EXPECT_EQ(NameOf(RootOf(subtree)), L"Quillon Report SubGroup Root");
  // The new root holds one loaded subgroup but reports 0 children.
  EXPECT_EQ(Get(RootOf(subtree), &INode::get_NumberOfChildren), 0);
  EXPECT_EQ(SubgroupOf(RootOf(subtree), 0).Get(), a_.Get());
  EXPECT_TRUE(Get(subtree, &IVQNGroupTree::get_IsHierarchicalTree));

  // Hands out bare pointers, which serve only to compare identity; the trees have to keep the
  // contexts alive meanwhile.
  const auto context_of = [](const Tree& tree) {
    const auto holder = As<IQNContextHolder>(tree);
    return std::pair(Get(holder, &IQNContextHolder::get_ViewContext).Get(),
                     Get(holder, &IQNContextHolder::get_DebugInformation).Get());
  };
  EXPECT_EQ(context_of(subtree), context_of(tree_));
  const Tree clone = CloneOf(tree_);
  EXPECT_THAT(context_of(clone), testing::Pair(nullptr, nullptr));
  // The clone lacks both contexts and still counts as equal, so contexts take no part in the
  // comparison.
  EXPECT_TRUE(Equal(tree_, clone));
  // Changes d in the original only. The clone has nodes of its own and keeps {0, 5}, so the two
  // now differ.
  Ok(SubgroupOf(a_, 1)->put_GroupPath(Path({0, 6})));
  EXPECT_FALSE(Equal(tree_, clone));
}

TEST_F(GroupTreeSearch, RefusesBadArguments) {
  Tree subtree;
  EXPECT_EQ(tree_->FindSubtreeByNodeID(nullptr, &subtree), E_FAIL);
  EXPECT_EQ(tree_->FindSubtreeByNodeID(NewID(1, {}).Get(), &subtree), E_FAIL);
  EXPECT_EQ(tree_->FindSubtreeByArrayPath(Path({0}), nullptr), E_FAIL);
  EXPECT_EQ(tree_->FindSubtreeByArrayPath(Variant(0), &subtree), E_FAIL);
  EXPECT_EQ(tree_->FindSubtreeByArrayPath(Variant(nullptr, VT_I4), &subtree), E_FAIL);
  // The elements must be VT_I4; an array of short is refused although its value would fit.
  EXPECT_EQ(tree_->FindSubtreeByArrayPath(MakeArray<short>(VT_I2, std::vector<short>{0}), &subtree), E_FAIL);
  EXPECT_EQ(tree_->FindSubtreeByArrayPathEx(Path({0}), &subtree, nullptr), E_FAIL);
  // A null string is refused, whereas an empty one finds the whole tree.
  EXPECT_EQ(tree_->FindSubtreeByBSTRPath(nullptr, &subtree), E_FAIL);
}

// Each step damages the same tree further and runs both searches again. The path {7} matches no
// group, so that search visits the entire tree, while a\x looks only at the top groups and those
// directly below a. That is why the two can end differently.
TEST_F(GroupTreeSearch, FailsInATreeThatACallerHasDamaged) {
  const auto results = [&] {
    Tree subtree;
    return std::vector{tree_->FindSubtreeByArrayPath(Path({7}), &subtree),
                       tree_->FindSubtreeByBSTRPath(Bstr(L"a\\x").Get(), &subtree)};
  };
  const auto subgroups = Get(a_, &INode::get_SubGroupNodes);
  // Makes a its own subgroup. The search by path descends until the depth limit stops it; the
  // search by name compares the groups below a with x, finds none and succeeds.
  Ok(subgroups->put_Item(0, a_.Get()));
  EXPECT_THAT(results(), ElementsAre(kNestedTooDeeply, S_OK));
  // A node without a path stops only the search that compares paths.
  Ok(subgroups->put_Item(0, NewNode(L"no path").Get()));
  EXPECT_THAT(results(), ElementsAre(E_FAIL, S_OK));
  Ok(subgroups->put_Item(0, nullptr));
  EXPECT_THAT(results(), ElementsAre(E_FAIL, E_FAIL));
  Ok(a_->put_SubGroupNodes(nullptr));
  EXPECT_THAT(results(), ElementsAre(E_FAIL, E_FAIL));
  Ok(tree_->put_TreeRoot(nullptr));
  EXPECT_THAT(results(), ElementsAre(E_POINTER, E_POINTER));
  // An empty name path succeeds even without a root, but gives no tree.
  EXPECT_FALSE(ByNames(L""));
}

TEST(GroupTree, IsSavedWithItsNodesUnlessOneHoldsAPath) {
  const Tree tree = Create<IVQNGroupTree>(CLSID_GroupTree);
  const Node root = NewNode(L"root");
  Ok(tree->put_TreeRoot(root.Get()));
  for (const wchar_t* name : {L"a", L"b"}) Ok(root->AddSubgroup(NewNode(name).Get()));

  const auto saved = SaveToElement(tree.Get());
  EXPECT_THAT(ChildNames(saved), ElementsAre(L"IsHierarchicalTree", L"TreeRoot"));
  EXPECT_THAT(ChildNames(ElementAt(saved, L"TreeRoot")),
              ElementsAre(L"GroupName", L"GroupPath", L"GroupLevel", L"IsVisible", L"NumberOfChildren",
                          L"SubGroupNodes", L"IsHierarchicalGroup", L"IsNewQueryNeededForChildren", L"LevelInHierarchy",
                          L"IsNodeExpanded", L"IsDrillDownNode"));
  EXPECT_THAT(ChildNames(ElementAt(saved, L"TreeRoot/SubGroupNodes")), ElementsAre(L"GroupTreeNode", L"GroupTreeNode"));
  const Tree loaded = Create<IVQNGroupTree>(CLSID_GroupTree);
  Ok(LoadFromXml(loaded.Get(), XmlOf(saved)));
  EXPECT_EQ(Outline(loaded), L"a b");
  EXPECT_TRUE(Equal(tree, loaded));

  // An empty path can be saved, an array cannot, so a single node with a path makes saving the
  // whole tree fail.
  Ok(SubgroupOf(root, 1)->put_GroupPath(Path({1})));
  EXPECT_EQ(TrySave(tree.Get()), DISP_E_TYPEMISMATCH);
}

TEST(GroupTreeNode, ReachesItsSubgroupsThroughItsCollection) {
  const Node node = NewNode();
  Node subgroup;
  // On an empty collection the last subgroup is null with success, while asking for the one at 0
  // is an error.
  EXPECT_FALSE(Get(node, &INode::GetLastSubgroup));
  EXPECT_EQ(node->GetNthSubgroup(0, &subgroup), DISP_E_BADINDEX);

  Ok(node->AddSubgroup(nullptr));
  // A shallow clone shares the collection with its source, so a group added to the clone appears
  // below node as well.
  Ok(CloneOf(node, /*deep=*/false)->AddSubgroup(NewNode(L"shared").Get()));
  EXPECT_EQ(node->GetNthSubgroup(0, &subgroup), S_OK);
  EXPECT_FALSE(subgroup);
  EXPECT_EQ(NameOf(Get(node, &INode::GetLastSubgroup)), L"shared");

  Ok(node->put_SubGroupNodes(nullptr));
  long count = 0;
  EXPECT_THAT((std::vector{node->GetNumberOfLoadedSubgroups(&count), node->GetNthSubgroup(0, &subgroup),
                           node->GetLastSubgroup(&subgroup), node->AddSubgroup(nullptr)}),
              testing::Each(E_FAIL));
}

TEST(GroupTreeNode, DoesNotBlameABadIndexOnAnErrorThatNobodyCollected) {
  const Node node = NewNode();
  Node subgroup;
  // The first call only provides the description that a bad index gives when no older error is
  // pending.
  node->GetNthSubgroup(0, &subgroup);
  const std::wstring bad_index = TakeErrorDescription();

  VARIANT_BOOL equal;
  // Fails on purpose and leaves its error uncollected; the next failure has to replace it with its
  // own description.
  EXPECT_EQ(node->IsEqualByPath(Variant(), &equal), E_FAIL);
  EXPECT_EQ(node->GetNthSubgroup(0, &subgroup), DISP_E_BADINDEX);
  EXPECT_EQ(TakeErrorDescription(), bad_index);
}

TEST(GroupTreeNode, KeepsAFlagAsPutAndCopiesItsTruth) {
  const Node node = NewNode();
  EXPECT_EQ(Get(node, &INode::get_IsVisible), VARIANT_TRUE);
  // 1 is true but is not VARIANT_TRUE, which is -1. The getter returns the 1 unchanged, and the
  // clone turns it into -1.
  Ok(node->put_IsVisible(1));
  EXPECT_EQ(Get(node, &INode::get_IsVisible), 1);
  EXPECT_EQ(Get(CloneOf(node), &INode::get_IsVisible), VARIANT_TRUE);
}

TEST(GroupTreeNode, IsKnownByPathNameAndIdentifier) {
  const Node node = NewNode(L"North", FromOne(Path({0, 2})));
  VARIANT_BOOL equal = VARIANT_FALSE;
  EXPECT_TRUE(node->IsEqualByPath(Path({0, 2}), &equal) == S_OK && equal);
  // A path that merely begins with the node's path is not equal to it.
  EXPECT_TRUE(node->IsEqualByPath(Path({0, 2, 1}), &equal) == S_OK && !equal);
  EXPECT_EQ(node->IsEqualByPath(Path({}), &equal), E_FAIL);
  // A node whose name was put as null matches a null name.
  EXPECT_TRUE(NewNode()->IsEqualByName(nullptr, &equal) == S_OK && equal);
  EXPECT_TRUE(Equal(node, NewNode(L"North", Path({0, 2}))));

  Ok(node->put_GroupLevel(2));
  const NodeID expected = NewID(2, Path({0, 2}));
  Ok(expected->put_GroupName(Bstr(L"North").Get()));
  EXPECT_TRUE(Equal(Get(node, &INode::GetGroupInfo), expected));
}

// Levels are compared first: if they differ there is no match, even where the other path is empty,
// and level 0 matches nothing. After that the other path decides how far to compare. {1, 3, 5}
// matches {1, 3}, because both positions agree. {1, 4} against {1, 3, 5} already differs at the
// second position, while {1, 3} against it agrees and then runs out of its own positions, which
// gives DISP_E_BADINDEX.
TEST(GroupTreeNodeID, MatchesByLevelAndAsMuchOfThePathAsTheOtherHas) {
  const struct {
    NodeID own, other;
    HRESULT result;
    bool matched;
  } cases[] = {
      {NewID(2, Path({1, 3})), NewID(2, FromOne(Path({1, 3}))), S_OK, true},
      {NewID(2, Path({1, 3})), NewID(2, Path({1, 4})), S_OK, false},
      {NewID(2, Path({1, 3})), NewID(3, {}), S_OK, false},
      {NewID(0, Path({1})), NewID(0, Path({1})), S_OK, false},
      {NewID(2, Path({1, 3, 5})), NewID(2, Path({1, 3})), S_OK, true},
      {NewID(2, Path({1, 4})), NewID(2, Path({1, 3, 5})), S_OK, false},
      {NewID(2, Path({1, 3})), NewID(2, Path({1, 3, 5})), DISP_E_BADINDEX, false},
      {NewID(1, {}), NewID(1, Path({1})), E_FAIL, false},
      {NewID(1, Path({1})), NewID(1, Path({})), E_FAIL, false},
      {NewID(1, Path({1})), nullptr, E_POINTER, false},
  };
  for (const auto& row : cases) {
    VARIANT_BOOL matched = VARIANT_FALSE;
    // The difference of the pointers is the index of the row, which identifies it in a failure
    // message.
    EXPECT_EQ(row.own->MatchID(row.other.Get(), &matched), row.result) << &row - cases;
    EXPECT_EQ(matched, ToVariantBool(row.matched)) << &row - cases;
  }
}

TEST(GroupTreeNodeID, NeitherCopiesNorSavesItsNamePath) {
  const NodeID id = NewID(1, {});
  Ok(id->put_GroupNamePath(Bstr(L"North\\Alder").Get()));
  // The saved names lack the name path although it was put, but include GroupPath although that is
  // empty.
  EXPECT_THAT(ChildNames(SaveToElement(id.Get())), ElementsAre(L"GroupName", L"GroupLevel", L"GroupPath"));
  Bstr cloned(L"unset");
  Ok(CloneOf(id)->get_GroupNamePath(cloned.Out()));
  EXPECT_EQ(cloned.Get(), nullptr);
}

}  // namespace
}  // namespace vellumar::test
