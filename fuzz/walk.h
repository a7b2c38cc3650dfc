#pragma once

#include <oaidl.h>

#include <utility>
#include <vector>

#include "shared/lib/com_ptr.h"

namespace vellumar::fuzz {

// What a walk has met that may rightly keep an object from being cloned, equal to its clone, or saved.
struct Peculiarities {
  bool cycle = false;
  bool not_a_number = false;
  bool contradictory_font = false;  // Bold with a light weight, or the reverse.
  bool date_out_of_range = false;
  std::vector<std::pair<ComPtr<IDispatch>, DISPID>> arrays;  // The properties that hold one.
};

// Calls every getter, and every method that only answers, of the object and of all that it leads to. A call may fail.
Peculiarities Walk(IUnknown* root);

}  // namespace vellumar::fuzz
