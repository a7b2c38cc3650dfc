#include <optional>

#include "EPFPageObjectFactory/classes.h"
#include "EPFPageObjectFactory/dispatcher.h"
#include "EPFPageObjectFactory/page_assembly.h"
#include "EPFPageObjectFactory/page_records.h"
#include "EPFPageObjectFactory/record_stream.h"

namespace vellumar {
namespace {

// Turns page data into a page: first every record is read and filed, then the objects are built from the records.
class EPFFactory final : public Implements<IVQNEPFFactory, IDispatch, ISupportErrorInfo, IConnectionPointContainer> {
 public:
  STDMETHODIMP GetPageObject(VARIANT data, IVQNPageObjectInstance** page) override {
    if (!page) return E_POINTER;
    return AtBoundary([&] {
      auto& [records, outside] = last_call_.emplace();
      ReadBudget budget;
      Dispatcher dispatcher(records, budget);
      stream_.ReadRecordStream(data,
                               [&](const RecordID& id, RecordReader& in) { return dispatcher.DispatchRecord(id, in); });
      *page = PageAssembly(records, outside, budget).BuildPageObject().Detach();
    });
  }

 private:
  // What a call leaves behind until the next, which starts with a new one.
  struct Call {
    PageRecords records;
    OutsideClasses outside;
  };

  RecordStream stream_;
  std::optional<Call> last_call_;
};

}  // namespace

constinit const ClassOf<IVQNEPFFactory> kEPFFactory = Define<EPFFactory>(CLSID_EPFFactory, L"EPFFactory");

}  // namespace vellumar
