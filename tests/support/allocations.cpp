#include "support/allocations.h"

#include <algorithm>
#include <cstdlib>
#include <list>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "support/client.h"

extern "C" void SetOaNoCache();  // Exported by oleaut32, but declared in no header.

namespace vellumar::test {
namespace {

// The blocks that are live, and the plan of what to refuse.
struct Ledger {
  std::unordered_map<void*, size_t> sizes;
  size_t live_bytes = 0;
  size_t peak_bytes = 0;
  std::optional<size_t> to_grant;
  bool lasting = false;
  bool refused = false;

  bool Refuses() {
    if (!to_grant) return false;
    if (*to_grant > 0) {
      --*to_grant;
      return false;
    }
    if (!lasting) to_grant.reset();
    return refused = true;
  }

  void Add(void* block, size_t size) {
    Remove(block);
    sizes.emplace(block, size);
    live_bytes += size;
    peak_bytes = std::max(peak_bytes, live_bytes);
  }

  void Remove(void* block) {
    if (const auto entry = sizes.extract(block)) live_bytes -= entry.mapped();
  }
};

// This program's own operator new is not watched, so the ledger does not count itself.
std::recursive_mutex mutex;
Ledger ledger;

// Makes a block, in place of `old` if there is one.
void* Allocate(void* old, size_t size, auto allocate) {
  const std::lock_guard lock(mutex);
  if (size > 0 && ledger.Refuses()) return nullptr;
  ledger.Remove(old);
  void* const block = allocate();
  if (block) ledger.Add(block, size);
  return block;
}

void Forget(void* block) {
  const std::lock_guard lock(mutex);
  ledger.Remove(block);
}

void* Malloc(size_t size) {
  return Allocate(nullptr, size, [&] { return std::malloc(size); });
}

void* Calloc(size_t count, size_t size) {
  return Allocate(nullptr, count * size, [&] { return std::calloc(count, size); });
}

void* Realloc(void* old, size_t size) {
  return Allocate(old, size, [&] { return std::realloc(old, size); });
}

void Free(void* block) {
  Forget(block);
  std::free(block);
}

// The head of IMalloc's table. An IMallocSpy would see the same, but under Wine each call then searches all blocks.
struct TaskAllocator {
  void* unknown[3];
  void*(STDMETHODCALLTYPE* alloc)(IMalloc*, SIZE_T);
  void*(STDMETHODCALLTYPE* realloc)(IMalloc*, void*, SIZE_T);
  void(STDMETHODCALLTYPE* free)(IMalloc*, void*);
} real_task_allocator;

void* STDMETHODCALLTYPE TaskAlloc(IMalloc* self, SIZE_T size) {
  return Allocate(nullptr, size, [&] { return real_task_allocator.alloc(self, size); });
}

void* STDMETHODCALLTYPE TaskRealloc(IMalloc* self, void* old, SIZE_T size) {
  return Allocate(old, size, [&] { return real_task_allocator.realloc(self, old, size); });
}

void STDMETHODCALLTYPE TaskFree(IMalloc* self, void* block) {
  Forget(block);
  real_task_allocator.free(self, block);
}

// Wine's MSXML does not notice when it gets no string: it answers S_OK and no text. So its strings are not refused.
template <auto kFunction, class... Arguments>
BSTR WINAPI NeverRefused(Arguments... arguments) {
  const std::lock_guard lock(mutex);
  const std::optional<size_t> plan = std::exchange(ledger.to_grant, std::nullopt);
  const BSTR string = kFunction(arguments...);
  ledger.to_grant = plan;
  return string;
}

// Points a slot of a read-only table of functions elsewhere while it lives.
class Patch {
 public:
  template <class Function>
  Patch(void* slot, Function* replacement)
      : slot_(static_cast<void**>(slot)), original_(Exchange(reinterpret_cast<void*>(replacement))) {}
  Patch(const Patch&) = delete;
  ~Patch() { Exchange(original_); }

