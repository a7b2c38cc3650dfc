#include "EPFPageObjectFactory/epf_record.h"

namespace vellumar {

void EPFRecord::Refuse(const std::wstring& reason, std::source_location where) const {
  ThrowErrorMessageAt(E_FAIL, id_.Describe(reason.c_str()).c_str(), where);
}

void ThrowUnknownIndex(const wchar_t* what, size_t index, std::source_location where) {
  const std::wstring reason = L"There is no " + std::wstring(what) + L" " + std::to_wstring(index) + L".";
  ThrowErrorMessageAt(E_FAIL, reason.c_str(), where);
}

}  // namespace vellumar
