#include "vellumar/common/model.h"
#include "vellumar/page/classes.h"

namespace vellumar {
namespace {

// Names one occurrence of a subreport.
class SubreportContext final : public Model<SubreportContext, IVQNSubreportContext> {
 public:
  STDMETHODIMP get_SubreportName(BSTR* value) override { return name_.Get(value); }
  STDMETHODIMP put_SubreportName(BSTR value) override { return name_.Put(value); }
  STDMETHODIMP get_SubreportIndex(long* value) override { return index_.Get(value); }
  STDMETHODIMP put_SubreportIndex(long value) override { return index_.Put(value); }
  STDMETHODIMP get_PageNumber(long* value) override { return page_.Get(value); }
  STDMETHODIMP put_PageNumber(long value) override { return page_.Put(value); }
  STDMETHODIMP get_ContainingGroupInfo(IVQNGroupTreeNodeID** value) override { return group_.Get(value); }
  STDMETHODIMP put_ContainingGroupInfo(IVQNGroupTreeNodeID* value) override { return group_.Put(value); }

  STDMETHODIMP MatchSubreport(IVQNSubreportContext* other, VARIANT_BOOL* matched) override {
    if (!other || !matched) return E_POINTER;
    return AtBoundary<Boundary::kGuarded>([&] { return HandOut(Matches(*other), matched); });
  }

  void Properties(auto& visit) {
    using I = IVQNSubreportContext;
    visit(L"SubreportName", name_, &I::get_SubreportName, &I::put_SubreportName);
    visit(L"SubreportIndex", index_, &I::get_SubreportIndex, &I::put_SubreportIndex);
    visit(L"PageNumber", page_, &I::get_PageNumber, &I::put_PageNumber);
    visit(L"ContainingGroupInfo", group_, &I::get_ContainingGroupInfo, &I::put_ContainingGroupInfo);
  }

 private:
  bool Matches(IVQNSubreportContext& other) const {
    Bstr name;
    long index = 0, page = 0;
    ComPtr<IVQNGroupTreeNodeID> group;
    CheckHResultAt(other.get_SubreportName(name.Out()));
    CheckHResultAt(other.get_SubreportIndex(&index));
    CheckHResultAt(other.get_PageNumber(&page));
    CheckHResultAt(other.get_ContainingGroupInfo(&group));
    return MatchesGroup(group.Get()) && BstrEquals(name_.value().Get(), name.Get()) && index == index_.value() &&
           page == page_.value();
  }

  bool MatchesGroup(IVQNGroupTreeNodeID* other) const {
    if (!group_.value() || !other) return group_.value() == other;
    VARIANT_BOOL matched = VARIANT_FALSE;
    CheckHResultAt(group_.value()->MatchID(other, &matched));
    return matched != VARIANT_FALSE;
  }

  Text name_;
  Long index_, page_;
  Child<IVQNGroupTreeNodeID> group_;
};

}  // namespace

constinit const ClassOf<IVQNSubreportContext> kSubreportContext =
    Define<SubreportContext>(CLSID_SubreportContext, L"SubreportContext");

}  // namespace vellumar
