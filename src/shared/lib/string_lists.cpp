#include "shared/lib/string_lists.h"

#include "shared/lib/com_ptr.h"
#include "shared/lib/ku_error.h"

namespace vellumar {

bool StringListsEqual(IStrings* a, IStrings* b, std::source_location where) {
  if (IsSameObject(a, b)) return true;
  if (!a || !b) return false;
  VARIANT_BOOL equal = VARIANT_FALSE;
  const HRESULT result = a->Equals(b, &equal);
  if (FAILED(result)) ThrowComErrorAt(MakeComErrorOf(result, a, __uuidof(IStrings)), where);
  return equal != VARIANT_FALSE;
}

}  // namespace vellumar
