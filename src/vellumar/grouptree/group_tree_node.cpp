/*
 * Keeps one group's data together with the collection of its loaded subgroups, and answers the
 * comparisons on which the tree's searches rest. The subgroup methods go through Subgroups(),
 * which raises an error if the collection has been replaced by null. Most other values are stored
 * as put: adding a subgroup does not touch the counts, levels or paths. Nothing here loads
 * children, so a producer has to add them and keep the describing values in step.
 */
#include <algorithm>

#include "vellumar/common/collection.h"
#include "vellumar/grouptree/classes.h"
#include "vellumar/grouptree/group_path.h"

namespace vellumar {
namespace {

// One group of a report, with those of its subgroups that have been loaded.
class GroupTreeNode final : public Model<GroupTreeNode, IVQNGroupTreeNode> {
 public:
  // A new node starts with an empty collection, so AddSubgroup works at once and a search can walk
  // a leaf without a special case.
  GroupTreeNode() { subgroups_.Put(kGroupTreeNodes.New().Get()); }

  STDMETHODIMP get_GroupName(BSTR* value) override { return name_.Get(value); }
  STDMETHODIMP put_GroupName(BSTR value) override { return name_.Put(value); }
  STDMETHODIMP get_GroupLevel(long* value) override { return level_.Get(value); }
  STDMETHODIMP put_GroupLevel(long value) override { return level_.Put(value); }
  STDMETHODIMP get_GroupPath(VARIANT* value) override { return path_.Get(value); }
  STDMETHODIMP put_GroupPath(VARIANT value) override { return path_.Put(value); }
  STDMETHODIMP get_IsVisible(VARIANT_BOOL* value) override { return visible_.Get(value); }
  STDMETHODIMP put_IsVisible(VARIANT_BOOL value) override { return visible_.Put(value); }
  STDMETHODIMP get_SubGroupNodes(IVQNGroupTreeNodes** value) override { return subgroups_.Get(value); }
  STDMETHODIMP put_SubGroupNodes(IVQNGroupTreeNodes* value) override { return subgroups_.Put(value); }
  STDMETHODIMP get_IsHierarchicalGroup(VARIANT_BOOL* value) override { return hierarchical_.Get(value); }
  STDMETHODIMP put_IsHierarchicalGroup(VARIANT_BOOL value) override { return hierarchical_.Put(value); }
  // Just a note for the reader: no method of this class runs a query or tests the flag.
  STDMETHODIMP get_IsNewQueryNeededForChildren(VARIANT_BOOL* value) override { return needs_query_.Get(value); }
  STDMETHODIMP put_IsNewQueryNeededForChildren(VARIANT_BOOL value) override { return needs_query_.Put(value); }
  STDMETHODIMP get_IsNodeExpanded(VARIANT_BOOL* value) override { return expanded_.Get(value); }
  STDMETHODIMP put_IsNodeExpanded(VARIANT_BOOL value) override { return expanded_.Put(value); }
  STDMETHODIMP get_IsDrillDownNode(VARIANT_BOOL* value) override { return drill_down_.Get(value); }
  STDMETHODIMP put_IsDrillDownNode(VARIANT_BOOL value) override { return drill_down_.Put(value); }
  // Stored as put and not counted. A node may say 10 here while GetNumberOfLoadedSubgroups answers
  // 3, because three have been added so far.
  STDMETHODIMP get_NumberOfChildren(long* value) override { return number_of_children_.Get(value); }
  STDMETHODIMP put_NumberOfChildren(long value) override { return number_of_children_.Put(value); }
  STDMETHODIMP get_LevelInHierarchy(long* value) override { return level_in_hierarchy_.Get(value); }
  STDMETHODIMP put_LevelInHierarchy(long value) override { return level_in_hierarchy_.Put(value); }

  // Builds an ID that stands apart from the node, with its level, name and path. The ID's
  // GroupNamePath is not set.
  STDMETHODIMP GetGroupInfo(IVQNGroupTreeNodeID** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    return AtBoundary<Boundary::kGuarded>([&] {
      // The ComPtr owns the ID until all the puts have succeeded; if one fails it is released and
      // the caller is left with null.
      ComPtr<IVQNGroupTreeNodeID> id = kGroupTreeNodeID.New();
      CheckHResultAt(id->put_GroupLevel(level_.value()));
      CheckHResultAt(id->put_GroupName(name_.value().Get()));
      CheckHResultAt(id->put_GroupPath(path_.value()));
      *out = id.Detach();
    });
  }

  // Paths are equal when they have the same length and the same positions: 1,2 does not equal
  // 1,2,3, although MatchID can accept such a pair. Either path being empty or of another type is
  // an error and not a mismatch. A node from NewRootNode has no path set, which is why searches
  // start with its subgroups.
  STDMETHODIMP IsEqualByPath(VARIANT path, VARIANT_BOOL* equal) override {
    if (!equal) return E_POINTER;
    return AtBoundary<Boundary::kGuarded>(
        [&] { return HandOut(std::ranges::equal(PositionsOf(path), PositionsOf(path_.value())), equal); });
  }

