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

}  // namespace vellumar::test