 private:
  void* Exchange(void* function) {
    DWORD protection = 0;
    VirtualProtect(slot_, sizeof *slot_, PAGE_EXECUTE_READWRITE, &protection);
    void* const previous = std::exchange(*slot_, function);
    VirtualProtect(slot_, sizeof *slot_, protection, &protection);
    return previous;
  }

  void** slot_;
  void* original_;
};

// Loads the registered server of the class, for good.
HMODULE ServerOf(REFCLSID clsid) {
  ComPtr<IClassFactory> factory;
  Ok(CoGetClassObject(clsid, CLSCTX_INPROC_SERVER, nullptr, IID_PPV_ARGS(factory.GetAddressOf())));
  HMODULE module = nullptr;
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                     *reinterpret_cast<LPCWSTR*>(factory.Get()), &module);
  return module;
}

template <class T>
T* At(HMODULE module, ULONG_PTR offset) {
  return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + offset);
}

// Where the module keeps the address of a function that it imports; null if it does not.
void* ImportSlot(HMODULE module, std::string_view function) {
  const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
  const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  for (const auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); library->Name; ++library) {
    auto* slot = At<void*>(module, library->FirstThunk);
    for (const auto* name = At<ULONG_PTR>(module, library->OriginalFirstThunk); *name; ++name, ++slot) {
      if (IMAGE_SNAP_BY_ORDINAL(*name)) continue;
      if (function == At<char>(module, *name + offsetof(IMAGE_IMPORT_BY_NAME, Name))) return slot;
    }
  }
  return nullptr;
}

}  // namespace

// The servers hold the C++ library themselves, so their operator new is their import of malloc.
class AllocationWatcher::Hooks {
 public:
  Hooks() {
    for (const HMODULE server : {ServerOf(CLSID_ETFFactory), ServerOf(CLSID_ByteArray)}) {
      PatchImport(server, "malloc", Malloc);
      PatchImport(server, "calloc", Calloc);
      PatchImport(server, "realloc", Realloc);
      PatchImport(server, "free", Free);
    }
    const HMODULE msxml = LoadLibraryW(L"msxml3.dll");
    PatchImport(msxml, "SysAllocString", &NeverRefused<SysAllocString, const OLECHAR*>);
    PatchImport(msxml, "SysAllocStringLen", &NeverRefused<SysAllocStringLen, const OLECHAR*, UINT>);

    ComPtr<IMalloc> allocator;
    Ok(CoGetMalloc(MEMCTX_TASK, &allocator));
    TaskAllocator& table = **reinterpret_cast<TaskAllocator**>(allocator.Get());
    real_task_allocator = table;
    patches_.emplace_back(&table.alloc, TaskAlloc);
    patches_.emplace_back(&table.realloc, TaskRealloc);
    patches_.emplace_back(&table.free, TaskFree);
  }

 private:
  void PatchImport(HMODULE module, std::string_view function, auto* replacement) {
    if (void* const slot = ImportSlot(module, function)) patches_.emplace_back(slot, replacement);
  }

  std::list<Patch> patches_;
};

AllocationWatcher::AllocationWatcher() {
  SetOaNoCache();  // A cached BSTR would look live after it was freed, and be handed out again unseen.
  hooks_ = std::make_unique<Hooks>();
}

AllocationWatcher::~AllocationWatcher() {
  hooks_.reset();
  const std::lock_guard lock(mutex);
  ledger = {};
}

size_t AllocationWatcher::live_blocks() const { return ledger.sizes.size(); }
size_t AllocationWatcher::live_bytes() const { return ledger.live_bytes; }
size_t AllocationWatcher::peak_bytes() const { return ledger.peak_bytes; }

void AllocationWatcher::FailAfter(size_t granted, Shortage shortage) {
  ledger.to_grant = granted;
  ledger.lasting = shortage == Shortage::kLasting;
  ledger.refused = false;
}

bool AllocationWatcher::StopFailing() {
  ledger.to_grant.reset();
  return ledger.refused;
}

}  // namespace vellumar::test
