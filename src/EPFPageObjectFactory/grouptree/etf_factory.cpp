#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "EPFPageObjectFactory/classes.h"
#include "EPFPageObjectFactory/context_records.h"
#include "EPFPageObjectFactory/grouptree/group_placement.h"
#include "EPFPageObjectFactory/read_budget.h"
#include "EPFPageObjectFactory/record_stream.h"
#include "shared/lib/variant_util.h"
#include "vellumar/grouptree/classes.h"

namespace vellumar {
namespace {

enum class ETFTag : USHORT {
  kHeader = 400,
  kGroupNode = 401,
  kGroupFlags = 402,
  kResetGroupFlags = 403,
  kViewContext = 404,
  kDebugInformation = 405,
};

// What the last group-flags record says of the groups that follow it.
struct GroupFlags {
  static constexpr BYTE kChildrenLoaded = 0x01, kHierarchical = 0x02;

  bool new_query_needed = false;
  bool hierarchical = false;
};

// The records of one call, and the tree that they make.
class GroupTreeRecords {
 public:
  Unread Dispatch(const RecordID& record, RecordReader& in) {
    switch (static_cast<ETFTag>(record.tag)) {
      case ETFTag::kHeader:
        RequireComplete(ReadHeader(record, in));
        return Unread::kLeave;
      case ETFTag::kGroupNode:
        RequireComplete(ReadGroupNode(record, in));
        return Unread::kLeave;
      case ETFTag::kGroupFlags:
        RequireComplete(ReadGroupFlags(in));
        return Unread::kLeave;
      case ETFTag::kResetGroupFlags:
        flags_ = {};
        return Unread::kSkip;
      case ETFTag::kViewContext:
        RequireComplete(context_.ReadViewContext(in));
        return Unread::kLeave;
      case ETFTag::kDebugInformation:
        RequireComplete(context_.ReadDebugInformation(in));
        return Unread::kLeave;
    }
    return Unread::kSkip;
  }

  ComPtr<IVQNGroupTree> BuildTree() {
    if (!placement_) ThrowErrorMessageAt(E_FAIL, L"The group-tree data has no header record.");
    ComPtr<IVQNGroupTree> tree = kGroupTree.New();
    context_.AttachTo(tree.Get());
    CheckHResultAt(tree->put_TreeRoot(placement_->FinishTree().Get()));
    CheckHResultAt(tree->put_IsHierarchicalTree(ToVariantBool(hierarchical_tree_)));
    return tree;
  }

 private:
  // A later header changes the levels and keeps the root.
  bool ReadHeader(const RecordID& record, RecordReader& in) {
    long top_level_groups = 0;
    if (!in.ReadIndex16(level_count_) || !in.ReadUInt32(visible_levels_) || !in.ReadLong(top_level_groups))
      return false;
    if (placement_) return true;
    ComPtr<IVQNGroupTreeNode> root = NewRootNode(L"Quillon Report Group Root");
    CheckHResultAt(root->put_NumberOfChildren(top_level_groups));
    placement_.emplace(std::move(root), record);
    return true;
  }

  bool ReadGroupFlags(RecordReader& in) {
    USHORT unused_level = 0;
    if (!in.ReadIndex16(unused_level)) return false;
    if (in.AtEnd()) return true;
    BYTE bits = 0;
    if (!in.ReadFlagByte(bits)) return false;
    flags_.new_query_needed = !(bits & GroupFlags::kChildrenLoaded);
    flags_.hierarchical = bits & GroupFlags::kHierarchical;
    hierarchical_tree_ |= flags_.hierarchical;
    return true;
  }

