// Defines every IID, CLSID and LIBID that the generated headers declare.

// The system's headers come before <initguid.h>, so that their identifiers stay the system's to define.
// clang-format off
#include <windows.h>
#include <ocidl.h>
#include <initguid.h>
#include "vellumar_internal.h"
// clang-format on
