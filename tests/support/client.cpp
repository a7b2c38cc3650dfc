#include "support/client.h"

#include <cstdlib>
#include <sstream>

namespace vellumar::test {

void Ok(HRESULT result, std::source_location where) {
  if (SUCCEEDED(result)) return;
  std::ostringstream message;
  message << where.file_name() << ':' << where.line() << ": HRESULT 0x" << std::hex << result << ' '
          << testing::PrintToString(TakeErrorDescription());
  throw std::runtime_error(message.str());
}

std::wstring TakeErrorDescription() {
  ComPtr<IErrorInfo> error;
  Bstr description;
  if (GetErrorInfo(0, &error) == S_OK) error->GetDescription(description.Out());
  return description.c_str();
}

bool IsEmulated() { return std::getenv("VELLUMAR_EMULATED") != nullptr; }

ScopedEnvironment::ScopedEnvironment(const wchar_t* name, const wchar_t* value) : name_(name) {
  if (const DWORD length = GetEnvironmentVariableW(name, nullptr, 0)) {
    old_value_.emplace(length, L'\0');
    old_value_->resize(GetEnvironmentVariableW(name, old_value_->data(), length));
  }
  Ok(SetEnvironmentVariableW(name, value) ? S_OK : HRESULT_FROM_WIN32(GetLastError()));
}

ScopedEnvironment::~ScopedEnvironment() { SetEnvironmentVariableW(name_, old_value_ ? old_value_->c_str() : nullptr); }

}  // namespace vellumar::test
