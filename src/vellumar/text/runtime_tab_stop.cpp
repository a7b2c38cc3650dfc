#include "vellumar/common/collection.h"
#include "vellumar/text/classes.h"

namespace vellumar {
namespace {

// A horizontal position of a paragraph and how text is aligned on it.
class RuntimeTabStop final : public Persistable<RuntimeTabStop, TabStop, IQNPersistXml, IDispatch> {
 public:
  STDMETHODIMP get_XOffset(long* value) override { return x_offset_.Get(value); }
  STDMETHODIMP put_XOffset(long value) override { return x_offset_.Put(value); }
  STDMETHODIMP get_Alignment(HorizontalAlignmentEnum* value) override { return alignment_.Get(value); }
  STDMETHODIMP put_Alignment(HorizontalAlignmentEnum value) override { return alignment_.Put(value); }

  void Properties(auto& visit) {
    using I = TabStop;
    visit(L"Alignment", alignment_, &I::get_Alignment, &I::put_Alignment);
    visit(L"XOffset", x_offset_, &I::get_XOffset, &I::put_XOffset);
  }

 private:
  Named<HorizontalAlignmentEnum, HorizontalAlignmentNames> alignment_;
  Long x_offset_;
};

class RuntimeTabStops final
    : public IVQNCollectionImpl<Persistable<RuntimeTabStops, TabStops, IQNPersistXml, IDispatch>, TabStop, L"TabStop"> {
};

}  // namespace

constinit const ClassOf<TabStop> kRuntimeTabStop = Define<RuntimeTabStop>(CLSID_RuntimeTabStop, L"RuntimeTabStop");
constinit const ClassOf<TabStops> kRuntimeTabStops = Define<RuntimeTabStops>(CLSID_RuntimeTabStops, L"RuntimeTabStops");

}  // namespace vellumar