  bool ReadGroupNode(const RecordID& record, RecordReader& in) {
    USHORT level = 0;
    Bstr name;
    if (!in.ReadIndex16(level) || !in.ReadString(name)) return false;
    if (!placement_) ThrowErrorMessageAt(E_FAIL, L"A group comes before the header record.");
    if (level < 1 || level > level_count_) ThrowErrorMessageAt(E_FAIL, L"The group's level is none of the header's.");
    if (!ReadPath(level, in)) return false;
    GroupPlacement::Group& parent = placement_->Find(std::span(path_).first(level - 1));
    if (!budget_.Spend(GroupSize(name))) ThrowErrorMessageAt(E_FAIL, budget_.Refusal(L"group tree").c_str());

    long number_of_children = 0, unused = 0;
    USHORT level_in_hierarchy = 0;
    if (!in.ReadLong(number_of_children)) return false;
    if (!in.AtEnd() && !(in.ReadIndex16(level_in_hierarchy) && in.ReadLong(unused))) return false;

    placement_->Place(parent, {.node = MakeNode(level, name, number_of_children, level_in_hierarchy),
                               .record = record,
                               .level_in_hierarchy = level_in_hierarchy,
                               .position = path_.back()});
    return true;
  }

  // In a path, even a failure of the reader is answered as a bad record.
  bool ReadPath(USHORT level, RecordReader& in) {
    path_.clear();
    try {
      for (long position = 0; path_.size() < level && in.ReadLong(position);) path_.push_back(position);
    } catch (const _com_error& error) {
      ThrowErrorMessageAt(E_FAIL, DescriptionOf(error).Get());
    }
    return path_.size() == level;
  }

  ComPtr<IVQNGroupTreeNode> MakeNode(USHORT level, const Bstr& name, long children, USHORT level_in_hierarchy) const {
    ComPtr<IVQNGroupTreeNode> node = kGroupTreeNode.New();
    CheckHResultAt(node->put_GroupLevel(level));
    CheckHResultAt(node->put_GroupName(name.Get()));
    CheckHResultAt(node->put_GroupPath(MakeArray<long>(VT_I4, path_)));
    CheckHResultAt(node->put_NumberOfChildren(children));
    CheckHResultAt(node->put_LevelInHierarchy(level_in_hierarchy));
    CheckHResultAt(node->put_IsVisible(ToVariantBool(IsVisible(level))));
    CheckHResultAt(node->put_IsNewQueryNeededForChildren(ToVariantBool(flags_.new_query_needed)));
    CheckHResultAt(node->put_IsHierarchicalGroup(ToVariantBool(flags_.hierarchical)));
    return node;
  }

  bool IsVisible(USHORT level) const { return level < 32 && (visible_levels_ >> level & 1); }

  // A group's node with the collection of its subgroups and its path, as measured in 32-bit processes; then its name,
  // and its place while the tree is made.
  static size_t GroupSize(const Bstr& name) {
    constexpr size_t kNodeSize = 240;
    return kNodeSize + name.view().size() * sizeof(wchar_t) + sizeof(GroupPlacement::Group) + kRecordOverhead;
  }

  std::optional<GroupPlacement> placement_;  // From the first header on.
  USHORT level_count_ = 0;
  ULONG visible_levels_ = 0;  // A bit for each level.
  GroupFlags flags_;
  bool hierarchical_tree_ = false;
  ContextRecords context_;
  std::vector<long> path_;  // Of the group being read.
  ReadBudget budget_;
};

// Turns ETF group-tree data into a GroupTree.
class ETFFactory final : public Implements<IVQNETFFactory, IDispatch, ISupportErrorInfo, IConnectionPointContainer> {
 public:
  STDMETHODIMP GetGroupTree(VARIANT data, IVQNGroupTree** tree) override {
    if (!tree) return E_POINTER;
    return AtBoundary<Boundary::kGuarded>([&] {
      GroupTreeRecords records;
      stream_.ReadRecordStream(data, [&](const RecordID& id, RecordReader& in) { return records.Dispatch(id, in); });
      *tree = records.BuildTree().Detach();
    });
  }

 private:
  RecordStream stream_;
};

}  // namespace

constinit const ClassOf<IVQNETFFactory> kETFFactory = Define<ETFFactory>(CLSID_ETFFactory, L"ETFFactory");

}  // namespace vellumar
