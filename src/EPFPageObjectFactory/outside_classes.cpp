/*
 * Makes objects of four COM classes from class factories that are kept after first use. The
 * factories for field formats and string lists are shared by the process: each OutsideClasses
 * holds a reference, and a weak cache lets the next one find it. The two for report parts belong
 * to a single OutsideClasses and are fetched anew for each.
 */
#include "EPFPageObjectFactory/outside_classes.h"

#include <mutex>

#include "shared/lib/ku_error.h"

namespace vellumar {
namespace {

HRESULT Fetch(REFCLSID clsid, ComPtr<IClassFactory>& factory) {
  return CoGetClassObject(clsid, CLSCTX_ALL, nullptr, IID_PPV_ARGS(factory.GetAddressOf()));
}

// A class object that the process fetches once and keeps for as long as anybody holds it.
class SharedClassFactory {
 public:
  using Hold = std::shared_ptr<const ComPtr<IClassFactory>>;

  SharedClassFactory(REFCLSID clsid, const wchar_t* if_missing) : clsid_(clsid), if_missing_(if_missing) {}

  template <class I>
  ComPtr<I> New(Hold& hold) {
    // Once the caller's hold is filled, later calls skip the mutex. The hold itself is not
    // guarded, so threads must not share one while it is empty.
    if (!hold) hold = Acquire();
    ComPtr<I> object;
    CheckHResultAt((*hold)->CreateInstance(nullptr, IID_PPV_ARGS(object.GetAddressOf())));
    return object;
  }

 private:
  // The cache is set only after a successful fetch, so a failure is tried again on the next call.
  // A nested call on the same thread may fill the cache first; the outer one then replaces it, and
  // both factories live on through their holders.
  Hold Acquire() {
    const std::lock_guard lock(mutex_);
    if (Hold held = cached_.lock()) return held;
    const auto fetched = std::make_shared<ComPtr<IClassFactory>>();
    if (FAILED(Fetch(clsid_, *fetched))) ThrowErrorMessageAt(E_FAIL, if_missing_);
    cached_ = fetched;
    return fetched;
  }

  // A reference, so the CLSID passed in must outlive this object.
  const CLSID& clsid_;
  const wchar_t* const if_missing_;
  std::recursive_mutex mutex_;  // COM may deliver another call to this thread while it fetches.
  // Weak, so that the factory goes with its last holder and not at static destruction.
  Hold::weak_type cached_;
};

SharedClassFactory field_format_class(CLSID_FieldFormat, L"FieldFormat class factory not found");
SharedClassFactory strings_class(CLSID_Strings, L"Strings class factory not found");

template <class I>
ComPtr<I> NewComponent(ComPtr<IClassFactory>& factory, REFCLSID clsid, const wchar_t* name) {
  if (!factory) ThrowComponentErrorAt(Fetch(clsid, factory), name);
  ComPtr<I> object;
  ThrowComponentErrorAt(factory->CreateInstance(nullptr, IID_PPV_ARGS(object.GetAddressOf())), name);
  return object;
}

}  // namespace

ComPtr<IFieldFormat> OutsideClasses::NewFieldFormat() { return field_format_class.New<IFieldFormat>(field_format_); }

ComPtr<IStrings> OutsideClasses::NewStrings() { return strings_class.New<IStrings>(strings_); }

ComPtr<IReportPartID> OutsideClasses::NewReportPartID() {
  return NewComponent<IReportPartID>(report_part_id_, CLSID_ReportPartID, L"ReportPartID");
}

ComPtr<IReportPartBookmark> OutsideClasses::NewReportPartBookmark() {
  return NewComponent<IReportPartBookmark>(report_part_bookmark_, CLSID_ReportPartBookmark, L"ReportPartBookmark");
}

}  // namespace vellumar
