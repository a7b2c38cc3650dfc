#include "EPFPageObjectFactory/read_budget.h"

#include <windows.h>

#include <string_view>

#include "shared/lib/ku_error.h"

namespace vellumar {
namespace {

constexpr uint64_t kMostMB = uint64_t{1} << 20;

uint64_t MegabytesOfSetting() {
  wchar_t text[16];
  const DWORD length = GetEnvironmentVariableW(kReadBudgetSetting, text, std::size(text));
  if (length == 0) return kDefaultReadBudgetMB;
  const std::wstring_view digits(text, length < std::size(text) ? length : 0);
  bool valid = !digits.empty() && digits.size() <= 7;
  uint64_t megabytes = 0;
  for (const wchar_t digit : digits) {
    valid = valid && digit >= L'0' && digit <= L'9';
    megabytes = 10 * megabytes + (digit - L'0');
  }
  if (!valid || megabytes == 0 || megabytes > kMostMB) {
    const std::wstring reason = std::wstring(kReadBudgetSetting) + L" must be a whole number of megabytes from 1 to " +
                                std::to_wstring(kMostMB) + L".";
    ThrowErrorMessageAt(HRESULT_FROM_WIN32(ERROR_BAD_ENVIRONMENT), reason.c_str());
  }
  return megabytes;
}

}  // namespace

ReadBudget::ReadBudget() : megabytes_(MegabytesOfSetting()), left_(megabytes_ << 20) {}

bool ReadBudget::Spend(size_t bytes) {
  if (bytes > left_) return false;
  left_ -= bytes;
  return true;
}

std::wstring ReadBudget::Refusal(const wchar_t* what) const {
  return L"The " + std::wstring(what) + L" would need more than " + std::to_wstring(megabytes_) +
         L" MB, the most that one read may hold.";
}

}  // namespace vellumar
