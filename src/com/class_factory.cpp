#include "com/class_factory.h"

#include <vector>

#include "shared/lib/module_info.h"

namespace vellumar {
namespace {

class ClassFactory final : public Implements<IClassFactory> {
 public:
  explicit ClassFactory(const ComClass& made) : made_(made) {}

  STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (outer && (iid != IID_IUnknown || !made_.aggregatable)) return CLASS_E_NOAGGREGATION;
    return AtBoundary([&] { return Adopt(made_.Construct(outer).Inner())->QueryInterface(iid, out); });
  }

  STDMETHODIMP LockServer(BOOL) override { return S_OK; }

 private:
  const ComClass& made_;
};

// COM may free a DLL when the last apartment ends, whatever DllCanUnloadNow says. This one has to stay: it counts no
// objects, and other modules keep its factories.
void PinModule() {
  HMODULE module;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                     reinterpret_cast<const wchar_t*>(ThisModule()), &module);
}

std::vector<ComPtr<IClassFactory>> MakeFactories() {
  PinModule();
  std::vector<ComPtr<IClassFactory>> factories;
  for (const ComClass* made : kServer.classes) factories.push_back(Make<ClassFactory>(*made));
  return factories;
}

}  // namespace

IClassFactory* FindClassFactory(REFCLSID clsid) {
  static const std::vector<ComPtr<IClassFactory>> factories = MakeFactories();
  for (size_t i = 0; i < factories.size(); ++i) {
    if (kServer.classes[i]->clsid == clsid) return factories[i].Get();
  }
  return nullptr;
}

}  // namespace vellumar
