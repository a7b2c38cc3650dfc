#include "guards.h"

#include <windows.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace vellumar::fuzz {
namespace {

using namespace std::literals;

constexpr auto kPatience = 30s;
constexpr auto kTick = 100ms;

// The offset is the one that addr2line takes, once the module's preferred base is added.
LONG WINAPI OnException(EXCEPTION_POINTERS* pointers) {
  const EXCEPTION_RECORD& exception = *pointers->ExceptionRecord;
  if ((exception.ExceptionCode & ERROR_SEVERITY_ERROR) != ERROR_SEVERITY_ERROR) return EXCEPTION_CONTINUE_SEARCH;
  if (exception.ExceptionCode == EXCEPTION_STACK_OVERFLOW) Fail("stack overflow");
  HMODULE module = nullptr;
  GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, static_cast<char*>(exception.ExceptionAddress), &module);
  static char file[MAX_PATH] = "", finding[2 * MAX_PATH];
  if (module) GetModuleFileNameA(module, file, MAX_PATH);
  std::snprintf(finding, sizeof finding, "crash 0x%lX at %s+0x%zX", exception.ExceptionCode, file,
                reinterpret_cast<size_t>(exception.ExceptionAddress) - reinterpret_cast<size_t>(module));
  Fail(finding);
}

}  // namespace

// It takes no lock and little stack, since the thread that failed may have left neither.
void Fail(std::string_view finding) {
  for (const std::string_view text : {"FAILED: "sv, finding, "\n"sv}) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_ERROR_HANDLE), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  }
  TerminateProcess(GetCurrentProcess(), 1);
  std::_Exit(1);
}

void FailOnCrashes() {
  std::setvbuf(stderr, nullptr, _IONBF, 0);  // Where a failed assertion says which it was.
  AddVectoredExceptionHandler(TRUE, OnException);
  std::signal(SIGABRT, [](int) { Fail("abort"); });
}

void Watchdog::Watch(std::stop_token stop) {
  for (auto hungry = 0ms; !stop.stop_requested(); std::this_thread::sleep_for(kTick)) {
    hungry = fed_.exchange(false) ? 0ms : hungry + kTick;
    if (hungry > kPatience) Fail("hang");
  }
}

}  // namespace vellumar::fuzz
