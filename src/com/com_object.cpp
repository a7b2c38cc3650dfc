#include "com/com_object.h"

#include <utility>

#include "shared/lib/thread_slot.h"

namespace vellumar {
namespace {

// The objects that wait for the destructor running on this thread to return.
const ThreadSlot<ComObject*> waiting;

}  // namespace

STDMETHODIMP ComObject::InnerUnknown::QueryInterface(REFIID iid, void** out) {
  if (!out) return E_POINTER;
  IUnknown* const found = iid == IID_IUnknown ? this : object_.FindInterface(iid);
  *out = found;
  if (!found) return E_NOINTERFACE;
  found->AddRef();
  return S_OK;
}

STDMETHODIMP_(ULONG) ComObject::InnerUnknown::AddRef() { return ++references_; }

STDMETHODIMP_(ULONG) ComObject::InnerUnknown::Release() {
  const ULONG left = --references_;
  if (left == 0) object_.Destroy();
  return left;
}

// Objects that die with this one are destroyed after it, not inside it, so no chain of them can overflow the stack.
void ComObject::Destroy() noexcept {
  if (ComObject** const list = waiting.Get()) {
    next_to_destroy_ = std::exchange(*list, this);
    return;
  }
  ComObject* list = this;
  waiting.Set(&list);
  while (list) delete std::exchange(list, list->next_to_destroy_);
  waiting.Set(nullptr);
}

}  // namespace vellumar
