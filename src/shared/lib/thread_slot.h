#pragma once

#include <windows.h>

namespace vellumar {

// One pointer for each thread, null at first. Unlike this toolchain's thread_local it allocates nothing on a thread's
// first use, so it keeps working when memory has run out. For objects of static storage duration.
template <class T>
class ThreadSlot {
 public:
  ThreadSlot() = default;
  ThreadSlot(const ThreadSlot&) = delete;
  ThreadSlot& operator=(const ThreadSlot&) = delete;
  ~ThreadSlot() { TlsFree(index_); }

  T* Get() const noexcept { return static_cast<T*>(TlsGetValue(index_)); }
  void Set(T* value) const noexcept { TlsSetValue(index_, value); }

 private:
  const DWORD index_ = TlsAlloc();
};

}  // namespace vellumar
