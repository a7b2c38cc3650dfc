#pragma once

#include "vellumar/common/properties.h"

namespace vellumar {

// IQNContextHolder, for a Base whose interface map lists it. The two objects are never copied, compared or saved.
template <class Base>
class ContextHolder : public Base {
 public:
  STDMETHODIMP get_ViewContext(IQNViewContext** value) override { return view_context_.Get(value); }
  STDMETHODIMP put_ViewContext(IQNViewContext* value) override { return view_context_.Put(value); }
  STDMETHODIMP get_DebugInformation(IQNDebugInformation** value) override { return debug_information_.Get(value); }
  STDMETHODIMP put_DebugInformation(IQNDebugInformation* value) override { return debug_information_.Put(value); }

 protected:
  void ShareContextWith(IQNContextHolder& other) const {
    CheckHResultAt(other.put_ViewContext(view_context_.value()));
    CheckHResultAt(other.put_DebugInformation(debug_information_.value()));
  }

 private:
  Child<IQNViewContext> view_context_;
  Child<IQNDebugInformation> debug_information_;
};

}  // namespace vellumar
