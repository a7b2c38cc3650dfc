// Keeps a server's C++ runtime working when memory has run out.
//
// The runtime allocates as it goes: for each exception, for a thread's first one, and for the first use of any mutex
// or local static. Where that fails it ends the process, so a failed `new` could not even be reported. The linker
// therefore sends the runtime's calls of malloc here (see vellumar_add_server), to a heap whose memory is set aside
// when the DLL is loaded. Only `new` draws on the ordinary heap.

#include <windows.h>

#include <cstdint>
#include <new>

namespace {

// First called while the DLL is being loaded, so by one thread only. An initialiser here would itself allocate.
HANDLE Reserve() noexcept {
  constexpr SIZE_T kSetAside = 512 * 1024;
  static constinit HANDLE heap = nullptr;
  if (!heap) heap = HeapCreate(0, kSetAside, 0);
  if (!heap) heap = GetProcessHeap();
  return heap;
}

}  // namespace

extern "C" {

void* __real_malloc(size_t size);
void __real_free(void* block);

void* __wrap_malloc(size_t size) { return HeapAlloc(Reserve(), 0, size); }

void* __wrap_calloc(size_t count, size_t size) {
  return size && count > SIZE_MAX / size ? nullptr : HeapAlloc(Reserve(), HEAP_ZERO_MEMORY, count * size);
}

void* __wrap_realloc(void* block, size_t size) {
  return block ? HeapReAlloc(Reserve(), 0, block, size) : __wrap_malloc(size);
}

void __wrap_free(void* block) {
  if (block) HeapFree(Reserve(), 0, block);
}

}  // extern "C"

// The other forms of `new` and `delete` call these.

void* operator new(size_t size) {
  if (void* const block = __real_malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept { __real_free(block); }
void operator delete(void* block, size_t) noexcept { __real_free(block); }
