#include "shared/lib/ku_error_messages.h"

#include <algorithm>
#include <cwchar>
#include <iterator>
#include <string>
#include <vector>

#include "shared/lib/error_object.h"
#include "shared/lib/ku_error.h"
#include "shared/lib/resource_dll_manager.h"

namespace vellumar {
namespace {

// Null, which stands for the system's message, also when memory has run out: the HRESULT must still get through.
Bstr MessageById(LANGID language, UINT id) noexcept {
  try {
    return id ? LoadResourceMessage(language, id) : Bstr();
  } catch (...) {
    return {};
  }
}

HRESULT ResultOf(IQNErrorInfo* error) noexcept {
  HRESULT result;
  return error && SUCCEEDED(error->get_ErrorCode(&result)) ? result : E_FAIL;
}

// From the outermost error inwards. A chain that someone has closed into a ring is walked once.
std::vector<ComPtr<IQNErrorInfo>> ChainOf(ComPtr<IQNErrorInfo> error) {
  std::vector<ComPtr<IQNErrorInfo>> chain;
  const auto is_next = [&](const auto& entry) { return IsSameObject(entry.Get(), error.Get()); };
  while (error.Get() && std::ranges::none_of(chain, is_next)) {
    chain.push_back(error);
    chain.back()->get_InnerError(error.ReleaseAndGetAddressOf());
  }
  return chain;
}

std::wstring ResultSuffix(HRESULT result, unsigned flags) {
  if (!(flags & kWithResult)) return {};
  wchar_t text[16];
  std::swprintf(text, std::size(text), L" 0x%08lX", result);
  return text;
}

std::wstring PlaceSuffix(IQNErrorInfo& error, unsigned flags) {
  if (!(flags & kWithSourcePlace)) return {};
  Bstr file;
  long line = -1;
  error.get_SourceFile(file.Out());
  error.get_Line(&line);
  return file.empty() ? L"" : L" " + std::wstring(file.view()) + L"(" + std::to_wstring(line) + L")";
}

}  // namespace

Bstr LoadResourceMessage(LANGID language, UINT id) {
  Bstr message = ResourceDllManager::OfProcess().LoadResStringBstr(language, id);
  if (message.empty()) return Bstr(L"Unknown Error");
  return message;
}

HRESULT SetErrorInfoByIdAt(LANGID language, HRESULT result, UINT id, const _com_error* inner,
                           std::source_location where) noexcept {
  return SetErrorInfoAt(language, result, MessageById(language, id).Get(), inner, where);
}

void ThrowErrorByIdAt(LANGID language, HRESULT result, UINT id, IQNErrorInfo* inner, std::source_location where) {
  ThrowErrorMessageAt(language, result, MessageById(language, id).Get(), inner, where);
}

ComPtr<IQNErrorInfo> FindFailingError(IQNErrorInfo* error) noexcept {
  const ComPtr<IQNErrorInfos> entries = As<IQNErrorInfos>(error);
  long count = 0;
  if (entries.Get()) entries->get_Count(&count);
  for (long index = 0; index < count; ++index) {
    ComPtr<IQNErrorInfo> entry;
    entries->get_Item(index, entry.GetAddressOf());
    if (entry.Get() && FAILED(ResultOf(entry.Get()))) return entry;
  }
  return error;
}

Bstr ComposeErrorMessage(const _com_error& error, unsigned flags) {
  const auto chain = ChainOf(FindFailingError(As<IQNErrorInfo>(ErrorObjectOf(error)).Get()));
  if (chain.empty()) return Bstr(DescriptionOf(error).c_str() + ResultSuffix(error.Error(), flags));

  std::wstring message;
  for (const ComPtr<IQNErrorInfo>& entry : chain) {
    Bstr description;
    entry->get_Description(description.Out());
    if (!message.empty()) message += L": ";
    message += description.c_str() + ResultSuffix(ResultOf(entry.Get()), flags) + PlaceSuffix(*entry.Get(), flags);
  }
  return Bstr(message);
}

ComPtr<IQNErrorInfo> ToExtendedErrorInfo(const _com_error& error) {
  if (ComPtr<IQNErrorInfo> own = As<IQNErrorInfo>(ErrorObjectOf(error))) return own;
  ErrorDetails details = ReadErrorDetails(error);
  details.description = ComposeErrorMessage(error, kWithResult | kWithSourcePlace);
  return As<IQNErrorInfo>(BuildErrorObject(details));
}

void RaiseErrorObject(IQNErrorInfo* error) { throw _com_error(ResultOf(error), As<IErrorInfo>(error).Detach()); }

}  // namespace vellumar
