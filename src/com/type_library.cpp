#include "com/type_library.h"

#include "shared/lib/com_ptr.h"

namespace vellumar {

HRESULT TypeInfoCache::Get(LCID locale, ITypeInfo** info) noexcept {
  if ((*info = info_.load())) return S_OK;

  ComPtr<ITypeLib> library;
  ComPtr<ITypeInfo> loaded;
  HRESULT result = LoadRegTypeLib(library_.id, library_.major_version, library_.minor_version, locale, &library);
  if (SUCCEEDED(result)) result = library->GetTypeInfoOfGuid(iid_, &loaded);
  if (FAILED(result)) return result;

  // Of threads that loaded it at the same time the first is kept, and the others use that.
  if (info_.compare_exchange_strong(*info, loaded.Get())) *info = loaded.Detach();
  return S_OK;
}

}  // namespace vellumar
