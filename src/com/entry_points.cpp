// The exports of a DLL that defines kServer.

#include "com/class_factory.h"
#include "com/registration.h"

using namespace vellumar;

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void*) {
  if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(module);
  return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID iid, void** out) {
  // This check comes first because the next line writes through the pointer.
  if (!out) return E_POINTER;
  *out = nullptr;
  return AtBoundary<Boundary::kQuiet>([&] {
    IClassFactory* const factory = FindClassFactory(clsid);
    // The factory stays owned by the list in FindClassFactory; QueryInterface adds the reference
    // that the caller must release.
    return factory ? factory->QueryInterface(iid, out) : CLASS_E_CLASSNOTAVAILABLE;
  });
}

STDAPI DllCanUnloadNow() { return S_FALSE; }

STDAPI DllRegisterServer() {
  return AtBoundary([] { RegisterServer(kServer); });
}

STDAPI DllUnregisterServer() {
  // Reports no failure, so the result is S_OK even if some keys remain.
  UnregisterServer(kServer);
  return S_OK;
}
