/*
 * Identifies a group by level, name and path, and decides whether another ID matches it. The match
 * uses level and path alone and is not symmetric, because the other ID's path may be shorter.
 * GroupTreeNode::GetGroupInfo fills such IDs, and a tree can search by the path in one.
 */
#include <algorithm>

#include "vellumar/common/model.h"
#include "vellumar/grouptree/classes.h"
#include "vellumar/grouptree/group_path.h"

namespace vellumar {
namespace {

// Names one group of the report without being a node of a tree.
class GroupTreeNodeID final : public Model<GroupTreeNodeID, IVQNGroupTreeNodeID> {
 public:
  STDMETHODIMP get_GroupName(BSTR* value) override { return name_.Get(value); }
  STDMETHODIMP put_GroupName(BSTR value) override { return name_.Put(value); }
  STDMETHODIMP get_GroupLevel(long* value) override { return level_.Get(value); }
  STDMETHODIMP put_GroupLevel(long value) override { return level_.Put(value); }
  STDMETHODIMP get_GroupPath(VARIANT* value) override { return path_.Get(value); }
  STDMETHODIMP put_GroupPath(VARIANT value) override { return path_.Put(value); }
  // Kept for callers, but neither visited by Properties nor used by MatchID.
  STDMETHODIMP get_GroupNamePath(BSTR* value) override { return name_path_.Get(value); }
  STDMETHODIMP put_GroupNamePath(BSTR value) override { return name_path_.Put(value); }

  STDMETHODIMP MatchID(IVQNGroupTreeNodeID* other, VARIANT_BOOL* matched) override {
    if (!other || !matched) return E_POINTER;
    return AtBoundary<Boundary::kGuarded>([&] { return HandOut(Matches(*other), matched); });
  }

  void Properties(auto& visit) {
    using I = IVQNGroupTreeNodeID;
    visit(L"GroupName", name_, &I::get_GroupName, &I::put_GroupName);
    visit(L"GroupLevel", level_, &I::get_GroupLevel, &I::put_GroupLevel);
    visit(L"GroupPath", path_, &I::get_GroupPath, &I::put_GroupPath);
  }

 private:
  // The other path decides how many positions count.
  bool Matches(IVQNGroupTreeNodeID& other) const {
    long level = 0;
    CheckHResultAt(other.get_GroupLevel(&level));
    // Level 0 matches nothing, not even another level 0, and then the paths are not read at all.
    if (level != level_.value() || level == 0) return false;

    Variant other_path;
    CheckHResultAt(other.get_GroupPath(other_path.Out()));
    // The span looks into other_path, which therefore has to live until the comparison is done.
    const std::span<const long> theirs = PositionsOf(other_path);
    const std::span<const long> ours = PositionsOf(path_.value());
    // Finds the first difference. Against our 1,2,5 their 1,2 matches, since it is used up first,
    // and their 1,3 does not.
    const auto [their_rest, our_rest] = std::ranges::mismatch(theirs, ours);
    if (their_rest == theirs.end()) return true;
    // Their end has to be tested first: equal paths reach both ends together and would otherwise
    // raise. With their 1,2,5 against our 1,2 the error is raised.
    if (our_rest == ours.end()) ThrowErrorAt(DISP_E_BADINDEX);
    return false;
  }

  Text name_;
  Long level_;
  AnyValue path_;
  NullableText name_path_;
};

}  // namespace

constinit const ClassOf<IVQNGroupTreeNodeID> kGroupTreeNodeID =
    Define<GroupTreeNodeID>(CLSID_GroupTreeNodeID, L"GroupTreeNodeID");

}  // namespace vellumar
