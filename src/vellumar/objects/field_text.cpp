/*
 * Composes the tool tip and the display text of field objects from a field name, a value type and
 * a COM string list. Two small helpers read the list: one counts a null list as empty, and both
 * raise a failing call, so the public functions need no checks of their own.
 */
#include "vellumar/objects/field_text.h"

#include <optional>

#include "shared/lib/ku_error.h"
#include "shared/lib/resource_strings.h"

namespace vellumar {
namespace {

// The integer types share one name with the general number, and the two memo types share another.
// An empty result makes FieldToolTip leave out the parentheses.
std::optional<StringId> NameOf(FieldValueTypeEnum type) {
  switch (type) {
    case qnFieldValueTypeInt8:
    case qnFieldValueTypeUInt8:
    case qnFieldValueTypeInt16:
    case qnFieldValueTypeUInt16:
    case qnFieldValueTypeInt32:
    case qnFieldValueTypeUInt32:
    case qnFieldValueTypeNumber:
      return StringId::kNumber;
    case qnFieldValueTypeCurrency:
      return StringId::kCurrency;
    case qnFieldValueTypeBoolean:
      return StringId::kBoolean;
    case qnFieldValueTypeDate:
      return StringId::kDate;
    case qnFieldValueTypeTime:
      return StringId::kTime;
    case qnFieldValueTypeDateTime:
      return StringId::kDateTime;
    case qnFieldValueTypeString:
      return StringId::kString;
    case qnFieldValueTypeTransientMemo:
    case qnFieldValueTypePersistentMemo:
      return StringId::kMemo;
    default:
      return std::nullopt;
  }
}

long CountOf(IStrings* strings) {
  long count = 0;
  if (strings) CheckHResultAt(strings->get_Count(&count));
  return count;
}

// The list must not be null and the index must be below its count, so callers ask CountOf first.
Bstr StringAt(IStrings* strings, long index) {
  Bstr string;
  CheckHResultAt(strings->get_Item(index, string.Out()));
  return string;
}

}  // namespace

std::wstring FieldToolTip(const wchar_t* field_name, FieldValueTypeEnum type) {
  std::wstring tool_tip = field_name;
  if (const std::optional<StringId> name = NameOf(type)) tool_tip += L" (" + LoadModuleString(*name) + L')';
  return tool_tip;
}

Bstr FirstStringOf(IStrings* strings) { return CountOf(strings) > 0 ? StringAt(strings, 0) : Bstr(); }

void AppendFieldText(IStrings* strings, FieldValueTypeEnum type, WideStringBuilder& text) {
  const long count = CountOf(strings);
  // A transient memo does not wrap, although it has the same name in the tool tip as a persistent
  // one.
  const bool may_wrap = type == qnFieldValueTypeString || type == qnFieldValueTypePersistentMemo;
  // From the strings A, B and C, a string field gets three lines and a number gets A alone. The
  // break is written before each later string, so none is left at the end.
  for (long i = 0; i < count && (i == 0 || may_wrap); ++i) {
    if (i > 0) text.Append(L"\r\n");
    text.AppendString(StringAt(strings, i).Get());
  }
}

}  // namespace vellumar
