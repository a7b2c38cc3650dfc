#pragma once

#include "vellumar/common/properties.h"

namespace vellumar {

// A text that takes a default when it is read while empty. From then on the default counts as a text that was put.
class ToolTip : public Text {
 public:
  HRESULT Get(BSTR* out, auto make_default) {
    if (out) *out = nullptr;
    return AtBoundary<Boundary::kGuarded>([&] {
      const HRESULT result = value().empty() ? Put(make_default().c_str()) : S_OK;
      return FAILED(result) ? result : Text::Get(out);
    });
  }

  // Both sides go through their getters, so it makes no difference which of them has been read before.
  bool Equals(const auto& accessors) const {
    Bstr own;
    accessors.ReadOwn(own.Out());
    return Text::Equals(accessors);
  }
};

}  // namespace vellumar
