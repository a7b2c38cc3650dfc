#include "xmlarchive/load_scope.h"

#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "shared/lib/bstr.h"
#include "shared/lib/com_ptr.h"
#include "xmlarchive/archive_error.h"
#include "xmlarchive/vocabulary.h"

namespace vellumar {
namespace {

// Classes of the report-definition library that are known by identifier and not by ProgID.
constexpr struct {
  const wchar_t* name;
  CLSID clsid;
} kFixedClasses[] = {
    {L"ConnectionInfo", {0x4D635BBC, 0xBA5C, 0x4AB8, {0x95, 0x29, 0x84, 0x06, 0x4F, 0x62, 0x17, 0x3C}}},
    {L"ConnectionInfos", {0x09475D1E, 0x7707, 0x420D, {0x86, 0x28, 0xFC, 0x88, 0xCB, 0x5C, 0x77, 0xF1}}},
    {L"PropertyBag", {0x76C63C71, 0x7D74, 0x47D6, {0x89, 0x15, 0xBE, 0xD0, 0xEF, 0x8F, 0xB4, 0x56}}},
};

CLSID ClassOfTypeName(const std::wstring& type_name) {
  const std::wstring prefix = type_name.substr(0, kClassNamePrefix.size());
  if (!BstrEquals(prefix.c_str(), kClassNamePrefix.data(), /*ignore_case=*/true)) RaiseArchiveError(CO_E_CLASSSTRING);
  if (prefix == kClassNamePrefix) {
    for (const auto& fixed : kFixedClasses) {
      if (BstrEquals(type_name.c_str() + prefix.size(), fixed.name, /*ignore_case=*/true)) return fixed.clsid;
    }
  }
  CLSID clsid;
  CheckArchiveResult(CLSIDFromProgID((type_name + L'.' + kFormatVersion).c_str(), &clsid));
  return clsid;
}

// A class object with its server locked, since a reference alone does not keep a server loaded.
class LockedClassObject {
 public:
  explicit LockedClassObject(REFCLSID clsid) {
    CheckArchiveResult(CoGetClassObject(clsid, CLSCTX_ALL, nullptr, IID_PPV_ARGS(factory_.GetAddressOf())));
    locked_ = SUCCEEDED(factory_->LockServer(TRUE));
  }
  LockedClassObject(const LockedClassObject&) = delete;
  LockedClassObject& operator=(const LockedClassObject&) = delete;
  ~LockedClassObject() {
    if (locked_) factory_->LockServer(FALSE);
  }

  IClassFactory* Get() const noexcept { return factory_.Get(); }

 private:
  ComPtr<IClassFactory> factory_;
  bool locked_ = false;
};

}  // namespace

// What the scopes of one thread share. Class objects belong to an apartment, so threads share nothing.
class LoadScope::ClassObjects {
 public:
  static std::shared_ptr<ClassObjects> OfThisThread() {
    const DWORD thread = GetCurrentThreadId();
    const std::lock_guard lock(mutex_);
    if (const auto known = by_thread_.find(thread); known != by_thread_.end()) {
      if (auto shared = known->second.lock()) return shared;
    }
    std::erase_if(by_thread_, [](const auto& entry) { return entry.second.expired(); });
    auto shared = std::make_shared<ClassObjects>();
    by_thread_[thread] = shared;
    return shared;
  }

  IClassFactory* Get(std::wstring_view type_name) {
    auto known = by_name_.find(type_name);
    if (known == by_name_.end()) {
      const std::wstring name(type_name);
      known = by_name_.try_emplace(name, ClassOfTypeName(name)).first;
    }
    return known->second.Get();
  }

 private:
  static inline std::mutex mutex_;
  static inline std::map<DWORD, std::weak_ptr<ClassObjects>> by_thread_;

  std::map<std::wstring, LockedClassObject, std::less<>> by_name_;
};

LoadScope::LoadScope() : class_objects_(ClassObjects::OfThisThread()) {}

IClassFactory* LoadScope::ClassObject(const wchar_t* type_name) const { return class_objects_->Get(type_name); }

}  // namespace vellumar
