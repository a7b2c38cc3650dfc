#include "xmlarchive/enum_names.h"

#include <optional>

#include "shared/lib/wide_tokenizer.h"

namespace vellumar {

const wchar_t* EnumNameTable::NameFromValue(long value) const noexcept {
  const auto entry = std::ranges::lower_bound(entries_, value, {}, &Entry::value);
  return entry != entries_.end() && entry->value == value ? entry->name : default_.name;
}

long EnumNameTable::ValueFromName(const wchar_t* name, long fallback) const noexcept {
  if (const Entry* entry = name ? Find(name) : nullptr) return entry->value;
  return default_.name ? default_.value : fallback;
}

std::wstring EnumNameTable::NameListFromValue(long value) const {
  std::wstring list;
  for (const Entry& entry : entries_) {
    if (!entry.name || (value & entry.value) != entry.value) continue;
    if (!list.empty()) list += L", ";
    list += entry.name;
    value &= ~entry.value;
    if (value == 0) break;
  }
  return list;
}

long EnumNameTable::ValueFromNameList(std::wstring_view list) const {
  WideTokenizer tokenizer(list, {L","});
  std::optional<long> value;
  std::wstring token;
  for (bool is_delimiter = false; value != -1 && tokenizer.NextToken(token, is_delimiter);) {
    if (is_delimiter) continue;
    if (const Entry* entry = Find(WideTokenizer::TrimText(token))) value = value.value_or(0) | entry->value;
  }
  return value.value_or(default_.name ? default_.value : 0);
}

const EnumNameTable::Entry* EnumNameTable::Find(std::wstring_view name) const noexcept {
  for (const Entry& entry : entries_) {
    if (entry.name && entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace vellumar
