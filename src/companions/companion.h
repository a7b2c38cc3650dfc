#pragma once

#include <optional>

#include "com/reserved_slots.h"
#include "vellumar/common/model.h"
#include "xmlarchive/load_scope.h"

namespace vellumar {

// A companion that the model's objects hold as a property, and so clone, compare and save with themselves.
template <class Self, class... Interfaces>
using Companion = WithReservedSlots<Persistable<Self, Interfaces..., IDispatch, IQNPersistXml, ISupportErrorInfo>>;

// A companion that holds another object. Once loaded, it keeps that object's class for the loads that follow.
template <class Self, class I>
class HoldingCompanion : public Companion<Self, I> {
 public:
  STDMETHODIMP Load(IUnknown* node, IUnknown* context) override {
    return AtBoundary<Boundary::kQuiet>([&] {
      scope_ = LoadScope();
      return Companion<Self, I>::Load(node, context);
    });
  }

 private:
  std::optional<LoadScope> scope_;
};

}  // namespace vellumar
