#include "com/standard_interfaces.h"

#include <olectl.h>

#include <algorithm>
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
bool NullsAsNone(ITypeInfo& info, DISPID id, WORD flags, const DISPPARAMS& arguments,
                 VARIANT (&copies)[kMostNullArguments]) noexcept {
  const UINT count = arguments.cArgs;
  // A put names its value, the first argument; a call names none.
  const bool put = flags & DISPATCH_PROPERTYPUT;
  const bool named_as_expected = put ? arguments.cNamedArgs == 1 && arguments.rgdispidNamedArgs[0] == DISPID_PROPERTYPUT
                                     : arguments.cNamedArgs == 0;
  if (count == 0 || count > kMostNullArguments || !named_as_expected) return false;
  if (std::none_of(arguments.rgvarg, arguments.rgvarg + count, [](const VARIANT& a) { return a.vt == VT_NULL; })) {
    return false;
  }
  TYPEATTR* lent_type = nullptr;
  if (FAILED(info.GetTypeAttr(&lent_type))) return false;
  const WORD members = Borrowed(info, lent_type, &ITypeInfo::ReleaseTypeAttr)->cFuncs;
  for (UINT index = 0; index < members; ++index) {
    FUNCDESC* lent = nullptr;
    if (FAILED(info.GetFuncDesc(index, &lent))) return false;
    const auto member = Borrowed(info, lent, &ITypeInfo::ReleaseFuncDesc);
    const UINT parameters = member->cParams;
    if (member->memid != id || !(member->invkind & flags) || count > parameters) continue;
    bool changed = false;
    // The arguments come last first; a put's value stands first and is the last parameter.
    for (UINT k = 0; k < count; ++k) {
      copies[k] = arguments.rgvarg[k];
      const UINT parameter = put && k == 0 ? parameters - 1 : count - 1 - k;
      if (copies[k].vt != VT_NULL) continue;
      const VARTYPE none = NullFor(member->lprgelemdescParam[parameter].tdesc);
      if (none == VT_NULL) continue;
      copies[k] = VARIANT{};
      copies[k].vt = none;
      changed = true;
    }
    return changed;
  }
  return false;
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
