#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "com/implements.h"
#include "support/client.h"

namespace vellumar::test {

// Takes the place of a registered class while it lives, as a host's own component would.
class Substitute {
 public:
  using Maker = std::function<ComPtr<IUnknown>()>;

  // Creating the class gives what `make` does, or the one object. Without an object it fails with E_ACCESSDENIED.
  Substitute(REFCLSID clsid, std::invocable auto make) {
    Ok(CoRegisterClassObject(clsid, Make<Factory>(std::move(make))->GetThis(), CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                             &registration_));
  }
  Substitute(REFCLSID clsid, IUnknown* object)
      : Substitute(clsid, [kept = ComPtr<IUnknown>(object)] { return kept; }) {}
  Substitute(const Substitute&) = delete;
  Substitute& operator=(const Substitute&) = delete;
  ~Substitute() { CoRevokeClassObject(registration_); }

 private:
  class Factory final : public Implements<IClassFactory> {
   public:
    explicit Factory(Maker make) : make_(std::move(make)) {}

    STDMETHODIMP CreateInstance(IUnknown*, REFIID iid, void** out) override {
      const ComPtr<IUnknown> object = make_();
      return object ? object->QueryInterface(iid, out) : E_ACCESSDENIED;
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

   private:
    const Maker make_;
  };

  DWORD registration_ = 0;
};

}  // namespace vellumar::test