  // Case is ignored, so Europe equals EUROPE. This decides how each part of a name path is
  // matched.
  STDMETHODIMP IsEqualByName(BSTR name, VARIANT_BOOL* equal) override {
    return HandOut(BstrEquals(name_.value().Get(), name, /*ignore_case=*/true), equal);
  }

  // Asks the collection itself, so the answer follows what has been added and not
  // NumberOfChildren.
  STDMETHODIMP GetNumberOfLoadedSubgroups(long* count) override {
    if (!count) return E_POINTER;
    return AtBoundary([&] { CheckHResultAt(Subgroups()->get_Count(count)); });
  }

  STDMETHODIMP GetNthSubgroup(long index, IVQNGroupTreeNode** node) override {
    if (!node) return E_POINTER;
    *node = nullptr;
    SetErrorInfo(0, nullptr);  // A bad index leaves no error object, so an older one would be taken for its cause.
    return AtBoundary([&] { CheckHResultAt(Subgroups()->get_Item(index, node)); });
  }

  // Indexes start at 0, so with three subgroups it asks for index 2. With none it succeeds and
  // leaves the node null, which callers have to test for.
  STDMETHODIMP GetLastSubgroup(IVQNGroupTreeNode** node) override {
    if (!node) return E_POINTER;
    *node = nullptr;
    long count = 0;
    const HRESULT result = GetNumberOfLoadedSubgroups(&count);
    // The condition covers both tests, so a failure is passed on and an empty collection returns
    // the successful result of the count. Without the second test the index would be -1.
    return FAILED(result) || count == 0 ? result : GetNthSubgroup(count - 1, node);
  }

  // Adds to the collection and changes nothing in the added node, so one node can stand in several
  // trees, as the search results need.
  STDMETHODIMP AddSubgroup(IVQNGroupTreeNode* node) override {
    return AtBoundary([&] { return Subgroups()->Add(node); });
  }

  void Properties(auto& visit) {
    using I = IVQNGroupTreeNode;
    visit(L"GroupName", name_, &I::get_GroupName, &I::put_GroupName);
    visit(L"GroupPath", path_, &I::get_GroupPath, &I::put_GroupPath);
    visit(L"GroupLevel", level_, &I::get_GroupLevel, &I::put_GroupLevel);
    visit(L"IsVisible", visible_, &I::get_IsVisible, &I::put_IsVisible);
    visit(L"NumberOfChildren", number_of_children_, &I::get_NumberOfChildren, &I::put_NumberOfChildren);
    visit(L"SubGroupNodes", subgroups_, &I::get_SubGroupNodes, &I::put_SubGroupNodes);
    visit(L"IsHierarchicalGroup", hierarchical_, &I::get_IsHierarchicalGroup, &I::put_IsHierarchicalGroup);
    visit(L"IsNewQueryNeededForChildren", needs_query_, &I::get_IsNewQueryNeededForChildren,
          &I::put_IsNewQueryNeededForChildren);
    visit(L"LevelInHierarchy", level_in_hierarchy_, &I::get_LevelInHierarchy, &I::put_LevelInHierarchy);
    visit(L"IsNodeExpanded", expanded_, &I::get_IsNodeExpanded, &I::put_IsNodeExpanded);
    visit(L"IsDrillDownNode", drill_down_, &I::get_IsDrillDownNode, &I::put_IsDrillDownNode);
  }

 private:
  // The default argument is evaluated at the call, so an error names the method that needed the
  // collection. The result is a reference of its own, which keeps the collection alive during the
  // call even if the member is replaced.
  ComPtr<IVQNGroupTreeNodes> Subgroups(std::source_location where = std::source_location::current()) const {
    if (!subgroups_.value()) ThrowErrorMessageAt(E_FAIL, L"The node has no collection of subgroups.", where);
    return subgroups_.value();
  }

  Text name_;
  // Takes any VARIANT; within this class its shape is checked when paths are compared, not when it
  // is put.
  AnyValue path_;
  Child<IVQNGroupTreeNodes> subgroups_;
  Long level_, number_of_children_, level_in_hierarchy_;
  // The one flag given a starting value here: a new node is visible unless told otherwise.
  RawFlag visible_{true};
  RawFlag hierarchical_, needs_query_, expanded_, drill_down_;
};

using GroupTreeNodes = Collection<IVQNGroupTreeNodes, IVQNGroupTreeNode, L"GroupTreeNode">;

}  // namespace

constinit const ClassOf<IVQNGroupTreeNode> kGroupTreeNode =
    Define<GroupTreeNode>(CLSID_GroupTreeNode, L"GroupTreeNode");
constinit const ClassOf<IVQNGroupTreeNodes> kGroupTreeNodes =
    Define<GroupTreeNodes>(CLSID_GroupTreeNodes, L"GroupTreeNodes");

// Path and level are left as a new node has them. The name is a label for the root and is not
// matched by the searches, which begin one level below.
ComPtr<IVQNGroupTreeNode> NewRootNode(const wchar_t* name) {
  ComPtr<IVQNGroupTreeNode> root = kGroupTreeNode.New();
  // The temporary string lives until the end of this statement, which covers the call.
  CheckHResultAt(root->put_GroupName(Bstr(name).Get()));
  return root;
}

}  // namespace vellumar
