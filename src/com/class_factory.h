#pragma once

#include "com/server.h"

namespace vellumar {

// The one factory of a class of this DLL, made on first request and kept for the process; null for any other class.
IClassFactory* FindClassFactory(REFCLSID clsid);

}  // namespace vellumar
