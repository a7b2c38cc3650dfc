#pragma once

#include <source_location>

#include "shared/lib/com_ptr.h"
#include "shared/lib/ku_error.h"

namespace vellumar {

// A new object of a class that another server provides. A failure is raised with the component's name.
template <class I>
ComPtr<I> CreateComponent(REFCLSID clsid, const wchar_t* name,
                          std::source_location where = std::source_location::current()) {
  ComPtr<I> object;
  ThrowComponentErrorAt(CoCreateInstance(clsid, nullptr, CLSCTX_ALL, IID_PPV_ARGS(object.GetAddressOf())), name, where);
  return object;
}

}  // namespace vellumar
