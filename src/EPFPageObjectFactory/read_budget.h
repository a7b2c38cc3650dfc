#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vellumar {

// About how many bytes one read of page or group-tree data may hold: the records that it keeps and every object that
// it builds from them, as often as it builds them. Without a limit a stream of tiny records, or one that embeds the
// same pages again and again, could take all the memory of a process that reads for many users.
inline constexpr uint64_t kDefaultReadBudgetMB = 384;

// The process's environment variable that sets another number of megabytes.
inline constexpr wchar_t kReadBudgetSetting[] = L"VELLUMAR_READ_BUDGET_MB";

// What the estimates count for a model object of a few properties, with its strings and the heap's bookkeeping, as
// measured in 32-bit processes.
inline constexpr size_t kModelObjectSize = 160;

// What the estimates count for a record besides its body: the heap's bookkeeping of it, and its place in a table that
// may have grown to twice what it holds.
inline constexpr size_t kRecordOverhead = 4 * sizeof(void*);

// What one read has left to spend.
class ReadBudget {
 public:
  // With the limit that the setting gives. A setting that is no whole number of megabytes is raised as
  // HRESULT_FROM_WIN32(ERROR_BAD_ENVIRONMENT).
  ReadBudget();

  // False, and nothing spent, when the read would hold more than the limit.
  [[nodiscard]] bool Spend(size_t bytes);

  // Why a read that went past the limit was refused: "The page would need more than 384 MB, ...".
  std::wstring Refusal(const wchar_t* what) const;

 private:
  uint64_t megabytes_;
  uint64_t left_;
};

}  // namespace vellumar
