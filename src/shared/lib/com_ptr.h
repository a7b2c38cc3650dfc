#pragma once

#include <objbase.h>
#include <wrl/client.h>

#include <memory>

namespace vellumar {

using Microsoft::WRL::ComPtr;

// Takes over a reference. Use it in place of ComPtr::Attach, which with MinGW-w64 10 adds a reference and so leaks.
template <class I>
ComPtr<I> Adopt(I* object) noexcept {
  ComPtr<I> owner;
  *owner.GetAddressOf() = object;
  return owner;
}

// The object's interface I; null when there is no object or it does not answer.
template <class I>
ComPtr<I> As(IUnknown* object) noexcept {
  ComPtr<I> answer;
  if (object) object->QueryInterface(IID_PPV_ARGS(answer.GetAddressOf()));
  return answer;
}

template <class I, class From>
ComPtr<I> As(const ComPtr<From>& object) noexcept {
  return As<I>(object.Get());
}

// COM identity. Two nulls are the same object.
inline bool IsSameObject(IUnknown* a, IUnknown* b) noexcept {
  return a == b || (a && b && As<IUnknown>(a).Get() == As<IUnknown>(b).Get());
}

struct TaskMemoryDeleter {
  void operator()(void* memory) const noexcept { CoTaskMemFree(memory); }
};

// Owns a block of the COM task allocator.
template <class T>
using TaskMemory = std::unique_ptr<T, TaskMemoryDeleter>;

}  // namespace vellumar
