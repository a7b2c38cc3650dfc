// The entry points of vellumar.dll, called directly.

#include "support/client.h"

namespace vellumar::test {
namespace {

template <class Function>
Function* Export(const char* name) {
  // The module is never freed, so the function pointer stays valid. The step through void* turns
  // the generic pointer into the wanted signature.
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(LoadLibraryW(L"vellumar.dll"), name)));
}

TEST(Server, KeepsOneFactoryForEachOfItsClassesAndIsNeverUnloaded) {
  const auto get_class_object = Export<decltype(DllGetClassObject)>("DllGetClassObject");
  ComPtr<IClassFactory> first, second;
  EXPECT_EQ(get_class_object(CLSID_PlaceHolderObjectInstance, IID_PPV_ARGS(&first)), CLASS_E_CLASSNOTAVAILABLE);
  EXPECT_EQ(get_class_object(CLSID_ViewContext, IID_IClassFactory, nullptr), E_POINTER);
  Ok(get_class_object(CLSID_ViewContext, IID_PPV_ARGS(&first)));
  Ok(get_class_object(CLSID_ViewContext, IID_PPV_ARGS(&second)));
  // Two requests give the same pointer, so the factory is shared and not made anew.
  EXPECT_EQ(first.Get(), second.Get());

  ComPtr<IStream> wrong;
  EXPECT_EQ(first->CreateInstance(nullptr, IID_PPV_ARGS(&wrong)), E_NOINTERFACE);
  EXPECT_EQ(first->CreateInstance(nullptr, IID_IUnknown, nullptr), E_POINTER);

  EXPECT_EQ(first->LockServer(FALSE), S_OK);
  // No object was locked before the LockServer(FALSE) above, and still the DLL answers that it has
  // to stay loaded.
  EXPECT_EQ(Export<decltype(DllCanUnloadNow)>("DllCanUnloadNow")(), S_FALSE);
}

}  // namespace
}  // namespace vellumar::test
