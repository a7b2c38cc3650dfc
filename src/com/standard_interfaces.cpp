#include "com/standard_interfaces.h"

#include <olectl.h>

#include <memory>

#include "com/enumerator.h"

namespace vellumar {

namespace {

// A description that the type lends out until it is given back.
template <class Description>
auto Borrowed(ITypeInfo& info, Description* lent, void (STDMETHODCALLTYPE ITypeInfo::*give_back)(Description*)) {
  auto deleter = [&info, give_back](Description* description) { (info.*give_back)(description); };
  return std::unique_ptr<Description, decltype(deleter)>(lent, deleter);
}

VARTYPE NullFor(const TYPEDESC& type) {
  if (type.vt == VT_BSTR) return VT_BSTR;
  const bool object =
      type.vt == VT_DISPATCH || type.vt == VT_UNKNOWN || (type.vt == VT_PTR && type.lptdesc->vt == VT_USERDEFINED);
  return object ? VT_DISPATCH : VT_NULL;
}

}  // namespace

// Wine's GetFuncIndexOfMemId counts without the inherited members that GetFuncDesc counts, so the members are searched.
VARTYPE NullToPut(ITypeInfo& info, DISPID id) noexcept {
  TYPEATTR* lent_type = nullptr;
  if (FAILED(info.GetTypeAttr(&lent_type))) return VT_NULL;
  const WORD count = Borrowed(info, lent_type, &ITypeInfo::ReleaseTypeAttr)->cFuncs;
  for (UINT index = 0; index < count; ++index) {
    FUNCDESC* lent = nullptr;
    if (FAILED(info.GetFuncDesc(index, &lent))) return VT_NULL;
    const auto member = Borrowed(info, lent, &ITypeInfo::ReleaseFuncDesc);
    if (member->memid == id && member->invkind == INVOKE_PROPERTYPUT && member->cParams == 1) {
      return NullFor(member->lprgelemdescParam[0].tdesc);
    }
  }
  return VT_NULL;
}

STDMETHODIMP NoConnectionPoints::EnumConnectionPoints(IEnumConnectionPoints** points) {
  if (!points) return E_POINTER;
  *points = nullptr;
  return AtBoundary([&] { *points = EnumerateConnectionPoints({}).Detach(); });
}

STDMETHODIMP NoConnectionPoints::FindConnectionPoint(REFIID, IConnectionPoint** point) {
  if (!point) return E_POINTER;
  *point = nullptr;
  return CONNECT_E_NOCONNECTION;
}

}  // namespace vellumar
