/*
 * Feeds byte streams to the ETF factory and checks the trees or errors that come back. The helpers
 * at the top assemble a stream record by record with a TreeBuilder; trees are then compared as
 * outline text, while failing streams go straight to GetGroupTree so that its result and error
 * description can be checked. Groups nest in two ways, by a path with several positions or by a
 * hierarchy step on one level, and the cases cover both and their mixture. Headers and flags act
 * on the groups read after them, so the order of records is part of what is tested.
 */
#include <climits>
#include <span>

#include "grouptree/trees.h"

namespace vellumar::test {
namespace {

using testing::HasSubstr;

// The header becomes record 1 and whatever is appended first becomes record 2, which is how the
// error texts below count.
TreeBuilder Levels(uint16_t count) { return TreeBuilder().Header(count); }

// One group for each entry, all on level 1, named a, b, c and so on.
TreeBuilder Hierarchy(const std::vector<uint16_t>& steps) {
  // A step is the depth within the hierarchy: {0, 1, 2, 1} gives a(b(c) d), because d returns to
  // step 1 and so hangs below a again.
  TreeBuilder data = Levels(1);
  for (int i = 0; i < std::ssize(steps); ++i) data.Member(std::wstring(1, L'a' + i % 26), {i}, steps[i]);
  return data;
}

// The group on level n has a path of n zeros, so it is the first one below the group before it:
// depth 3 writes {0}, {0, 0} and {0, 0, 0}.
TreeBuilder NestedLevels(int depth) {
  TreeBuilder data = Levels(depth);
  for (int level = 1; level <= depth; ++level) data.Group(L"g", std::vector<int32_t>(level));
  return data;
}

// Nests by steps 0, 1, 2 and so on, while the groups all stay on level 1 with paths {0}, {1}, {2}.
// Steps are 16 bits wide, so depth must not exceed 65536.
TreeBuilder NestedHierarchy(int depth) {
  std::vector<uint16_t> steps;
  for (int step = 0; step < depth; ++step) steps.push_back(step);
  return Hierarchy(steps);
}

TEST(ETFFactory, ReadsTheSample) {
  const Tree tree = ReadTree(SampleTree(2, 3));
  EXPECT_EQ(Outline(tree),
            L"North(Alder & Finch(Alder & Finch Outlet) Brightwater Foods) "
            L"South(Cobalt Marine(Cobalt Marine Yards) Dunmore Textiles)");
  EXPECT_EQ(Get(tree, &IVQNGroupTree::get_IsHierarchicalTree), VARIANT_TRUE);

  const Node root = RootOf(tree);
  EXPECT_EQ(NameOf(root), L"Quillon Report Group Root");
  EXPECT_EQ(Get(root, &INode::get_NumberOfChildren), 2);
  EXPECT_EQ(Get(root, &INode::get_GroupPath).vt, VT_EMPTY);

  const Node south = SubgroupOf(root, 1);
  // The outline shows two groups directly below South, yet the count is 3: it still includes the
  // one that the hierarchy moved below its sibling. It is therefore no bound for SubgroupOf.
  EXPECT_EQ(Get(south, &INode::get_NumberOfChildren), 3);
  const Node moved = SubgroupOf(SubgroupOf(south, 0), 0);
  // The move changes where the node hangs, not its level or path: {1, 1} is still its position in
  // the data, although it now lies below the group at {1, 0}.
  EXPECT_EQ(Get(moved, &INode::get_GroupLevel), 2);
  EXPECT_EQ(Get(moved, &INode::get_LevelInHierarchy), 1);
  EXPECT_TRUE(VariantEquals(Get(moved, &INode::get_GroupPath), Path({1, 1})));
}

TEST(ETFFactory, PlacesGroups) {
  // A position before the end of its level appends, even if nothing was ever put there. With a at
  // INT_MAX - 1, b asks for 0 and lands at INT_MAX, and c lands one past that, so positions must
  // be counted in something wider than int. The path {INT_MAX, INT_MAX} then leads to b, and d
  // goes below it. A second header raises the number of levels but keeps the groups read so far,
  // and an end record stops the reading.
  const struct {
    TreeBuilder data;
    const wchar_t* outline;
  } cases[] = {
      {Levels(0), L""},
      // Empty positions count while the data is read, and vanish afterwards.
      {Levels(2).Group(L"a", {0}).Group(L"b", {3}).Group(L"c", {3, 5}), L"a b(c)"},
      {Levels(2).Group(L"a", {INT_MAX - 1}).Group(L"b", {0}).Group(L"c", {0}).Group(L"d", {INT_MAX, INT_MAX}),
       L"a b(d) c"},
      // A position that is taken, or negative, appends.
      {Levels(2).Group(L"a", {0}).Group(L"b", {0}).Group(L"c", {-7}).Group(L"d", {2, 0}), L"a b c(d)"},
      {Levels(1).Group(L"a", {0}).Header(2).Group(L"b", {0, 0}), L"a(b)"},
      {Levels(1).Group(L"a", {0}).End().Group(L"b", {1}), L"a"},
      {Hierarchy({0, 1, 2, 1, 0, 1}), L"a(b(c) d) e(f)"},
      {Levels(2).Member(L"a", {0}, 0).Group(L"x", {0, 0}).Member(L"b", {4}, 1).Group(L"y", {4, 0}), L"a(x b(y))"},
      // A run without a head.
      {Hierarchy({1, 1, 0}), L"c a b"},
      {Hierarchy({1, 2, 1}), L"a(b c)"},
  };
  // Paths keep addressing groups by their position in the data: y finds b at 4, although b ends up
  // below a as a member with step 1.
  for (const auto& [data, outline] : cases) EXPECT_EQ(Outline(ReadTree(data)), outline);
}

TEST(ETFFactory, PassesOverWhatItDoesNotKnow) {
  TreeBuilder data = Levels(1);
  // 399 and 406 lie just outside the tags that the reader knows, and 403 is a gap among them.
  for (const uint16_t tag : {1, 399, 403, 406, 65535}) data.Record(tag).String(L"unknown");
  // The string lengthens the record of a, so the reader has to drop the rest of that record to
  // find the start of the next one.
  data.Member(L"a", {0}, 0).String(L"a field of a later version");
  EXPECT_EQ(Outline(ReadTree(data.Group(L"b", {1}))), L"a b");
}

// Bit 0 of the second value, when clear, means that a new query is needed, and bit 1 marks a
// hierarchical group. So 0xFE sets both answers, 0 only the first and 3 only the second. Before
// any flags, and after a reset, both are off.
TEST(ETFFactory, AppliesTheLastFlagsToTheGroupsThatFollow) {
  TreeBuilder data = Levels(1).Group(L"", {0}).Flags(1, 0xFE).Group(L"", {1});
  // This record has only the first of its two values. The flags stay as they were, so group 2
  // answers like group 1.
  data.Record(402).U16(1);
  data.Group(L"", {2}).ResetFlags().Group(L"", {3}).Flags(1, 0).Group(L"", {4}).Flags(1, 3).Group(L"", {5}).Flags(1, 1);
  const Tree tree = ReadTree(data);
  std::string needs_query, hierarchical;
  for (long i = 0; i < 6; ++i) {
    const Node node = SubgroupOf(RootOf(tree), i);
    needs_query += Get(node, &INode::get_IsNewQueryNeededForChildren) ? 'y' : '-';
    hierarchical += Get(node, &INode::get_IsHierarchicalGroup) ? 'y' : '-';
  }
  EXPECT_EQ(needs_query, "-yy-y-");
  EXPECT_EQ(hierarchical, "-yy--y");
  // One hierarchical group is enough for the tree; neither the reset nor the last flags, whose bit
  // 1 is clear, take that back.
  EXPECT_TRUE(Get(tree, &IVQNGroupTree::get_IsHierarchicalTree));
}

// Bit n of the mask stands for level n, so 0x80000004 shows levels 2 and 31. Level 34 guards the
// shift: taken modulo 32 it would hit bit 2 and be shown. The root, level 0, is visible although
// bit 0 is clear.
TEST(ETFFactory, ShowsTheLevelsOfTheMask) {
  TreeBuilder data = TreeBuilder().Header(34, 1, 0x80000004);
  for (int level = 1; level <= 34; ++level) data.Group(L"g", std::vector<int32_t>(level));
  Node node = RootOf(ReadTree(data));
  for (int level = 0; level <= 34; ++level) {
    if (level > 0) node = SubgroupOf(node, 0);
    EXPECT_EQ(Get(node, &INode::get_IsVisible), ToVariantBool(level == 0 || level == 2 || level == 31)) << level;
  }

  // A later header's mask holds for the groups after it, and the root keeps its number of children.
  const Node root = RootOf(ReadTree(TreeBuilder().Header(2, 5).Group(L"a", {0}).Header(2, 9, 0x4).Group(L"b", {1})));
  EXPECT_EQ(Get(root, &INode::get_NumberOfChildren), 5);
  EXPECT_EQ(Get(SubgroupOf(root, 0), &INode::get_IsVisible), VARIANT_TRUE);
  // The mask 0x4 has only bit 2, and b is on level 1.
  EXPECT_EQ(Get(SubgroupOf(root, 1), &INode::get_IsVisible), VARIANT_FALSE);
}

TEST(ETFFactory, AttachesTheLastContextRecords) {
  TreeBuilder data = Levels(1).ViewContext(L"first").DebugInformation(65535, -2, L"noon", 0xFFFFFFFD);
  data.Record(404).String(L"0/1").String(L"group").U16(65535).String(L"report").I32(0);
  data.String(L"2").String(L"outer").I32(-30).I32(40);
  const auto holder = As<IQNContextHolder>(ReadTree(data));

  const auto view = Get(holder, &IQNContextHolder::get_ViewContext);
  EXPECT_EQ(Get(view, &IQNViewContext::get_GroupPath), L"0/1");
  EXPECT_EQ(Get(view, &IQNViewContext::get_GroupName), L"group");
  // Has to be read as unsigned, since the same 16 bits read as signed would give -1.
  EXPECT_EQ(Get(view, &IQNViewContext::get_DrillDownLevel), 65535);
  EXPECT_EQ(Get(view, &IQNViewContext::get_ReportName), L"report");
  EXPECT_EQ(Get(view, &IQNViewContext::get_ContainingGroupPath), L"2");
  EXPECT_EQ(Get(view, &IQNViewContext::get_ContainingGroupName), L"outer");
  EXPECT_EQ(Get(view, &IQNViewContext::get_XOffset), -30);
  EXPECT_EQ(Get(view, &IQNViewContext::get_YOffset), 40);
  // The data may say what the setter refuses.
  EXPECT_EQ(view->put_ContainingPageNumber(0), E_INVALIDARG);
  EXPECT_EQ(view->put_DrillDownLevel(-1), E_INVALIDARG);
  EXPECT_EQ(Get(view, &IQNViewContext::get_ContainingPageNumber), 0);

  const auto debug = Get(holder, &IQNContextHolder::get_DebugInformation);
  EXPECT_EQ(Get(debug, &IQNDebugInformation::get_PrintJobID), 65535);
  EXPECT_EQ(Get(debug, &IQNDebugInformation::get_ProcessID), -2);
  EXPECT_EQ(Get(debug, &IQNDebugInformation::get_DataDateTimeStamp), L"noon");
  // 0xFFFFFFFD is 2^32 - 3, which is -3 in a signed 32-bit number.
  EXPECT_EQ(Get(debug, &IQNDebugInformation::get_DebugRecordID), -3);
}

// Records are counted from 1, with the header included. A nesting of 126 therefore fails at record
// 127, and the chain of 60000 fails there too, which shows that depth is checked while reading and
// not once the tree is complete.
TEST(ETFFactory, SaysWhichRecordIsAtFaultAndRecovers) {
  // A path to a parent can fail in two ways. With a at 1, position 0 exists but is empty and gives
  // E_FAIL, while 2 and -1 lie outside the level and give DISP_E_BADINDEX.
  const struct {
    StreamBuilder data;
    HRESULT result;
    const wchar_t* description;
  } cases[] = {
      {TreeBuilder(), E_FAIL, L"no header"},
      {TreeBuilder().End().Header(1), E_FAIL, L"no header"},
      {TreeBuilder().Group(L"a", {0}), E_FAIL, L"Record 1 (tag 401): A group comes before the header"},
      {Levels(1).Group(L"a", {}), E_FAIL, L"Record 2 (tag 401): The group's level"},
      {Levels(1).Group(L"a", {0}).Group(L"b", {0, 0}), E_FAIL, L"Record 3 (tag 401): The group's level"},
      {Levels(2).Group(L"a", {1}).Group(L"b", {0, 0}), E_FAIL, L"Record 3 (tag 401): The group's path leads to an"},
      {Levels(2).Group(L"a", {1}).Group(L"b", {2, 0}), DISP_E_BADINDEX, L"Record 3 (tag 401)"},
      {Levels(2).Group(L"a", {1}).Group(L"b", {-1, 0}), DISP_E_BADINDEX, L"Record 3 (tag 401)"},
      {Levels(1).Group(L"a", {0}).U16(0), E_FAIL, L"Record 2 (tag 401): The record ends"},
      {Levels(9).Record(401).U16(9).String(L"a").I32(0), E_FAIL, L"Record 2 (tag 401): The record ends"},
      {Levels(1).Flags(1, 2).ViewContext(L"x").Record(400).U16(1), E_FAIL, L"Record 4 (tag 400): The record ends"},
      {Levels(1).Record(402), E_FAIL, L"Record 2 (tag 402): The record ends"},
      {Levels(1).Record(404).String(L"").String(L""), E_FAIL, L"Record 2 (tag 404): The record ends"},
      {Levels(1).Record(405).U16(1), E_FAIL, L"Record 2 (tag 405): The record ends"},
      {Hierarchy({0, 2}), E_FAIL, L"Record 3 (tag 401): The group has no parent"},
      {Hierarchy({2}), E_FAIL, L"Record 2 (tag 401): The group would lie below itself"},
      {Hierarchy({2, 1}), E_FAIL, L"Record 3 (tag 401): The group would lie below itself"},
      {NestedLevels(126), E_FAIL, L"Record 127 (tag 401): The groups are nested too deeply"},
      {NestedHierarchy(60000), E_FAIL, L"Record 127 (tag 401): The groups are nested too deeply"},
  };
  // One factory serves all the cases, so anything that a failed read leaves behind would show up
  // in the good read that follows it.
  const auto factory = NewFactory();
  for (const auto& [data, result, description] : cases) {
    SCOPED_TRACE(testing::PrintToString(description));
    Tree tree;
    EXPECT_EQ(factory->GetGroupTree(data.ToVariant(), &tree), result);
    EXPECT_THAT(TakeErrorDescription(), HasSubstr(description));
    EXPECT_FALSE(tree);

    Ok(factory->GetGroupTree(Levels(1).Group(L"only", {0}).ToVariant(), &tree));
    EXPECT_EQ(Outline(tree), L"only");
    // One failing case sets the hierarchical flag and a view context before it breaks off; neither
    // may reach this tree.
    EXPECT_FALSE(Get(tree, &IVQNGroupTree::get_IsHierarchicalTree));
    EXPECT_FALSE(Get(As<IQNContextHolder>(tree), &IQNContextHolder::get_ViewContext));
  }
}

TEST(ETFFactory, TakesOnlyAnArrayOfBytes) {
  const auto factory = NewFactory();
  _variant_t data = SampleTree().ToVariant();
  EXPECT_EQ(factory->GetGroupTree(data, nullptr), E_POINTER);

  Tree tree;
  // A plain VARIANT that only borrows data, so it must not be cleared, and data has to outlive it.
  VARIANT reference{};
  reference.vt = VT_BYREF | VT_VARIANT;
  reference.pvarVal = &data;
  EXPECT_EQ(factory->GetGroupTree(reference, &tree), S_OK);
  reference.vt = VT_BYREF | VT_ARRAY | VT_UI1;
  reference.pparray = &data.parray;
  EXPECT_EQ(factory->GetGroupTree(reference, &tree), S_OK);

  // Two dimensions of two bytes each: the element type is right, but the shape is not.
  SAFEARRAYBOUND square[] = {{2, 0}, {2, 0}};
  for (const Variant& wrong : {Variant(), Variant(7), Variant(Bstr(L"text")), Path({1}), Variant(nullptr, VT_UI1),
                               Variant(SafeArray(SafeArrayCreate(VT_UI1, 2, square)), VT_UI1)}) {
    EXPECT_EQ(factory->GetGroupTree(wrong, &tree), E_INVALIDARG);
    EXPECT_THAT(TakeErrorDescription(), HasSubstr(L"array of bytes"));
  }
}

TEST(ETFFactory, TellsDataCutInsideARecordFromDataCutBetweenRecords) {
  const TreeBuilder sample = SampleTree();
  const auto factory = NewFactory();
  for (size_t index = 0; index < sample.records().size(); ++index) {
    const auto [offset, width] = sample.records()[index];
    // A record at offset 10 with width 4 is cut at lengths 10 to 13. Length 10 ends cleanly after
    // the record before it, and 11 to 13 end inside this one.
    for (size_t length = offset; length < offset + width; ++length) {
      Tree tree;
      const HRESULT result = factory->GetGroupTree(ToVariant(std::span(sample.bytes()).first(length)), &tree);
      if (length > offset) {
        ASSERT_EQ(result, STG_E_READFAULT) << length;
        ASSERT_THAT(TakeErrorDescription(), HasSubstr(L"Record " + std::to_wstring(index + 1)));
      } else {
        // A cut before index 2 keeps two records and no header; a cut before index 3 is the first
        // that keeps the header.
        ASSERT_EQ(result, index > 2 ? S_OK : E_FAIL) << length;  // The header is the third record.
      }
      ASSERT_EQ(tree.Get() != nullptr, SUCCEEDED(result));
    }
  }
}

TEST(ETFFactory, AcceptsNoTreeThatIsTooDeepToUse) {
  // The parentheses make 125 zeros, the path of the deepest nested group, while the braces make
  // the single position 124, the path of the last group on level 1.
  for (const auto& [data, deepest] : {std::pair(NestedLevels(125), std::vector<long>(125)),
                                      std::pair(NestedHierarchy(125), std::vector<long>{124})}) {
    Tree whole, found;
    // An empty name path puts the whole tree below a new root, so comparing and cloning have to
    // cope with one level more than was read.
    Ok(ReadTree(data)->FindSubtreeByBSTRPath(Bstr(L"").Get(), &whole));
    EXPECT_TRUE(Equal(whole, CloneOf(whole)));
    Ok(ReadTree(data)->FindSubtreeByArrayPath(Path(deepest), &found));
    EXPECT_TRUE(found);
  }
}

TEST(ETFFactory, KeepsItsGroupsWithinTheReadBudget) {
  const auto groups = [](int count) {
    TreeBuilder data = Levels(1);
    for (int i = 0; i < count; ++i) data.Group(L"g", {i});
    return data;
  };
  // Has to live until the end of the test, since both reads depend on it.
  const ScopedEnvironment budget(L"VELLUMAR_READ_BUDGET_MB", L"1");
  EXPECT_EQ(Get(RootOf(ReadTree(groups(500))), &INode::GetNumberOfLoadedSubgroups), 500);
  Tree tree;
  EXPECT_EQ(NewFactory()->GetGroupTree(groups(20'000).ToVariant(), &tree), E_FAIL);
  EXPECT_THAT(TakeErrorDescription(), HasSubstr(L"(tag 401): The group tree would need more than 1 MB, the most"));
}

TEST(ETFFactory, ReadsALongFlatHierarchy) {
  // The first entry is the head with step 0, and the 100,000 entries with step 1 all become its
  // direct subgroups.
  std::vector<uint16_t> steps(100'001, 1);
  steps[0] = 0;
  EXPECT_EQ(Get(SubgroupOf(RootOf(ReadTree(Hierarchy(steps))), 0), &INode::GetNumberOfLoadedSubgroups), 100'000);
}

}  // namespace
}  // namespace vellumar::test
